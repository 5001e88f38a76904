/*
 * Runs one row of the achievements window: it writes the goal's texts and picture, and turns a
 * press of the collect button into a payment. The manager sets the goal on a fresh row; a
 * collection then marks that goal, raises the events and either moves the row on to the next goal
 * of its group or hides it.
 */
#include "achievements/AchievementDisplay.h"

#include "achievements/AchievementManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "ui/Settings.h"

namespace game {
namespace {

constexpr const char* kCollectClip = "audio/ui_toggle.wav";

}  // namespace

void AchievementDisplay::ReceiveRewards() {
  if (currentAchievement == nullptr) return;
  currentAchievement->collected = true;
  if (GameManager* manager = GameManager::instance) {
    // The seeds are added before the events are raised, so a listener that reads the total finds
    // the reward in it.
    manager->playerInfo.seeds = manager->playerInfo.seeds + currentAchievement->reward;
    GameEvents::seedsEarned.Raise(engine::LargeNumber(currentAchievement->reward));
  }
  GameEvents::achievementCollected.Raise(currentAchievement->ID);
  if (collectSound != nullptr) Settings::PlayEffect(*collectSound, kCollectClip);

  // With a group of three and index 0, collections move to entries 1 and 2, and the third hides
  // the row; with an empty group, 1 >= 0 hides it at once.
  achievementIndex += 1;
  if (achievementIndex >= static_cast<int>(achievementGroup.size())) {
    gameObject().SetActive(false);
    // The rows below close up, as a layout that skips hidden rows does.
    if (AchievementManager* manager = AchievementManager::Instance(engine())) manager->LayoutRows();
    return;
  }
  currentAchievement = achievementGroup[static_cast<std::size_t>(achievementIndex)];
  const bool done = currentAchievement != nullptr && currentAchievement->completed;
  if (panel != nullptr) panel->SetActive(!done);
  if (collectButton != nullptr) collectButton->SetActive(done);
  WriteTexts();
}

void AchievementDisplay::Awake() {
  if (collectButton == nullptr) return;
  if (auto* button = collectButton->GetComponent<engine::Button>())
    button->AddListener([this] { ReceiveRewards(); });
}

void AchievementDisplay::Start() {
  WriteTexts();
  if (panel != nullptr && currentAchievement != nullptr && currentAchievement->completed)
    panel->SetActive(false);
}

void AchievementDisplay::WriteTexts() {
  if (currentAchievement == nullptr) return;
  if (reward != nullptr) reward->text = std::to_string(currentAchievement->reward);
  if (image != nullptr) image->sprite = currentAchievement->image;
  if (description != nullptr) description->text = currentAchievement->description;
}

// The goal pointers are left out: they point into the manager's list and not at objects of the
// row.
void AchievementDisplay::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(reward);
  map.Remap(image);
  map.Remap(description);
  map.Remap(panel);
  map.Remap(collectButton);
  map.Remap(collectSound);
}

}  // namespace game
