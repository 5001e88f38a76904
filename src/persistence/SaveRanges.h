#pragma once

#include "persistence/SaveData.h"

namespace game {

// The values a save may hold, member by member: no balance, level, price
// or income below 0, whole levels, stages within the battle's bound, a
// game speed from 1 to 100, a boost and a ritual time of at least 0, at
// most seven relic rows, no empty UID or id, no statistic below 0 and no
// time that is not a finite number. Both ways of the file pass
// through it: a save outside these is neither written nor read.
class SaveRanges {
 public:
  // Throws SaveFormatError naming the first member outside its range
  // ("ritualSaveDataList[2].myUpgradeLevel: 2.5 is not a whole number").
  static void Check(const SaveData& save);
};

}  // namespace game
