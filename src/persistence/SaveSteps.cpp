/*
 * Copies the live game's state into a SaveData graph, part by part. Each step first resets its own
 * part or opens a Records writer on its list; where it reads from a manager, it then returns early
 * if that is missing, so the last save's data does not survive there. No step reads what another
 * wrote, so their order does not affect the result. When the caller passes the last save in again,
 * list records and their id strings are overwritten in place, which spares allocations.
 */
#include "persistence/SaveSteps.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "achievements/AchievementManager.h"
#include "battle/BattleManager.h"
#include "core/GameManager.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "rituals/RitualDisplay.h"
#include "shop/ShopManager.h"
#include "statistics/StatisticsManager.h"
#include "ui/Settings.h"

namespace game {

namespace {

// Writes a list over the records it held: the records kept from the last
// save keep the room of their texts. The list ends where the writer goes out
// of scope, so that no record of the last save outlives it.
template <class Record>
class Records {
 public:
  // Keeps a reference, so the list must outlive the writer and must not be resized elsewhere
  // meanwhile.
  explicit Records(std::vector<Record>& list) : list_(list) {}
  Records(const Records&) = delete;
  Records& operator=(const Records&) = delete;
  // With five records from the last save and three taken now, this drops the last two; with none
  // taken, the list becomes empty.
  ~Records() { list_.resize(used_); }

  // The next record, to be assigned whole.
  Record& Next() {
    // Grows the list only when the old records are used up. Growing may move them all, so a
    // returned reference holds only until the next call.
    if (used_ == list_.size()) list_.emplace_back();
    return list_[used_++];
  }

 private:
  std::vector<Record>& list_;
  // How many records were handed out; never above list_.size().
  std::size_t used_ = 0;
};

// `text` in the room of `kept`, which is left empty: a record assigned whole
// from a new text would otherwise drop the room its old one had.
std::string Reuse(std::string& kept, const std::string& text) {
  // Copying into the moved string needs no allocation when its room is large enough, as with an id
  // of the same length.
  std::string room = std::move(kept);
  room = text;
  return room;
}

}  // namespace

// Starts from an empty graph and goes through the overload below, so both take the same steps.
SaveData SaveSteps::SaveGameData(const LiveGame& live) {
  SaveData save;
  SaveGameData(live, save);
  return save;
}

void SaveSteps::SaveGameData(const LiveGame& live, SaveData& save) {
  SaveCurrency(save, live);
  SaveUpgrades(save, live);
  SaveInventory(save, live);
  SaveEquipment(save, live);
  SaveProgress(save, live);
  SaveShop(save, live);
  SaveGameSpeed(save, live);
  SaveArtifacts(save, live);
  SaveSettings(save, live);
  SaveAchievements(save, live);
  SaveStatistics(save, live);
}

void SaveSteps::SaveCurrency(SaveData& save, const LiveGame& live) {
  save.currencySaveData = {};
  if (live.game == nullptr) return;
  const PlayerInfo& balances = live.game->playerInfo;
  save.currencySaveData = {balances.seeds, balances.ingots, balances.souls};
}

void SaveSteps::SaveUpgrades(SaveData& save, const LiveGame& live) {
  Records records(save.ritualSaveDataList);
  for (const RitualDisplay* row : live.rituals) {
    if (row == nullptr) continue;
    // The values go in by position, so their order must follow the members of UpgradeSaveData;
    // swapping two of the same type would still compile.
    records.Next() = {
        row->currentRitualLevel,  row->currentRitualCost, row->currentRitualIncomeIncrease,
        row->currentIncomeAmount, row->currentUnlockCost, row->currentRitualTime,
        row->isUnlocked};
  }
}

void SaveSteps::SaveInventory(SaveData& save, const LiveGame& live) {
  // Must stand before the null test: the early return then runs the writer's destructor, which
  // empties the list. The other list steps rely on this too.
  Records records(save.inventorySaveDataList);
  if (live.inventory == nullptr) return;
  for (const auto& item : live.inventory->items) {
    // The cast picks the layout. Equipment writes 0 as its integer level; a relic fills that one
    // and leaves the two large levels and both costs at 0. Next is called only inside the
    // branches, so another kind of item leaves no blank record.
    if (const auto* eq = dynamic_cast<const Equipment*>(item.get())) {
      InventorySaveData& r = records.Next();
      // The braces are evaluated before the assignment, so Reuse takes the old id out of `r`
      // before `r` is overwritten.
      r = {Reuse(r.myItemUID, eq->UID), eq->stacks,          0, eq->tempLevel, eq->permaLevel,
           eq->tempUpgradeCost,         eq->permaUpgradeCost};
    } else if (const auto* relic = dynamic_cast<const Artifact*>(item.get())) {
      InventorySaveData& r = records.Next();
      r = {Reuse(r.myItemUID, relic->UID), relic->stacks, relic->level, 0, 0, 0, 0};
    }
  }
}

void SaveSteps::SaveEquipment(SaveData& save, const LiveGame& live) {
  Records records(save.equippedSaveDataList);
  if (live.equipment == nullptr) return;
  for (const auto& eq : live.equipment->currentEquipment) {
    // An empty slot leaves no gap: with slots 0 and 2 filled, the list holds records 0 and 1.
    if (eq == nullptr) continue;
    EquippedSaveData& r = records.Next();
    r = {Reuse(r.myItemUID, eq->UID), eq->tempLevel, eq->permaLevel, eq->tempUpgradeCost,
         eq->permaUpgradeCost};
  }
}

void SaveSteps::SaveProgress(SaveData& save, const LiveGame& live) {
  save.progressSaveData = {};
  if (live.battle == nullptr) return;
  const BattleManager& battle = *live.battle;
  const auto& counts = battle.wavesCompletedOverTime;
  // The best count, raised to 0 if negative. The result of max_element is dereferenced at once, so
  // `counts` must hold at least one entry.
  const int best = std::max(0, *std::max_element(counts.begin(), counts.end()));
  // Integer division drops the remainder: a best of 14 gives 2, and a best below 5 gives 0.
  save.progressSaveData = {battle.stageNumber, battle.highestStageReached, best / 5, battle.kills};
}

void SaveSteps::SaveShop(SaveData& save, const LiveGame& live) {
  Records records(save.shopSaveData);
  if (live.shop == nullptr) return;
  for (const Equipment* eq : live.shop->equipment) {
    if (eq == nullptr) continue;
    ShopSaveData& r = records.Next();
    r = {Reuse(r.myItemUID, eq->UID)};
  }
}

void SaveSteps::SaveGameSpeed(SaveData& save, const LiveGame& live) {
  // Reset first, so that without a GameManager the part holds its default values and not those of
  // the last save.
  save.gameSpeedData = {};
  if (live.game == nullptr) return;
  const GameManager& game = *live.game;
  save.gameSpeedData = {game.gameSpeedDuration, game.gameSpeed, game.gameSpeedActive};
}

void SaveSteps::SaveArtifacts(SaveData& save, const LiveGame& live) {
  Records records(save.artifactSaveData);
  if (live.relics == nullptr) return;
  for (const auto& relic : live.relics->currentArtifacts) {
    if (relic == nullptr) continue;
    ArtifactSaveData& r = records.Next();
    // maxArtifacts belongs to the manager and not to one relic, so each record repeats the same
    // value.
    r = {Reuse(r.myUID, relic->UID), relic->level, live.relics->maxArtifacts, relic->upgradeCost};
  }
}

void SaveSteps::SaveSettings(SaveData& save, const LiveGame& live) {
  save.settingsSaveData = {};
  if (live.settings == nullptr) return;
  save.settingsSaveData = {live.settings->musicEnabled, live.settings->sfxEnabled};
}

void SaveSteps::SaveAchievements(SaveData& save, const LiveGame& live) {
  Records records(save.achievementsSaveData);
  if (live.achievements == nullptr) return;
  for (const Achievements& goal : live.achievements->achievementList) {
    AchievementsSaveData& r = records.Next();
    // The second value is a constant 0; besides the id, only the two flags come from the live
    // goal.
    r = {Reuse(r.myAchievementID, goal.ID), 0, goal.completed, goal.collected};
  }
}

namespace {

// One mapping for both sets of figures, so the run and all-time records share one layout. The
// values go by position and must follow the members of FiguresSaveData.
FiguresSaveData RecordOf(const StatisticsFigures& f) {
  return {f.timePlayed,   f.soulsEarned,    f.kills,   f.highestStage,
          f.ingotsEarned, f.seedsEarned,    f.reseeds, f.achievementsCollected,
          f.timeAway,     f.soulsEarnedAway};
}

}  // namespace

void SaveSteps::SaveStatistics(SaveData& save, const LiveGame& live) {
  save.statisticsSaveData = {};
  if (live.statistics == nullptr) return;
  save.statisticsSaveData = {RecordOf(live.statistics->run), RecordOf(live.statistics->allTime)};
}

}  // namespace game
