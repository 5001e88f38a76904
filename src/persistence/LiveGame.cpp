/*
 * Collects pointers to the running game's managers in one value and derives from them what a save
 * is matched against. Find copies the instances of the moment and nothing updates them afterwards,
 * so a result must not be used once those managers are gone.
 */
#include "persistence/LiveGame.h"

#include "achievements/AchievementManager.h"
#include "battle/BattleManager.h"
#include "core/GameManager.h"
#include "items/ArtifactManager.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "offline/OfflineManager.h"
#include "rituals/RitualManager.h"
#include "shop/ShopManager.h"
#include "statistics/StatisticsManager.h"
#include "ui/Settings.h"

namespace game {

LiveGame LiveGame::Find(engine::Engine& engine, std::vector<RitualDisplay*> rituals) {
  LiveGame live;
  live.game = GameManager::instance;
  live.inventory = Inventory::Instance();
  live.relics = ArtifactManager::Instance();
  live.equipment = EquipmentManager::Instance();
  live.ritualManager = RitualManager::instance;
  live.rituals = std::move(rituals);
  live.battle = BattleManager::instance;
  live.shop = ShopManager::Instance();
  live.settings = Settings::Instance(engine);
  live.offline = OfflineManager::instance;
  live.achievements = AchievementManager::Instance(engine);
  live.statistics = StatisticsManager::instance;
  return live;
}

// Managers that were not found leave their part empty: no game gives null items, no achievements
// an empty ID list. The ritual count is that of the rows passed to Find.
SaveCatalogue LiveGame::Catalogue() const {
  SaveCatalogue catalogue;
  catalogue.items = game != nullptr ? game->inventoryDatabase : nullptr;
  catalogue.ritualCount = rituals.size();
  if (achievements != nullptr)
    for (const Achievements& goal : achievements->achievementList)
      catalogue.achievementIDs.push_back(goal.ID);
  return catalogue;
}

}  // namespace game
