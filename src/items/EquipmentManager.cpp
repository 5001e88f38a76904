#include "items/EquipmentManager.h"

#include <utility>

#include "battle/PlayerStats.h"
#include "core/ErrorHandler.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/ArtifactStats.h"
#include "items/Inventory.h"

namespace game {
namespace {

constexpr int kThresholds[EquipmentManager::kMilestones] = {
    10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000};

// 1 + a relic stat, summed in single precision as every relic factor is, so
// that prices agree with the other subsystems' to the last digit.
engine::LargeNumber RelicFactor(Stat ArtifactStats::*stat) {
  const ArtifactStats* stats = ArtifactStats::Instance();
  const float sum = 1.0f + (stats != nullptr ? (stats->*stat).GetFloatValue() : 0.0f);
  return sum;
}

engine::LargeNumber* Souls() {
  GameManager* manager = GameManager::instance;
  return manager != nullptr ? &manager->playerInfo.souls : nullptr;
}

}  // namespace

EquipmentManager* EquipmentManager::instance = nullptr;

EquipmentManager* EquipmentManager::Instance() {
  return instance;
}

void EquipmentManager::StartEquipmentManager() {
  artifactUpgraded_ = GameEvents::artifactUpgraded.Subscribe([this] { ApplyArtifactStats(); });
  for (const auto& eq : currentEquipment)
    if (eq != nullptr) eq->currentPermaUpgradeCost = eq->permaUpgradeCost;
  ChangeUpgradeAmount();
}

void EquipmentManager::EquipDefaultGear() {
  for (const Equipment* definition : defaultEquipment) {
    if (definition == nullptr) continue;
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
    old->currentTempUpgradeCost = old->tempUpgradeCost;
    if (Inventory* inventory = Inventory::Instance()) {
      if (old->tier != ItemTier::DEFAULT)
        inventory->Add(old);
      else
        inventory->Remove(old.get());
    }
  }
  GameEvents::equipmentChanged.Raise(newItem.get(), old.get());
  newItem->currentTempUpgradeCost =
      CalculateCurrentTempUpgradeCost(newItem->currentTempUpgradeCost);
  currentEquipment[slot] = std::move(newItem);
}

void EquipmentManager::Unequip(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kEquipmentSlotCount) return;
  std::shared_ptr<Equipment> old = std::exchange(currentEquipment[slotIndex], nullptr);
  if (old == nullptr) return;
  if (Inventory* inventory = Inventory::Instance()) inventory->Add(old);
  GameEvents::equipmentChanged.Raise(nullptr, old.get());
}

bool EquipmentManager::CanBuyUpgrade(int slotIndex) const {
  if (slotIndex < 0 || slotIndex >= kEquipmentSlotCount) return false;
  const Equipment* eq = currentEquipment[slotIndex].get();
  const engine::LargeNumber* souls = Souls();
  return eq != nullptr && eq->tier != ItemTier::DEFAULT && souls != nullptr &&
         *souls >= eq->currentTempUpgradeCost;
}

void EquipmentManager::BuyUpgrade(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= kEquipmentSlotCount) return;
  // Held for the whole purchase: a listener may replace the slot's item.
  const std::shared_ptr<Equipment> eq = currentEquipment[slotIndex];
  if (eq == nullptr) return;
  if (engine::LargeNumber* souls = Souls()) *souls -= eq->currentTempUpgradeCost;
  const engine::LargeNumber n = numberOfUpgrades;
  GameEvents::equipmentChanged.Raise(nullptr, eq.get());
  eq->tempLevel += n;
  GameEvents::equipmentChanged.Raise(eq.get(), nullptr);
  eq->tempUpgradeCost =
      eq->tempUpgradeCost * engine::LargeNumber::Pow(engine::LargeNumber(equipmentCostIncrease), n);
  CompleteAchievement(eq->tempLevel);
  ChangeUpgradeAmount(n);
}

void EquipmentManager::ChangeUpgradeAmount(const engine::LargeNumber& amount) {
  numberOfUpgrades = amount;
  const engine::LargeNumber s = RelicFactor(&ArtifactStats::equipmentUpgradeSoulCostDecrease);
  for (const auto& eq : currentEquipment)
    if (eq != nullptr)
      eq->currentTempUpgradeCost = CalculateCurrentTempUpgradeCost(eq->tempUpgradeCost / s);
}

void EquipmentManager::ChangeUpgradeAmount() {
  ChangeUpgradeAmount(numberOfUpgrades);
}

engine::LargeNumber EquipmentManager::CalculateCurrentTempUpgradeCost(
    const engine::LargeNumber& cost) const {
  const engine::LargeNumber r = equipmentCostIncrease;
  const engine::LargeNumber oneMinusR = 1.0f - equipmentCostIncrease;
  return (cost * (engine::LargeNumber(1) - engine::LargeNumber::Pow(r, numberOfUpgrades)) /
          oneMinusR)
      .Floor();
}

void EquipmentManager::ApplyArtifactStats() {
  const engine::LargeNumber p = RelicFactor(&ArtifactStats::equipmentUpgradeIngotCostDecrease);
  for (const auto& eq : currentEquipment)
    if (eq != nullptr)
      eq->currentPermaUpgradeCost = ErrorHandler::LimitOne(eq->permaUpgradeCost / p);
  ChangeUpgradeAmount();
}

void EquipmentManager::CompleteAchievement(const engine::LargeNumber& level) {
  for (int k = 0; k < kMilestones && k < static_cast<int>(achievementID.size()); ++k)
    if (level >= kThresholds[k]) GameEvents::achievementCompleteEvent.Raise(achievementID[k]);
}

void EquipmentManager::ResetData() {
  if (PlayerStats::instance != nullptr) PlayerStats::instance->RemoveAllModifiers();
  for (auto& slot : currentEquipment) {
    std::shared_ptr<Equipment> eq = std::exchange(slot, nullptr);
    if (eq == nullptr) continue;
    eq->tempLevel = 0;
    eq->tempUpgradeCost = eq->upgradeCost;
    eq->currentTempUpgradeCost = eq->upgradeCost;
    Equip(std::move(eq));
  }
}

void EquipmentManager::Awake() {
  // The newest wins: a scene that replaces another wakes before the old one goes.
  instance = this;
  reseed_ = GameEvents::performReseedEvent.Subscribe([this] { ResetData(); });
}

void EquipmentManager::Start() {
  if (!equipDefaultGearOnStart) return;
  EquipDefaultGear();
  StartEquipmentManager();
}

void EquipmentManager::OnApplicationQuit() {
  ChangeUpgradeAmount(1);
}

void EquipmentManager::OnDestroy() {
  reseed_.Reset();
  artifactUpgraded_.Reset();
  if (instance == this) instance = nullptr;
}

}  // namespace game
