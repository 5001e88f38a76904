#pragma once

#include <array>

#include "platform/LargeNumber.h"

namespace game {

// One set of the player's figures: those of the run under way, or of all
// runs. Plain data; the statistics manager keeps two.
struct StatisticsFigures {
  // Real seconds the game scene ran, whatever the game speed: a speed boost
  // plays faster, not longer.
  double timePlayed = 0;
  engine::LargeNumber soulsEarned;  // every soul paid, those earned away too
  // As the battle counts them: an enemy whose soul reached the tree.
  long long kills = 0;
  int highestStage = 0;  // the highest stage the battle loaded
  engine::LargeNumber ingotsEarned;
  engine::LargeNumber seedsEarned;
  long long reseeds = 0;
  long long achievementsCollected = 0;
  double timeAway = 0;  // seconds of the absences whose earnings were paid
  engine::LargeNumber soulsEarnedAway;
};

// The names of the figures, in the order the window lists them and the
// runner's state names them.
inline constexpr std::array<const char*, 10> kStatisticsKeys = {
    "timePlayed",   "soulsEarned",    "kills",   "highestStage",
    "ingotsEarned", "seedsEarned",    "reseeds", "achievementsCollected",
    "timeAway",     "soulsEarnedAway"};

}  // namespace game
