#pragma once

#include <string>

namespace game {

// A level at which a levelling operation raises an achievement: authored
// together, so that a threshold never drifts from its id.
struct Milestone {
  int level = 0;
  std::string achievementID;
};

}  // namespace game
