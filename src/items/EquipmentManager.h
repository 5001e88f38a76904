#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "items/Equipment.h"
#include "items/EquipmentSlot.h"
#include "platform/Component.h"
#include "platform/LargeNumber.h"

namespace game {

// The hero's worn gear, one item per slot, and the shop of its temporary
// levels. Every change of a worn item's levels reaches the hero's stats as a
// pair of equipmentChanged events: (none, item) before it, (item, none) after.
class EquipmentManager : public engine::ComponentOf<EquipmentManager> {
 public:
  static constexpr std::string_view kTypeName = "EquipmentManager";
  // Milestone levels of achievementID[k]: 10, 20, ... 100, then 200 ... 1000.
  static constexpr int kMilestones = 19;
  // The manager that woke last and lives; null when there is none.
  static EquipmentManager* instance;

  // Starting gear definitions, one per slot in slot order; not owned.
  std::vector<const Equipment*> defaultEquipment;
  // n: the temporary levels one purchase buys.
  engine::LargeNumber numberOfUpgrades = 1;
  // r: the factor between the prices of two consecutive temporary levels.
  float equipmentCostIncrease = 1.5f;
  // The worn gear, indexed by EquipmentSlot value; null only after Unequip.
  std::array<std::shared_ptr<Equipment>, kEquipmentSlotCount> currentEquipment{};
  // Ids raised at the temporary-level milestones; missing ids are not raised.
  std::vector<std::string> achievementID;
  // Set by a scene whose start-up no save manager runs: Start then puts on
  // the starting gear and starts the manager, as a game with no save does.
  bool equipDefaultGearOnStart = false;

  // The shared manager, or null while none is awake.
  static EquipmentManager* Instance();

  // Start-up once the gear is on: listens for relic changes and prices every
  // slot; permanent prices start at their stored base, undiscounted.
  void StartEquipmentManager();
  // Puts on a live copy of every defaultEquipment definition, in order.
  void EquipDefaultGear();
  // Puts `newItem` into its slot. The item it replaces goes to the inventory,
  // unless it is starting gear, which is discarded. The new item's next
  // purchase is priced from its own current price, without relic discount,
  // until the next repricing. Null, or the item already worn, does nothing.
  void Equip(std::shared_ptr<Equipment> newItem);
  // Takes the item of a slot into the inventory and leaves the slot empty.
  void Unequip(int slotIndex);
  // Whether the item of the slot may be levelled now: there is one, it is not
  // starting gear, and the souls cover its currentTempUpgradeCost.
  bool CanBuyUpgrade(int slotIndex) const;
  // Buys numberOfUpgrades temporary levels for the slot's item and reprices
  // every slot. Does not test the balance: callers test CanBuyUpgrade first.
  // An empty slot does nothing.
  void BuyUpgrade(int slotIndex);
  // Sets the purchase amount and prices every worn item's next purchase from
  // its base price, divided by 1 + the relics' soul-cost stat.
  void ChangeUpgradeAmount(const engine::LargeNumber& amount);
  // Reprices with the current amount.
  void ChangeUpgradeAmount();
  // The price of numberOfUpgrades consecutive levels, the first costing
  // `cost` and each next r times the one before; only the total is floored.
  engine::LargeNumber CalculateCurrentTempUpgradeCost(const engine::LargeNumber& cost) const;
  // After the relic stats changed: every worn item's permanent price becomes
  // its base divided by 1 + the relics' ingot-cost stat (at least 1), and
  // every slot is repriced.
  void ApplyArtifactStats();
  // Raises achievementID[k] for every milestone k that `level` has reached,
  // again at every call.
  void CompleteAchievement(const engine::LargeNumber& level);
  // The reseed: the hero's gear modifiers are cleared, and every worn item
  // falls back to temporary level 0 and its first price and is put on again;
  // permanent levels and prices and the purchase amount stay.
  void ResetData();

  // Becomes the shared manager; listens for the reseed.
  void Awake() override;
  // With equipDefaultGearOnStart: EquipDefaultGear, then StartEquipmentManager.
  void Start() override;
  // Starts before the hero, whose starting health includes its gear.
  int ExecutionOrder() const override { return -1; }
  // The purchase amount returns to one, so that single prices are kept.
  void OnApplicationQuit() override;
  // Stops listening and gives up the shared place.
  void OnDestroy() override;

 private:
  Subscription reseed_;
  Subscription artifactUpgraded_;
};

}  // namespace game
