#pragma once

#include <vector>

#include "platform/GameObject.h"

namespace game {

// The enemy pool of one section of 1000 stages: templates drawn from with
// equal chance. The templates are owned elsewhere and outlive the battle.
struct LevelGroup {
  std::vector<const engine::GameObject*> enemies;
};

}  // namespace game
