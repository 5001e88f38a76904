/*
 * Shows one worn item's contributions and permanent price, and sells permanent levels for ingots.
 * DisplayEquipmentStats must come first, since it remembers the row that
 * AttemptPermanentUpgradeProgress buys for. A purchase ends by refreshing the manager's rows and
 * then this window.
 */
#include "items/EquippedItemPopupWindow.h"

#include <utility>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "items/ArtifactStats.h"
#include "items/EquipmentManager.h"

namespace game {
namespace {

void Write(engine::Text* field, std::string text) {
  if (field != nullptr) field->text = std::move(text);
}

// Uses the same level factor as the rows do, so both show equal amounts.
std::string Line(const char* label, const Equipment& eq, const engine::LargeNumber& modifier) {
  return std::string("<color=#228B22>") + label + "</color> " +
         Notations::Notation(modifier * (eq.tempLevel + eq.permaLevel + 1));
}

}  // namespace

void EquippedItemPopupWindow::DisplayEquipmentStats(EquipmentDisplay& row) {
  // Stored before the null test, so a later purchase acts on this row and not on the one shown
  // earlier, even if this one is empty now.
  equipmentDisplay = &row;
  const Equipment* eq = row.equipment.get();
  if (eq == nullptr) return;
  if (equipmentImage != nullptr) equipmentImage->sprite = eq->icon;
  Write(weaponName, eq->name);
  Write(hpText, Line("HP:", *eq, eq->healthModifier));
  Write(phyDmgText, Line("Phy Dmg:", *eq, eq->physicalDamageModifier));
  Write(phyResText, Line("Phy Res:", *eq, eq->physicalResistModifier));
  Write(magDmgText, Line("Mag Dmg:", *eq, eq->magicDamageModifier));
  Write(magResText, Line("Mag Res:", *eq, eq->magicResistModifier));
  Write(upgradeCost,
        "<color=white>Cost:</color>\n" + Notations::Notation(eq->currentPermaUpgradeCost));
}

void EquippedItemPopupWindow::AttemptPermanentUpgradeProgress() {
  if (equipmentDisplay == nullptr) return;
  // Held for the whole purchase: a listener may replace the row's item.
  const std::shared_ptr<Equipment> eq = equipmentDisplay->equipment;
  GameManager* game = GameManager::instance;
  if (eq == nullptr || eq->tier == ItemTier::DEFAULT || game == nullptr ||
      game->playerInfo.ingots < eq->currentPermaUpgradeCost)
    return;
  game->playerInfo.ingots -= eq->currentPermaUpgradeCost;
  // Withdraws the item at its old level; the second event adds it back at the new one, so the
  // increase has to stay between them.
  GameEvents::equipmentChanged.Raise(nullptr, eq.get());
  eq->permaLevel += 1;
  GameEvents::equipmentChanged.Raise(eq.get(), nullptr);
  CompleteAchievement(eq->permaLevel);
  // The level has already gone up, so the step from 98 to 99 uses 1.1 and the step from 99 to 100
  // uses 1.2.
  const double growth = eq->permaLevel < 100 ? 1.1 : 1.2;
  eq->permaUpgradeCost = eq->permaUpgradeCost * engine::LargeNumber(growth);
  const ArtifactStats* stats = ArtifactStats::Instance();
  const float discount =
      1.0f + (stats != nullptr ? stats->equipmentUpgradeIngotCostDecrease.GetFloatValue() : 0.0f);
  // The tier is added to the price charged, not to the base that grows; the
  // next repricing from the base drops it again, as the game always has.
  const engine::LargeNumber tier = static_cast<int>(eq->tier);
  // With a tier value of 2, a grown base of 110 and a factor of 1.25, the next price is 112 / 1.25
  // = 89.6.
  eq->currentPermaUpgradeCost = (tier + eq->permaUpgradeCost) / engine::LargeNumber(discount);
  if (EquipmentManager* gear = EquipmentManager::Instance()) gear->UpdateEquipmentDisplayUI();
  DisplayEquipmentStats(*equipmentDisplay);
}

void EquippedItemPopupWindow::CompleteAchievement(const engine::LargeNumber& level) {
  for (const Milestone& milestone : milestones)
    if (level >= milestone.level)
      GameEvents::achievementCompleteEvent.Raise(milestone.achievementID);
}

void EquippedItemPopupWindow::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(equipmentDisplay);
  map.Remap(equipmentImage);
  map.Remap(weaponName);
  map.Remap(hpText);
  map.Remap(phyDmgText);
  map.Remap(phyResText);
  map.Remap(magDmgText);
  map.Remap(magResText);
  map.Remap(upgradeCost);
}

}  // namespace game
