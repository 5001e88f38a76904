/*
 * Handles taps on a ritual row's unlock and purchase buttons. Both paths check the row and the
 * player's souls first and leave everything unchanged when a check fails. Unlocking charges the
 * souls here and then raises an achievement chosen by the row's place among its siblings, while
 * buying levels is passed on to the ritual manager.
 */
#include "rituals/RitualUpgradeButtonHandler.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "rituals/RitualManager.h"
#include "ui/Settings.h"

namespace game {
namespace {

// Points at the live balance, so UnlockRitual can charge through it; null without a game manager.
engine::LargeNumber* Souls() {
  GameManager* manager = GameManager::instance;
  return manager != nullptr ? &manager->playerInfo.souls : nullptr;
}

// Where `object` stands among its parent's children, from 0; -1 for a root.
int SiblingIndex(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parent();
  if (parent == nullptr) return -1;
  const auto& siblings = parent->children();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &object) return static_cast<int>(i);
  return -1;
}

}  // namespace

void RitualUpgradeButtonHandler::UnlockRitual() {
  engine::LargeNumber* souls = Souls();
  // A balance equal to the price is enough: 50 souls pay for a price of 50 and leave 0.
  if (ritualDisplay == nullptr || souls == nullptr || *souls < ritualDisplay->currentUnlockCost)
    return;
  if (engine::AudioSource* sound = ritualDisplay->unlockSound)
    Settings::PlayEffect(*sound, sound->clip);
  ritualDisplay->isUnlocked = true;
  *souls -= ritualDisplay->currentUnlockCost;
  gameObject().SetActive(false);
  // The row's place among the rows is the ritual's position.
  if (const engine::GameObject* row = gameObject().parent())
    CompleteAchievement(SiblingIndex(*row));
}

void RitualUpgradeButtonHandler::AttemptUpgrade() {
  const engine::LargeNumber* souls = Souls();
  RitualManager* manager = RitualManager::instance;
  if (ritualDisplay == nullptr || souls == nullptr || manager == nullptr ||
      !ritualDisplay->isUnlocked || *souls < ritualDisplay->currentRitualCost)
    return;
  manager->BuyUpgrade(*ritualDisplay);
}

void RitualUpgradeButtonHandler::CompleteAchievement(int index) {
  // Also stops the -1 that SiblingIndex gives for a row without a parent.
  if (index < 0 || index >= kUnlockAchievements) return;
  if (static_cast<std::size_t>(index) >= achievementID.size()) return;
  GameEvents::achievementCompleteEvent.Raise(achievementID[static_cast<std::size_t>(index)]);
}

void RitualUpgradeButtonHandler::Start() {
  if (ritualDisplay == nullptr) ritualDisplay = gameObject().GetComponentInParent<RitualDisplay>();
}

}  // namespace game
