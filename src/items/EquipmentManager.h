#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "items/Equipment.h"
#include "items/EquipmentDisplay.h"
#include "items/EquipmentSlot.h"
#include "items/GearWearer.h"
#include "items/Milestone.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"

namespace game {

// The hero's worn gear, one item per slot, and the shop of its temporary
// levels. Every change of a worn item's levels reaches the hero's stats as a
// pair of equipmentChanged events: (none, item) before it, (item, none) after.
class EquipmentManager : public engine::ComponentOf<EquipmentManager> {
 public:
  static constexpr std::string_view kTypeName = "EquipmentManager";
  // The manager that woke last and lives; null when there is none.
  // Its storage: every other class goes through Instance().
  static EquipmentManager* instance;

  // Holds the equipment rows, child i showing slot i.
  engine::GameObject* equipmentDisplayParent = nullptr;
  // Starting gear definitions, one per slot in slot order; not owned.
  std::vector<const Equipment*> defaultEquipment;
  // Row i shows slot i; gathered from equipmentDisplayParent on waking.
  std::array<EquipmentDisplay*, kEquipmentSlotCount> equipmentDisplays{};
  // n: the temporary levels one purchase buys.
  engine::LargeNumber numberOfUpgrades = 1;
  // r: the factor between the prices of two consecutive temporary levels.
  float equipmentCostIncrease = 1.5f;
  // The worn gear, indexed by EquipmentSlot value; null only after Unequip.
  std::array<std::shared_ptr<Equipment>, kEquipmentSlotCount> currentEquipment{};
  // The hero: it takes the worn items' abilities; not owned.
  GearWearer* wearer = nullptr;
  // The ids raised at temporary levels, each with its level.
  std::vector<Milestone> milestones;

  // The shared manager, or null while none is awake.
  static EquipmentManager* Instance();

  // Start-up once the gear is on: listens for relic changes and prices every
  // slot; permanent prices start at their stored base, undiscounted.
  void StartEquipmentManager();
  // Puts on a live copy of every defaultEquipment definition, in order.
  void EquipDefaultGear();
  // Puts `newItem` into its slot and rewrites the rows. The item it replaces
  // goes to the inventory, unless it is starting gear, which is discarded.
  // The new item's next purchase is priced from its own current price,
  // without relic discount, until the next repricing. Null, or the item
  // already worn, does nothing.
  void Equip(std::shared_ptr<Equipment> newItem);
  // Takes the item of a slot into the inventory and leaves the slot empty.
  void Unequip(int slotIndex);
  // Whether `eq` may be levelled now: there is one, it is not starting gear,
  // and the souls cover its currentTempUpgradeCost.
  bool CanBuyUpgrade(const Equipment* eq) const;
  // Buys numberOfUpgrades temporary levels for the row's item, plays the
  // row's sound and reprices every slot. Does not test the balance: callers
  // test CanBuyUpgrade first. A row without an item does nothing.
  void BuyUpgrade(EquipmentDisplay& equipmentDisplay);
  // Sets the purchase amount, prices every worn item's next purchase from
  // its base price divided by 1 + the relics' soul-cost stat, and rewrites
  // the rows.
  void ChangeUpgradeAmount(const engine::LargeNumber& amount);
  // Reprices with the current amount.
  void ChangeUpgradeAmount();
  // The price of numberOfUpgrades consecutive levels, the first costing
  // `cost` and each next r times the one before; only the total is floored.
  engine::LargeNumber CalculateCurrentTempUpgradeCost(const engine::LargeNumber& cost) const;
  // After the relic stats changed: the permanent price of every item whose
  // row is shown becomes its base divided by 1 + the relics' ingot-cost stat
  // (at least 1), and every slot is repriced. Hidden rows keep theirs.
  void ApplyArtifactStats();
  // Writes every worn item's levels, contributions, icon and next price
  // into its row; rows of empty slots are left as they are.
  void UpdateEquipmentDisplayUI();
  // A stat value as coloured markup: white for 0, coral with a plus sign
  // above 0, red below.
  static std::string GetColorString(const engine::LargeNumber& stat);
  // Attaches a copy of each ability `eq` names to the hero.
  void ApplyAbility(const Equipment& eq);
  // Removes every ability object from the hero at once, whichever item it
  // came from; `eq` is not consulted, and the reseed passes none.
  void RemoveAbility(const Equipment* eq);
  // Shows the row of `equipment`'s slot if it is hidden.
  void ActivateEquipmentPanel(const Equipment* equipment);
  // Raises the id of every milestone that `level` has reached, again at
  // every call.
  void CompleteAchievement(const engine::LargeNumber& level);
  // The reseed: the hero's gear modifiers are cleared, and every worn item
  // falls back to temporary level 0 and its first price and is put on again;
  // permanent levels and prices and the purchase amount stay.
  void ResetData();

  // Becomes the shared manager, gathers its rows, and listens for the
  // reseed, for new and restored items and for a change of notation.
  void Awake() override;
  // The purchase amount returns to one, so that single prices are kept.
  void OnApplicationQuit() override;
  // Stops listening and gives up the shared place.
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  Subscription reseed_;
  Subscription artifactUpgraded_;
  Subscription newEquipment_;
  Subscription loadedEquipment_;
  Subscription notation_;
};

}  // namespace game
