/*
 * Keeps one ritual row's overlays in step with the game: Start takes the shared manager, and each
 * Update then reads the souls balance from it and compares that with the price that applies.
 */
#include "rituals/RitualDisplay.h"

#include "core/GameManager.h"

namespace game {
namespace {

// Only a change of state reaches the object: toggling costs activation calls.
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace

void RitualDisplay::Start() {
  gm = GameManager::instance;
  if (isUnlocked) {
    Show(lockedRitualPanel, false);
    Show(unlockButton, false);
  }
}

void RitualDisplay::Update() {
  // Without a manager the overlays stay as they are.
  if (gm == nullptr) return;
  currentSouls = gm->playerInfo.souls;
  if (!isUnlocked) {
    Show(lockedRitualPanel, true);
    // Strictly less: a balance of exactly 100 covers a price of 100, as in
    // RitualManager::BuyUpgrade, and hides the overlay.
    Show(costCheckPanel, currentSouls < currentUnlockCost);
    return;
  }
  Show(lockedRitualPanel, false);
  Show(costCheckPanel, currentSouls < currentRitualCost);
}

void RitualDisplay::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(costCheckPanel);
  map.Remap(lockedRitualPanel);
  map.Remap(unlockButton);
  map.Remap(ritualName);
  map.Remap(ritualLevel);
  map.Remap(ritualCost);
  map.Remap(incomeIncrease);
  map.Remap(incomeIncreaseLabel);
  map.Remap(ritualTime);
  map.Remap(incomeAmount);
  map.Remap(unlockCost);
  map.Remap(image);
  map.Remap(upgradeSound);
  map.Remap(unlockSound);
  map.Remap(gm);
}

}  // namespace game
