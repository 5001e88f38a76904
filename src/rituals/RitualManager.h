#pragma once

#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"
#include "rituals/RitualDisplay.h"

namespace game {

// Prices, income, unlock price and run time of every ritual row, with the
// relic factors applied: u = 1 + ritualUpgradeCostDecrease divides level
// prices, k = 1 + ritualUnlockCostDecrease unlock prices, t = 1 +
// ritualTimeReductionDecrease run times, and g = 1 + soulIncrease
// multiplies income. Each factor is summed in single precision. One
// purchase amount applies to every row.
class RitualManager : public engine::ComponentOf<RitualManager> {
 public:
  static constexpr std::string_view kTypeName = "RitualManager";
  // The manager that woke last and lives; null when there is none.
  static RitualManager* instance;

  // Holds the ritual rows; gathered when the manager wakes, in child order.
  engine::GameObject* ritualDisplayParent = nullptr;
  std::vector<RitualDisplay*> ritualDisplays;
  // Holds the amount buttons, whose marks the reseed moves to the amount it
  // sets; may be null.
  engine::GameObject* amountButtonsPanel = nullptr;
  // n: the levels one purchase buys.
  engine::LargeNumber numberOfUpgrades = 1;

  // Start-up, once a save (if any) is restored into the rows: prices every
  // row for one level from its level; a row at level 0 takes its fresh
  // values, any other keeps its restored income, unlock price, time and
  // unlock state. Writes every row's name, picture and texts.
  void StartUpgradeManager();
  // Sets the purchase amount and prices every row's next purchase: the sum
  // of the next n level prices, floored once on the total, and the income
  // those levels add. Rewrites every row's texts.
  void ChangeUpgradeAmount(const engine::LargeNumber& amount);
  // Reprices with the current amount.
  void ChangeUpgradeAmount();
  // Buys n levels for the row when the souls cover its price; otherwise
  // does nothing. Plays the row's upgrade sound through the sound switch.
  void BuyUpgrade(RitualDisplay& ritualDisplay);
  // Rewrites every row's texts.
  void UpdateRitualUI();
  // Rewrites one row's price, increase, income and level texts.
  void UpdateRitualUI(RitualDisplay& ritualDisplay);
  // After the relic stats changed: every row's unlock price, time, income
  // and price follow the new factors.
  void ApplyArtifactStats();
  // The reseed: every ritual locked at level 0 with its fresh values, and
  // the purchase amount back to one, its button marked as chosen.
  void ResetData();

  // Becomes the shared manager, gathers its rows, and listens for the
  // reseed and for relic changes.
  void Awake() override;
  // Every row keeps its single-level price and increase.
  void OnApplicationQuit() override;
  // Stops listening and gives up the shared place.
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  // Marks the amount button of the purchase amount as chosen.
  void MarkAmountButton() const;

  Subscription reseed_;
  Subscription artifactUpgraded_;
  Subscription notation_;
};

}  // namespace game
