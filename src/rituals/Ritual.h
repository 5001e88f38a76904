#pragma once

#include <string>

#include "platform/LargeNumber.h"

namespace game {

// One authored ritual: what a row of the rituals panel unlocks, levels and
// runs. The game reads it and never changes it; the live values are the
// row's (RitualDisplay).
struct Ritual {
  std::string ritualName;
  int ritualLevel = 0;                       // the level a fresh ritual starts at
  engine::LargeNumber ritualCost;            // level L + 1 costs ritualCost x (L + 1)
  engine::LargeNumber ritualIncomeIncrease;  // what one level adds to a run's payment
  engine::LargeNumber incomeAmount;          // what one run pays at the starting level
  engine::LargeNumber unlockCost;
  int ritualTime = 0;  // whole seconds of one run; 0 runs for one second
  std::string image;   // sprite content path
};

}  // namespace game
