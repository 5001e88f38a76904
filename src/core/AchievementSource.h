#pragma once

#include <string>
#include <vector>

namespace game {

// An achievement id that some part of the game raises, with where it is
// named, for messages: an authored id names its file and entry
// ("content/rituals/rituals.json: achievementID[3]"), an id fixed in the
// code names the operation that raises it.
struct AchievementSource {
  std::string id;
  std::string where;
};

using AchievementSources = std::vector<AchievementSource>;

}  // namespace game
