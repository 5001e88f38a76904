#pragma once

#include "persistence/LiveGame.h"
#include "persistence/SaveData.h"

namespace game {

// Gives a checked save back to the live game, one step per part of the
// graph. A record whose UID names no item of the database is skipped; the
// save must have passed SaveCheck, so nothing else is refused here.
class LoadSteps {
 public:
  // The eleven steps in their order: currency, inventory, relics, equipment
  // (then the equipment manager starts), rituals (raising the auto-run for
  // each ritual at level 10 or more), progress, shop, game speed,
  // settings, achievements, statistics.
  static void LoadGameData(const SaveData& save, LiveGame& live);

  static void LoadCurrency(const SaveData& save, LiveGame& live);
  // Live copies appended to the inventory without its change notification;
  // every relic counts as owned.
  static void LoadInventory(const SaveData& save, LiveGame& live);
  // Each relic put on into the next row and counted as owned; then the
  // relic manager's start.
  static void LoadArtifacts(const SaveData& save, LiveGame& live);
  // Each item put on into its slot, its row shown unless it is starting
  // gear; then the equipment manager's start.
  static void LoadEquipment(const SaveData& save, LiveGame& live);
  // Record i into ritual row i.
  static void LoadUpgrades(const SaveData& save, LiveGame& live);
  // The stage, the highest stage and the kills, and the offline march rate.
  static void LoadProgress(const SaveData& save, LiveGame& live);
  // The definitions themselves go on offer, then their offers are made.
  static void LoadShop(const SaveData& save, LiveGame& live);
  static void LoadGameSpeed(const SaveData& save, LiveGame& live);
  static void LoadSettings(const SaveData& save, LiveGame& live);
  // Record i into goal i when their ids agree; otherwise the record is
  // passed over.
  static void LoadAchievements(const SaveData& save, LiveGame& live);
  // Both sets of figures, before the offline earnings add to them.
  static void LoadStatistics(const SaveData& save, LiveGame& live);
};

}  // namespace game
