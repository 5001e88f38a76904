/*
 * Keeps the progress of the goals and rebuilds the window's rows from it. A raised id completes a
 * goal in the list and lights the marker; opening the window or choosing a category destroys the
 * old rows, copies the template for each goal to be listed and stacks the copies. The rows hold
 * pointers into the list, so a collection made on a row changes the same goal that the next
 * rebuild reads.
 */
#include "achievements/AchievementManager.h"

#include "achievements/AchievementCategoryTabs.h"
#include "achievements/AchievementContent.h"
#include "achievements/AchievementDisplay.h"
#include "core/GameEvents.h"
#include "core/SharedInstance.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"

namespace game {

AchievementManager* AchievementManager::instance = nullptr;

AchievementManager* AchievementManager::Instance(engine::Engine& engine) {
  return SharedInstance<AchievementManager>::FindOnFirstUse(instance, engine);
}

void AchievementManager::CompleteAchievement(const std::string& id) {
  for (Achievements& goal : achievementList) {
    // Passing over completed goals lets several share an id: with two of them, the first raise
    // completes the first, the second raise the second, and a third changes nothing.
    if (goal.ID != id || goal.completed) continue;
    goal.completed = true;
    if (notification != nullptr) notification->SetActive(true);
    return;
  }
}

void AchievementManager::DisplayAchievementsWindow() {
  if (achievementsWindow != nullptr) achievementsWindow->SetActive(true);
  if (notification != nullptr) notification->SetActive(false);
  DisplayAchievements(AchievementContent::kOpeningCategory);
}

std::vector<Achievements*> AchievementManager::SortList() {
  std::vector<Achievements*> sorted;
  // Two passes keep the list order within each group: open A, completed B, open C, completed D
  // gives B, D, A, C.
  for (Achievements& goal : achievementList)
    if (goal.completed) sorted.push_back(&goal);
  for (Achievements& goal : achievementList)
    if (!goal.completed) sorted.push_back(&goal);
  return sorted;
}

void AchievementManager::DisplayAchievements(const std::string& contentID) {
  if (categoryTabs != nullptr) categoryTabs->Select(contentID);
  if (contentParent == nullptr || achievementDisplayTemplate == nullptr) return;
  // The old rows may still be among the children after this loop, which is why ShownRows skips
  // those whose removal is pending.
  for (const auto& row : contentParent->children()) engine().Destroy(*row);
  int count = 0;
  for (Achievements* goal : SortList()) {
    if (goal->collected || goal->contentID != contentID) continue;
    engine::GameObject& row = engine().Instantiate(*achievementDisplayTemplate, contentParent);
    row.set_name("achievementRow" + std::to_string(count++));
    if (auto* display = row.GetComponent<AchievementDisplay>()) {
      // The goal and the state of the cover and button are set before the row is made active.
      display->currentAchievement = goal;
      if (goal->completed) {
        if (display->panel != nullptr) display->panel->SetActive(false);
        if (display->collectButton != nullptr) display->collectButton->SetActive(true);
      }
    }
    row.SetActive(true);
  }
  LayoutRows();
  if (scrollView != nullptr) scrollView->verticalPosition = 1;
}

std::vector<engine::GameObject*> AchievementManager::ShownRows() const {
  std::vector<engine::GameObject*> rows;
  if (contentParent == nullptr) return rows;
  for (const auto& row : contentParent->children())
    if (!row->removalPending() && row->activeSelf()) rows.push_back(row.get());
  return rows;
}

void AchievementManager::LayoutRows() {
  const std::vector<engine::GameObject*> rows = ShownRows();
  // Hidden rows take no index: of three rows with the second hidden, the others stand at 0 and 100
  // for a pitch of 100, and the content becomes 200 high.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (auto* rect = rows[i]->GetComponent<engine::RectTransform>())
      rect->anchoredPosition.y = rowPitch * static_cast<float>(i);
  if (contentParent == nullptr) return;
  if (auto* rect = contentParent->GetComponent<engine::RectTransform>())
    rect->sizeDelta.y = rowPitch * static_cast<float>(rows.size());
}

void AchievementManager::Awake() {
  completion_ = GameEvents::achievementCompleteEvent.Subscribe(
      [this](const std::string& id) { CompleteAchievement(id); });
}

void AchievementManager::OnDestroy() {
  // The handler captures this component, so it must not stay subscribed once the component goes.
  completion_.Reset();
  SharedInstance<AchievementManager>::Release(instance, *this);
}

void AchievementManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(achievementDisplayTemplate);
  map.Remap(achievementsWindow);
  map.Remap(contentParent);
  map.Remap(notification);
  map.Remap(scrollView);
  map.Remap(categoryTabs);
}

}  // namespace game
