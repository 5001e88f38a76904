#include "persistence/SaveSteps.h"

#include <algorithm>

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

SaveData SaveSteps::SaveGameData(const LiveGame& live) {
  SaveData save;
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
  return save;
}

void SaveSteps::SaveCurrency(SaveData& save, const LiveGame& live) {
  if (live.game == nullptr) return;
  const PlayerInfo& balances = live.game->playerInfo;
  save.currencySaveData = {balances.seeds, balances.ingots, balances.souls};
}

void SaveSteps::SaveUpgrades(SaveData& save, const LiveGame& live) {
  for (const RitualDisplay* row : live.rituals) {
    if (row == nullptr) continue;
    save.ritualSaveDataList.push_back({row->currentRitualLevel, row->currentRitualCost,
                                       row->currentRitualIncomeIncrease, row->currentIncomeAmount,
                                       row->currentUnlockCost, row->currentRitualTime,
                                       row->isUnlocked});
  }
}

void SaveSteps::SaveInventory(SaveData& save, const LiveGame& live) {
  if (live.inventory == nullptr) return;
  for (const auto& item : live.inventory->items) {
    if (const auto* eq = dynamic_cast<const Equipment*>(item.get())) {
      save.inventorySaveDataList.push_back({eq->UID, eq->stacks, 0, eq->tempLevel, eq->permaLevel,
                                            eq->tempUpgradeCost, eq->permaUpgradeCost});
    } else if (const auto* relic = dynamic_cast<const Artifact*>(item.get())) {
      save.inventorySaveDataList.push_back({relic->UID, relic->stacks, relic->level, 0, 0, 0, 0});
    }
  }
}

void SaveSteps::SaveEquipment(SaveData& save, const LiveGame& live) {
  if (live.equipment == nullptr) return;
  for (const auto& eq : live.equipment->currentEquipment) {
    if (eq == nullptr) continue;
    save.equippedSaveDataList.push_back(
        {eq->UID, eq->tempLevel, eq->permaLevel, eq->tempUpgradeCost, eq->permaUpgradeCost});
  }
}

void SaveSteps::SaveProgress(SaveData& save, const LiveGame& live) {
  if (live.battle == nullptr) return;
  const BattleManager& battle = *live.battle;
  const auto& counts = battle.wavesCompletedOverTime;
  const int best = std::max(0, *std::max_element(counts.begin(), counts.end()));
  save.progressSaveData = {battle.stageNumber, battle.highestStageReached, best / 5, battle.kills};
}

void SaveSteps::SaveShop(SaveData& save, const LiveGame& live) {
  if (live.shop == nullptr) return;
  for (const Equipment* eq : live.shop->equipment)
    if (eq != nullptr) save.shopSaveData.push_back({eq->UID});
}

void SaveSteps::SaveGameSpeed(SaveData& save, const LiveGame& live) {
  if (live.game == nullptr) return;
  const GameManager& game = *live.game;
  save.gameSpeedData = {game.gameSpeedDuration, game.gameSpeed, game.gameSpeedActive};
}

void SaveSteps::SaveArtifacts(SaveData& save, const LiveGame& live) {
  if (live.relics == nullptr) return;
  for (const auto& relic : live.relics->currentArtifacts) {
    if (relic == nullptr) continue;
    save.artifactSaveData.push_back(
        {relic->UID, relic->level, live.relics->maxArtifacts, relic->upgradeCost});
  }
}

void SaveSteps::SaveSettings(SaveData& save, const LiveGame& live) {
  if (live.settings == nullptr) return;
  save.settingsSaveData = {live.settings->musicEnabled, live.settings->sfxEnabled};
}

void SaveSteps::SaveAchievements(SaveData& save, const LiveGame& live) {
  if (live.achievements == nullptr) return;
  for (const Achievements& goal : live.achievements->achievementList)
    save.achievementsSaveData.push_back({goal.ID, 0, goal.completed, goal.collected});
}

namespace {

FiguresSaveData RecordOf(const StatisticsFigures& f) {
  return {f.timePlayed,   f.soulsEarned,    f.kills,   f.highestStage,
          f.ingotsEarned, f.seedsEarned,    f.reseeds, f.achievementsCollected,
          f.timeAway,     f.soulsEarnedAway};
}

}  // namespace

void SaveSteps::SaveStatistics(SaveData& save, const LiveGame& live) {
  if (live.statistics == nullptr) return;
  save.statisticsSaveData = {RecordOf(live.statistics->run), RecordOf(live.statistics->allTime)};
}

}  // namespace game
