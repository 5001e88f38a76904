#include "persistence/SaveRanges.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/BattleManager.h"
#include "items/ArtifactManager.h"
#include "persistence/SaveFormat.h"

namespace game {
namespace {

using engine::LargeNumber;

constexpr std::size_t kSingle = static_cast<std::size_t>(-1);

// Where a member lies: "record.member" or "list[index].member". Built only
// for a message, so that a save within its ranges costs no text.
struct Where {
  const char* record;
  std::size_t index;
  const char* member;

  std::string Text() const {
    std::string text = record;
    if (index != kSingle) {
      text += '[';
      text += std::to_string(index);
      text += ']';
    }
    text += ".";
    text += member;
    return text;
  }
};

[[noreturn]] void Fail(const Where& where, const std::string& problem) {
  throw SaveFormatError(where.Text() + ": " + problem);
}

std::string Shown(double number) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", number);
  return text;
}

void Whole(const Where& where, long long value, long long least, long long most) {
  if (value < least || value > most)
    Fail(where, std::to_string(value) + " is outside the range " + std::to_string(least) + " to " +
                    std::to_string(most));
}

void Real(const Where& where, float value, double least, double most) {
  if (!std::isfinite(value) || value < least || value > most)
    Fail(where, Shown(value) + " is outside the range " + Shown(least) + " to " + Shown(most));
}

void Amount(const Where& where, const LargeNumber& value, bool whole = false) {
  if (!std::isfinite(value.mantissa())) Fail(where, "is not a finite number");
  // The sign is the mantissa's; comparing with a LargeNumber 0 would build one for each member.
  if (value.mantissa() < 0) Fail(where, value.ToString() + " is below 0");
  if (whole && value.Floor() != value) Fail(where, value.ToString() + " is not a whole number");
}

void Named(const Where& where, const std::string& id) {
  if (id.empty()) Fail(where, "is empty");
}

void Seconds(const Where& where, double value) {
  if (!std::isfinite(value) || value < 0)
    Fail(where, Shown(value) + " is outside the range 0 to " + Shown(DBL_MAX));
}

void Figures(const char* record, const FiguresSaveData& f) {
  Seconds({record, kSingle, "myTimePlayed"}, f.myTimePlayed);
  Amount({record, kSingle, "mySoulsEarned"}, f.mySoulsEarned);
  Whole({record, kSingle, "myKills"}, f.myKills, 0, LLONG_MAX);
  Whole({record, kSingle, "myHighestStage"}, f.myHighestStage, 0, BattleManager::kLastStage);
  Amount({record, kSingle, "myIngotsEarned"}, f.myIngotsEarned);
  Amount({record, kSingle, "mySeedsEarned"}, f.mySeedsEarned);
  Whole({record, kSingle, "myReseeds"}, f.myReseeds, 0, LLONG_MAX);
  Whole({record, kSingle, "myAchievementsCollected"}, f.myAchievementsCollected, 0, LLONG_MAX);
  Seconds({record, kSingle, "myTimeAway"}, f.myTimeAway);
  Amount({record, kSingle, "mySoulsEarnedAway"}, f.mySoulsEarnedAway);
}

void Inventory(const char* list, const std::vector<InventorySaveData>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const InventorySaveData& r = records[i];
    Named({list, i, "myItemUID"}, r.myItemUID);
    Whole({list, i, "myStack"}, r.myStack, 0, INT_MAX);
    Whole({list, i, "myIntegerLevel"}, r.myIntegerLevel, 0, INT_MAX);
    Amount({list, i, "myTempLevel"}, r.myTempLevel, true);
    Amount({list, i, "myPermaLevel"}, r.myPermaLevel, true);
    Amount({list, i, "myTempUpgradeCost"}, r.myTempUpgradeCost);
    Amount({list, i, "myPermaUpgradeCost"}, r.myPermaUpgradeCost);
  }
}

void Equipped(const char* list, const std::vector<EquippedSaveData>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const EquippedSaveData& r = records[i];
    Named({list, i, "myItemUID"}, r.myItemUID);
    Amount({list, i, "myItemLevel"}, r.myItemLevel, true);
    Amount({list, i, "myPermaLevel"}, r.myPermaLevel, true);
    Amount({list, i, "myTempUpgradeCost"}, r.myTempUpgradeCost);
    Amount({list, i, "myPermaUpgradeCost"}, r.myPermaUpgradeCost);
  }
}

void Shop(const char* list, const std::vector<ShopSaveData>& records) {
  for (std::size_t i = 0; i < records.size(); ++i)
    Named({list, i, "myItemUID"}, records[i].myItemUID);
}

void Artifacts(const char* list, const std::vector<ArtifactSaveData>& records) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    const ArtifactSaveData& r = records[i];
    Named({list, i, "myUID"}, r.myUID);
    Whole({list, i, "myLevel"}, r.myLevel, 0, INT_MAX);
    Whole({list, i, "myMaxArtifacts"}, r.myMaxArtifacts, 0, ArtifactManager::kRows);
    Amount({list, i, "myUpgradeCost"}, r.myUpgradeCost);
  }
}

}  // namespace

void SaveRanges::Check(const SaveData& save) {
  const CurrencySaveData& c = save.currencySaveData;
  Amount({"currencySaveData", kSingle, "mySeeds"}, c.mySeeds);
  Amount({"currencySaveData", kSingle, "myIngots"}, c.myIngots);
  Amount({"currencySaveData", kSingle, "mySouls"}, c.mySouls);

  for (std::size_t i = 0; i < save.ritualSaveDataList.size(); ++i) {
    const UpgradeSaveData& r = save.ritualSaveDataList[i];
    const char* list = "ritualSaveDataList";
    Amount({list, i, "myUpgradeLevel"}, r.myUpgradeLevel, true);
    Amount({list, i, "myUpgradeCost"}, r.myUpgradeCost);
    Amount({list, i, "myUpgradeCostIncrease"}, r.myUpgradeCostIncrease);
    Amount({list, i, "myIncomeAmount"}, r.myIncomeAmount);
    Amount({list, i, "myUnlockCost"}, r.myUnlockCost);
    Whole({list, i, "myRitualTime"}, r.myRitualTime, 0, INT_MAX);
  }
  Inventory("inventorySaveDataList", save.inventorySaveDataList);
  Equipped("equippedSaveDataList", save.equippedSaveDataList);
  const ProgressSaveData& p = save.progressSaveData;
  Whole({"progressSaveData", kSingle, "myStageNumber"}, p.myStageNumber, 0,
        BattleManager::kLastStage);
  Whole({"progressSaveData", kSingle, "myHighestStageReached"}, p.myHighestStageReached, 0,
        BattleManager::kLastStage);
  Whole({"progressSaveData", kSingle, "myOfflineWaveMarch"}, p.myOfflineWaveMarch, 0, INT_MAX);
  Whole({"progressSaveData", kSingle, "myKills"}, p.myKills, 0, INT_MAX);

  Shop("shopSaveData", save.shopSaveData);

  // The speeds the game knows are 1, 2 and 10; one below 1 would stall the
  // rituals' count of real time.
  const GameSpeedData& g = save.gameSpeedData;
  Real({"gameSpeedData", kSingle, "myDuration"}, g.myDuration, 0, FLT_MAX);
  Real({"gameSpeedData", kSingle, "myGameSpeed"}, g.myGameSpeed, 1, 100);

  Artifacts("artifactSaveData", save.artifactSaveData);
  for (std::size_t i = 0; i < save.achievementsSaveData.size(); ++i)
    Named({"achievementsSaveData", i, "myAchievementID"},
          save.achievementsSaveData[i].myAchievementID);

  Figures("statisticsSaveData.myRun", save.statisticsSaveData.myRun);
  Figures("statisticsSaveData.myAllTime", save.statisticsSaveData.myAllTime);

  const KeptSaveData& k = save.keptSaveData;
  Inventory("keptSaveData.inventorySaveDataList", k.inventorySaveDataList);
  Equipped("keptSaveData.equippedSaveDataList", k.equippedSaveDataList);
  Shop("keptSaveData.shopSaveData", k.shopSaveData);
  Artifacts("keptSaveData.artifactSaveData", k.artifactSaveData);
}

}  // namespace game
