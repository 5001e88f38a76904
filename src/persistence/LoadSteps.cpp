/*
 * Copies a save that has passed SaveCheck into the managers of a running game. An item record
 * holds a UID and figures, so the inventory, relic and equipment steps find the definition in the
 * item database, clone it, write the saved figures on the clone and hand that to the manager; the
 * other steps mostly assign fields. The database is reached through the game manager, so without
 * one no item comes back. Order matters within a step: figures go on a copy before it is equipped,
 * and a manager is started after its items are in.
 */
#include "persistence/LoadSteps.h"

#include <algorithm>
#include <memory>

#include "achievements/AchievementManager.h"
#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "offline/OfflineManager.h"
#include "rituals/RitualDisplay.h"
#include "rituals/RitualProgressBar.h"
#include "shop/ShopManager.h"
#include "statistics/StatisticsManager.h"
#include "ui/Settings.h"

namespace game {
namespace {

// Calls `act` on every database entry whose UID is `uid`, in database
// order: the scan goes on past a match, though authored UIDs are distinct.
template <class Act>
void ForEachDefinition(const LiveGame& live, const std::string& uid, Act act) {
  // With no game manager or no database nothing is called, so the steps that use this restore no
  // items but still run their closing calls, such as StartArtifactManager.
  const InventoryDatabase* database = live.game != nullptr ? live.game->inventoryDatabase : nullptr;
  if (database == nullptr) return;
  for (const auto& definition : database->allGameItems)
    if (definition != nullptr && definition->UID == uid) act(*definition);
}

// The values are matched to the members of StatisticsFigures by position alone, so a change of
// order in either place must be made in both, or figures land under the wrong heading.
StatisticsFigures FiguresOf(const FiguresSaveData& r) {
  return {r.myTimePlayed,   r.mySoulsEarned,    r.myKills,   r.myHighestStage,
          r.myIngotsEarned, r.mySeedsEarned,    r.myReseeds, r.myAchievementsCollected,
          r.myTimeAway,     r.mySoulsEarnedAway};
}

template <class T>
std::shared_ptr<T> CopyOf(const T& definition) {
  // The cast is unchecked: Clone must give an object of the definition's own type. Callers have
  // already found that type with dynamic_cast, so T is never a guess.
  return std::static_pointer_cast<T>(definition.Clone());
}

}  // namespace

void LoadSteps::LoadGameData(const SaveData& save, LiveGame& live) {
  // Stored relics are counted before worn ones, so artifactsOwned covers both by the time
  // LoadArtifacts starts the relic manager. Each step does its own null checks, and a missing
  // manager does not stop the later steps.
  LoadCurrency(save, live);
  LoadInventory(save, live);
  LoadArtifacts(save, live);
  LoadEquipment(save, live);
  LoadUpgrades(save, live);
  LoadProgress(save, live);
  LoadShop(save, live);
  LoadGameSpeed(save, live);
  LoadSettings(save, live);
  LoadAchievements(save, live);
  LoadStatistics(save, live);
}

void LoadSteps::LoadCurrency(const SaveData& save, LiveGame& live) {
  if (live.game == nullptr) return;
  PlayerInfo& balances = live.game->playerInfo;
  const CurrencySaveData& saved = save.currencySaveData;
  balances.seeds = saved.mySeeds;
  balances.ingots = saved.myIngots;
  balances.souls = saved.mySouls;
}

// Appends without clearing the list first, so a second run over the same inventory would double
// its items. A definition that is neither equipment nor a relic adds nothing.
void LoadSteps::LoadInventory(const SaveData& save, LiveGame& live) {
  if (live.inventory == nullptr) return;
  for (const InventorySaveData& record : save.inventorySaveDataList) {
    ForEachDefinition(live, record.myItemUID, [&](const Item& definition) {
      if (const auto* eq = dynamic_cast<const Equipment*>(&definition)) {
        auto copy = CopyOf(*eq);
        copy->stacks = record.myStack;
        copy->tempLevel = record.myTempLevel;
        copy->permaLevel = record.myPermaLevel;
        copy->tempUpgradeCost = record.myTempUpgradeCost;
        // An item in the inventory has its next price at its own, as
        // taking it off leaves it; otherwise putting it on would sell the
        // next level at the definition's first price.
        copy->currentTempUpgradeCost = record.myTempUpgradeCost;
        copy->permaUpgradeCost = record.myPermaUpgradeCost;
        copy->currentPermaUpgradeCost = record.myPermaUpgradeCost;
        live.inventory->items.push_back(copy);
      } else if (const auto* relic = dynamic_cast<const Artifact*>(&definition)) {
        auto copy = CopyOf(*relic);
        copy->stacks = record.myStack;
        // A relic's level travels in myIntegerLevel; the temp and perma fields of the same record
        // serve equipment only.
        copy->level = record.myIntegerLevel;
        live.inventory->items.push_back(copy);
        // Without a relic manager the relic still enters the inventory; only the count is left
        // out.
        if (live.relics != nullptr) live.relics->artifactsOwned += 1;
      }
    });
  }
}

void LoadSteps::LoadArtifacts(const SaveData& save, LiveGame& live) {
  if (live.relics == nullptr) return;
  for (const ArtifactSaveData& record : save.artifactSaveData) {
    ForEachDefinition(live, record.myUID, [&](const Item& definition) {
      const auto* relic = dynamic_cast<const Artifact*>(&definition);
      // Leaves only the lambda, and the scan goes on. SaveCheck refuses a save that lists known
      // equipment among the relics.
      if (relic == nullptr) return;
      auto copy = CopyOf(*relic);
      copy->level = record.myLevel;
      copy->upgradeCost = record.myUpgradeCost;
      live.relics->artifactsOwned += 1;
      // Equip receives the relic with its saved level and cost already set, so anything it works
      // out from them uses the restored values.
      live.relics->Equip(copy, nullptr);
    });
  }
  live.relics->StartArtifactManager();
}

void LoadSteps::LoadEquipment(const SaveData& save, LiveGame& live) {
  if (live.equipment == nullptr) return;
  for (const EquippedSaveData& record : save.equippedSaveDataList) {
    ForEachDefinition(live, record.myItemUID, [&](const Item& definition) {
      const auto* eq = dynamic_cast<const Equipment*>(&definition);
      if (eq == nullptr) return;
      auto copy = CopyOf(*eq);
      copy->tempLevel = record.myItemLevel;
      copy->permaLevel = record.myPermaLevel;
      copy->tempUpgradeCost = record.myTempUpgradeCost;
      copy->permaUpgradeCost = record.myPermaUpgradeCost;
      // SaveCheck refuses a save with two known items for one slot, so no item put on here meets
      // another from the same list.
      live.equipment->Equip(copy);
      // The event carries a plain pointer that owns nothing; the local copy keeps the item alive
      // while the listeners run.
      if (copy->tier != ItemTier::DEFAULT) GameEvents::loadEquipmentEvent.Raise(copy.get());
    });
  }
  live.equipment->StartEquipmentManager();
}

void LoadSteps::LoadUpgrades(const SaveData& save, LiveGame& live) {
  // SaveCheck compares the records with the content's ritual count, not with the rows in the
  // scene, so the bound is needed here too. With 3 records and 5 rows, rows 0 to 2 are restored
  // and rows 3 and 4 stay as they were.
  const std::size_t count = std::min(save.ritualSaveDataList.size(), live.rituals.size());
  for (std::size_t i = 0; i < count; ++i) {
    RitualDisplay* row = live.rituals[i];
    // A null row still uses up its index, so the records after it stay with their own rows.
    if (row == nullptr) continue;
    const UpgradeSaveData& record = save.ritualSaveDataList[i];
    row->currentRitualLevel = record.myUpgradeLevel;
    row->currentRitualCost = record.myUpgradeCost;
    row->currentRitualIncomeIncrease = record.myUpgradeCostIncrease;
    row->currentIncomeAmount = record.myIncomeAmount;
    row->currentUnlockCost = record.myUnlockCost;
    row->currentRitualTime = record.myRitualTime;
    row->isUnlocked = record.isUnlocked;
    if (row->isUnlocked && row->unlockButton != nullptr) row->unlockButton->SetActive(false);
    // Raised before the next record is applied, so that only the rituals
    // restored so far answer it.
    if (row->currentRitualLevel >= RitualProgressBar::kAutoRunLevel)
      GameEvents::autoUpgradeEvent.Raise();
  }
}

void LoadSteps::LoadProgress(const SaveData& save, LiveGame& live) {
  const ProgressSaveData& record = save.progressSaveData;
  if (live.battle != nullptr) {
    live.battle->stageNumber = record.myStageNumber;
    live.battle->highestStageReached = record.myHighestStageReached;
    live.battle->kills = record.myKills;
  }
  // The march rate belongs to the offline manager and is restored even when there is no battle
  // manager.
  if (live.offline != nullptr) live.offline->offlineWaveMarch = record.myOfflineWaveMarch;
}

void LoadSteps::LoadShop(const SaveData& save, LiveGame& live) {
  // The shop list holds pointers to the database's own definitions, not clones, so the database
  // must outlive it. Relics are passed over here; SaveCheck has already noted them.
  if (live.shop == nullptr) return;
  for (const ShopSaveData& record : save.shopSaveData) {
    ForEachDefinition(live, record.myItemUID, [&](const Item& definition) {
      if (const auto* eq = dynamic_cast<const Equipment*>(&definition))
        live.shop->equipment.push_back(eq);
    });
  }
  live.shop->AddEquipmentToShop();
}

void LoadSteps::LoadGameSpeed(const SaveData& save, LiveGame& live) {
  // Only stores the three values; no method of the game manager is called to apply them.
  if (live.game == nullptr) return;
  const GameSpeedData& record = save.gameSpeedData;
  live.game->gameSpeed = record.myGameSpeed;
  live.game->gameSpeedDuration = record.myDuration;
  live.game->gameSpeedActive = record.myGameSpeedActive;
}

void LoadSteps::LoadSettings(const SaveData& save, LiveGame& live) {
  if (live.settings == nullptr) return;
  live.settings->musicEnabled = save.settingsSaveData.myMusic;
  live.settings->sfxEnabled = save.settingsSaveData.mySfx;
}

void LoadSteps::LoadAchievements(const SaveData& save, LiveGame& live) {
  if (live.achievements == nullptr) return;
  std::vector<Achievements>& goals = live.achievements->achievementList;
  // Matched by id wherever the goal now stands, so that another order of
  // the list loses nothing: the n-th record of an id goes to the n-th goal
  // of that id. SaveCheck has kept aside the records no goal takes.
  std::vector<bool> taken(goals.size(), false);
  for (const AchievementsSaveData& record : save.achievementsSaveData) {
    for (std::size_t i = 0; i < goals.size(); ++i) {
      // With goals A, B, A and records A, A, B, the first A fills goal 0, the second finds it
      // taken and fills goal 2, and B fills goal 1. A goal without a record keeps its flags.
      if (taken[i] || goals[i].ID != record.myAchievementID) continue;
      taken[i] = true;
      goals[i].completed = record.myCompleted;
      goals[i].collected = record.myCollected;
      break;
    }
  }
}

void LoadSteps::LoadStatistics(const SaveData& save, LiveGame& live) {
  if (live.statistics == nullptr) return;
  // Both sets are replaced whole, so anything counted before this step is lost.
  live.statistics->run = FiguresOf(save.statisticsSaveData.myRun);
  live.statistics->allTime = FiguresOf(save.statisticsSaveData.myAllTime);
}

}  // namespace game
