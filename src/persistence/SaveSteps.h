#pragma once

#include "persistence/LiveGame.h"
#include "persistence/SaveData.h"

namespace game {

// Takes a save from the live game: one step per part of the graph, each
// writing one record per live entry in the live order over what that part
// held. Reads the game and changes nothing in it.
class SaveSteps {
 public:
  // A new graph filled by the eleven steps: currency, rituals, inventory,
  // equipment, progress, shop, game speed, relics, settings, achievements,
  // statistics.
  static SaveData SaveGameData(const LiveGame& live);
  // The same graph, written over `save` whatever it held: a save taken every
  // few seconds keeps the room of the last one's lists and texts instead of
  // allocating it anew.
  static void SaveGameData(const LiveGame& live, SaveData& save);

  // Each step replaces its part of `save`: a single record is reset, a list
  // emptied, when its manager is missing.
  static void SaveCurrency(SaveData& save, const LiveGame& live);
  static void SaveUpgrades(SaveData& save, const LiveGame& live);
  // Equipment and relics; items of any other kind are not kept.
  static void SaveInventory(SaveData& save, const LiveGame& live);
  // One record per occupied slot, in slot order.
  static void SaveEquipment(SaveData& save, const LiveGame& live);
  // With the offline march rate: the best of the last ten one-minute wave
  // counts, divided by 5.
  static void SaveProgress(SaveData& save, const LiveGame& live);
  static void SaveShop(SaveData& save, const LiveGame& live);
  static void SaveGameSpeed(SaveData& save, const LiveGame& live);
  static void SaveArtifacts(SaveData& save, const LiveGame& live);
  static void SaveSettings(SaveData& save, const LiveGame& live);
  static void SaveAchievements(SaveData& save, const LiveGame& live);
  static void SaveStatistics(SaveData& save, const LiveGame& live);
};

}  // namespace game
