/*
 * Keeps the hero's worn gear by slot, sells its temporary levels for souls and mirrors it into one
 * display row per slot. Awake gathers the rows, so it must run before StartEquipmentManager, which
 * binds them to the worn items and prices these. Each item carries a base price, tempUpgradeCost,
 * and a quoted price, currentTempUpgradeCost, worked out for the current purchase amount. Changes
 * of gear or level are announced through equipmentChanged, and UpdateEquipmentDisplayUI copies the
 * outcome into the rows.
 */
#include "items/EquipmentManager.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/ErrorHandler.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "core/SharedInstance.h"
#include "items/ArtifactStats.h"
#include "items/Inventory.h"
#include "platform/Engine.h"
#include "ui/Settings.h"

namespace game {
namespace {

// 1 + a relic stat, summed in single precision as every relic factor is, so
// that prices agree with the other subsystems' to the last digit.
engine::LargeNumber RelicFactor(Stat ArtifactStats::*stat) {
  const ArtifactStats* stats = ArtifactStats::Instance();
  // Without relic stats the factor is 1, which leaves a price as it is. A stat of 0.25 gives 1.25,
  // and a price of 100 divided by it becomes 80.
  const float sum = 1.0f + (stats != nullptr ? (stats->*stat).GetFloatValue() : 0.0f);
  return sum;
}

engine::LargeNumber* Souls() {
  GameManager* manager = GameManager::instance;
  return manager != nullptr ? &manager->playerInfo.souls : nullptr;
}

void Write(engine::Text* field, std::string_view text) {
  if (field != nullptr) field->text = text;
}

}  // namespace

EquipmentManager* EquipmentManager::instance = nullptr;

EquipmentManager* EquipmentManager::Instance() {
  return instance;
}

void EquipmentManager::StartEquipmentManager() {
  artifactUpgraded_ = GameEvents::artifactUpgraded.Subscribe([this] { ApplyArtifactStats(); });
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
    const std::shared_ptr<Equipment>& eq = currentEquipment[slot];
    if (eq == nullptr) continue;
    if (EquipmentDisplay* row = equipmentDisplays[slot]) {
      row->equipment = eq;
      if (row->image != nullptr) row->image->sprite = eq->icon;
    }
    eq->currentPermaUpgradeCost = eq->permaUpgradeCost;
  }
  ChangeUpgradeAmount();
}

void EquipmentManager::EquipDefaultGear() {
  for (const Equipment* definition : defaultEquipment) {
    if (definition == nullptr) continue;
    // Wears a copy, since levels and prices are written into the worn item and must not reach the
    // shared definition.
    Equip(std::static_pointer_cast<Equipment>(definition->Clone()));
  }
}

void EquipmentManager::Equip(std::shared_ptr<Equipment> newItem) {
  const int slot = newItem != nullptr ? static_cast<int>(newItem->equipSlot) : -1;
  if (slot < 0 || slot >= kEquipmentSlotCount) return;
  std::shared_ptr<Equipment> old = currentEquipment[slot];
  // Putting on what is already worn would leave it both worn and in the
  // inventory.
  if (old == newItem) return;
  if (old != nullptr) {
    // Equip prices an item from its current price, so a quote for several levels must not stay on
    // an item taken off. With base 100, factor 1.5 and two levels the quote is 250; left in place,
    // it would become 625 on the next Equip.
    old->currentTempUpgradeCost = old->tempUpgradeCost;
    if (Inventory* inventory = Inventory::Instance()) {
      if (old->tier != ItemTier::DEFAULT)
        inventory->Add(old);
      else
        inventory->Remove(old.get());
    }
    RemoveAbility(old.get());
  }
  // Raised before the slot is overwritten, so a listener that reads currentEquipment still finds
  // the old item there. The local pointer keeps that item alive until the method returns.
  GameEvents::equipmentChanged.Raise(newItem.get(), old.get());
  newItem->currentTempUpgradeCost =
      CalculateCurrentTempUpgradeCost(newItem->currentTempUpgradeCost);
  currentEquipment[slot] = newItem;
  ApplyAbility(*newItem);
  UpdateEquipmentDisplayUI();
}

void EquipmentManager::Unequip(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kEquipmentSlotCount) return;
  std::shared_ptr<Equipment> old = std::exchange(currentEquipment[slotIndex], nullptr);
  if (old == nullptr) return;
  if (Inventory* inventory = Inventory::Instance()) inventory->Add(old);
  GameEvents::equipmentChanged.Raise(nullptr, old.get());
}

bool EquipmentManager::CanBuyUpgrade(const Equipment* eq) const {
  const engine::LargeNumber* souls = Souls();
  return eq != nullptr && eq->tier != ItemTier::DEFAULT && souls != nullptr &&
         *souls >= eq->currentTempUpgradeCost;
}

void EquipmentManager::BuyUpgrade(EquipmentDisplay& equipmentDisplay) {
  // Held for the whole purchase: a listener may replace the row's item.
  const std::shared_ptr<Equipment> eq = equipmentDisplay.equipment;
  if (eq == nullptr) return;
  if (engine::LargeNumber* souls = Souls()) *souls -= eq->currentTempUpgradeCost;
  // Copied so that the levels added, the growth of the base price and the amount set at the end
  // agree, even if a listener changes numberOfUpgrades meanwhile.
  const engine::LargeNumber n = numberOfUpgrades;
  // Both events pass the same object, so the level has to change between them: listeners find the
  // old level here and the new one in the second event.
  GameEvents::equipmentChanged.Raise(nullptr, eq.get());
  eq->tempLevel += n;
  GameEvents::equipmentChanged.Raise(eq.get(), nullptr);
  // Moves the base on to the first level not yet bought: after two levels at 100 and 150 it
  // becomes 225. Relic discounts stay out of it, because ChangeUpgradeAmount applies them afresh.
  eq->tempUpgradeCost =
      eq->tempUpgradeCost * engine::LargeNumber::Pow(engine::LargeNumber(equipmentCostIncrease), n);
  if (equipmentDisplay.upgradeSound != nullptr)
    Settings::PlayEffect(*equipmentDisplay.upgradeSound, equipmentDisplay.upgradeSound->clip);
  CompleteAchievement(eq->tempLevel);
  ChangeUpgradeAmount(n);
}

void EquipmentManager::ChangeUpgradeAmount(const engine::LargeNumber& amount) {
  // Set first, because CalculateCurrentTempUpgradeCost reads the member.
  numberOfUpgrades = amount;
  const engine::LargeNumber s = RelicFactor(&ArtifactStats::equipmentUpgradeSoulCostDecrease);
  // Starts from the base and not from the last quote, so that repeated calls do not pile up
  // discounts or amounts.
  for (const auto& eq : currentEquipment)
    if (eq != nullptr)
      eq->currentTempUpgradeCost = CalculateCurrentTempUpgradeCost(eq->tempUpgradeCost / s);
  UpdateEquipmentDisplayUI();
}

void EquipmentManager::ChangeUpgradeAmount() {
  ChangeUpgradeAmount(numberOfUpgrades);
}

engine::LargeNumber EquipmentManager::CalculateCurrentTempUpgradeCost(
    const engine::LargeNumber& cost) const {
  // Sums the geometric series cost * (1 - r^n) / (1 - r), so r must not be 1. For cost 10, r 1.5
  // and n 3 this is 10 * -2.375 / -0.5 = 47.5, floored to 47; level by level it is 10 + 15 + 22.5.
  const engine::LargeNumber r = equipmentCostIncrease;
  const engine::LargeNumber oneMinusR = 1.0f - equipmentCostIncrease;
  return (cost * (engine::LargeNumber(1) - engine::LargeNumber::Pow(r, numberOfUpgrades)) /
          oneMinusR)
      .Floor();
}

void EquipmentManager::ApplyArtifactStats() {
  const engine::LargeNumber p = RelicFactor(&ArtifactStats::equipmentUpgradeIngotCostDecrease);
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
    const EquipmentDisplay* row = equipmentDisplays[slot];
    Equipment* eq = currentEquipment[slot].get();
    if (row == nullptr || !row->gameObject().activeInHierarchy() || row->equipment == nullptr ||
        eq == nullptr)
      continue;
    // Divides the stored base, not the last price, so a second relic change does not discount
    // twice: base 50 at a factor of 1.25 gives 40.
    eq->currentPermaUpgradeCost = ErrorHandler::LimitOne(row->equipment->permaUpgradeCost / p);
  }
  ChangeUpgradeAmount();
  UpdateEquipmentDisplayUI();
}

void EquipmentManager::UpdateEquipmentDisplayUI() {
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
    const std::shared_ptr<Equipment>& eq = currentEquipment[slot];
    EquipmentDisplay* row = equipmentDisplays[slot];
    if (eq == nullptr || row == nullptr) continue;
    row->equipment = eq;
    // Starting gear has no price to show: it cannot be levelled.
    if (eq->tier != ItemTier::DEFAULT)
      row->costText.Show(row->upgradeCost, eq->currentTempUpgradeCost,
                         [&] { return Notations::Notation(eq->currentTempUpgradeCost); });
    else
      Write(row->upgradeCost, "");
    // The returned callable refers to the amount instead of copying it, which holds here because
    // the item's own fields outlive the Show call.
    const auto level = [](const engine::LargeNumber& amount) {
      return [&amount] {
        std::string text = "Lv.";
        return text += Notations::Notation(amount);
      };
    };
    row->levelText.Show(row->equipmentLevel, eq->tempLevel, level(eq->tempLevel));
    row->permaLevelText.Show(row->equipmentPermaLevel, eq->permaLevel, level(eq->permaLevel));
    Write(row->equipmentName, eq->GetSlotName());
    if (row->image != nullptr) row->image->sprite = eq->icon;
    // What each modifier adds to the hero at the item's current levels.
    const engine::LargeNumber levels = eq->tempLevel + eq->permaLevel + 1;
    for (const HeroStatNames& stat : kHeroStats) {
      // The 1 in the factor lets an unlevelled item count once: a modifier of 5 with two temporary
      // levels and one permanent level gives 5 * 4 = 20.
      const engine::LargeNumber amount = eq->Modifier(stat.stat) * levels;
      row->statTexts[static_cast<std::size_t>(stat.stat)].Show(
          row->StatText(stat.stat), amount,
          [&] { return std::string(stat.label) + GetColorString(amount); });
    }
  }
}

std::string EquipmentManager::GetColorString(const engine::LargeNumber& stat) {
  const std::string value = Notations::Notation(stat);
  if (stat == 0) return "<color=white>" + value + "</color>";
  if (stat > 0) return "<color=#FF7F50>+" + value + "</color>";
  return "<color=red>" + value + "</color>";
}

void EquipmentManager::ApplyAbility(const Equipment& eq) {
  if (wearer == nullptr) return;
  for (const std::string& id : eq.abilities) wearer->AttachAbility(id);
}

void EquipmentManager::RemoveAbility(const Equipment* /*eq*/) {
  if (wearer != nullptr) wearer->RemoveAbilities();
}

void EquipmentManager::ActivateEquipmentPanel(const Equipment* equipment) {
  if (equipment == nullptr) return;
  for (EquipmentDisplay* row : equipmentDisplays) {
    if (row == nullptr || row->equipment == nullptr ||
        row->equipment->equipSlot != equipment->equipSlot)
      continue;
    if (!row->gameObject().activeSelf()) row->gameObject().SetActive(true);
    return;
  }
}

void EquipmentManager::CompleteAchievement(const engine::LargeNumber& level) {
  // Tests for at least, not equal, since one purchase can jump past a milestone: from level 9,
  // fifty levels lead to 59 and still raise one set at 10.
  for (const Milestone& milestone : milestones)
    if (level >= milestone.level)
      GameEvents::achievementCompleteEvent.Raise(milestone.achievementID);
}

void EquipmentManager::ResetData() {
  if (wearer != nullptr) wearer->RemoveAllModifiers();
  // Cleared once up front: Equip finds the slots empty below and so removes no abilities itself,
  // which lets those of all the items build up.
  RemoveAbility(nullptr);
  for (auto& slot : currentEquipment) {
    // The slot must be emptied first, as Equip returns at once for an item already worn. An empty
    // slot also sends nothing to the inventory.
    std::shared_ptr<Equipment> eq = std::exchange(slot, nullptr);
    if (eq == nullptr) continue;
    eq->tempLevel = 0;
    eq->tempUpgradeCost = eq->upgradeCost;
    // Equip prices from this field, so it gets the first price again: 100 becomes 250 for two
    // levels at a factor of 1.5.
    eq->currentTempUpgradeCost = eq->upgradeCost;
    Equip(std::move(eq));
  }
  UpdateEquipmentDisplayUI();
}

void EquipmentManager::Awake() {
  // The newest wins: a scene that replaces another wakes before the old one goes.
  SharedInstance<EquipmentManager>::Claim(instance, *this);
  if (equipmentDisplayParent != nullptr) {
    const auto& rows = equipmentDisplayParent->children();
    // Stops at the shorter of the two; a slot without a child keeps a null row, which the loops
    // over the rows skip.
    for (std::size_t i = 0; i < rows.size() && i < equipmentDisplays.size(); ++i)
      equipmentDisplays[i] = rows[i]->GetComponent<EquipmentDisplay>();
  }
  reseed_ = GameEvents::performReseedEvent.Subscribe([this] { ResetData(); });
  newEquipment_ = GameEvents::newEquipmentAcquired.Subscribe(
      [this](Equipment* eq) { ActivateEquipmentPanel(eq); });
  loadedEquipment_ = GameEvents::loadEquipmentEvent.Subscribe(
      [this](Equipment* eq) { ActivateEquipmentPanel(eq); });
  notation_ = GameEvents::notationChanged.Subscribe([this] { UpdateEquipmentDisplayUI(); });
}

void EquipmentManager::OnApplicationQuit() {
  ChangeUpgradeAmount(1);
}

void EquipmentManager::OnDestroy() {
  reseed_.Reset();
  artifactUpgraded_.Reset();
  newEquipment_.Reset();
  loadedEquipment_.Reset();
  notation_.Reset();
  SharedInstance<EquipmentManager>::Release(instance, *this);
}

void EquipmentManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(equipmentDisplayParent);
  for (EquipmentDisplay*& row : equipmentDisplays) map.Remap(row);
}

}  // namespace game
