#pragma once

#include <vector>

#include "persistence/SaveCheck.h"

namespace engine {
class Engine;
}

namespace game {

class AchievementManager;
class ArtifactManager;
class BattleManager;
class EquipmentManager;
class GameManager;
class Inventory;
class OfflineManager;
class RitualDisplay;
class RitualManager;
class Settings;
class ShopManager;
class StatisticsManager;

// The live managers a save is taken from and given back to; none owned.
// Any may be null, in a scene without that subsystem: its part of the
// save is then written empty and skipped at load.
struct LiveGame {
  GameManager* game = nullptr;
  Inventory* inventory = nullptr;
  ArtifactManager* relics = nullptr;
  EquipmentManager* equipment = nullptr;
  RitualManager* ritualManager = nullptr;
  std::vector<RitualDisplay*> rituals;  // a ritual's place here is its identity in the save
  BattleManager* battle = nullptr;
  ShopManager* shop = nullptr;
  Settings* settings = nullptr;
  OfflineManager* offline = nullptr;
  AchievementManager* achievements = nullptr;
  StatisticsManager* statistics = nullptr;

  // The shared managers of the running game, with `rituals`.
  static LiveGame Find(engine::Engine& engine, std::vector<RitualDisplay*> rituals);
  // What a save for this game may name.
  SaveCatalogue Catalogue() const;
};

}  // namespace game
