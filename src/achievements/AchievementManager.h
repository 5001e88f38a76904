#pragma once

#include <string>
#include <vector>

#include "achievements/Achievements.h"
#include "core/GameEvent.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/ScrollView.h"

namespace engine {
class Engine;
}

namespace game {

class AchievementCategoryTabs;

// Completes goals by the ids the subsystems raise, lights the marker, and
// fills the achievements window one category at a time, the completed goals
// first; a row's collection pays the goal's seeds.
class AchievementManager : public engine::ComponentOf<AchievementManager> {
 public:
  static constexpr std::string_view kTypeName = "AchievementManager";
  // The stored manager, empty until the first Instance call finds it; read
  // it through Instance.
  static AchievementManager* instance;

  // A hidden row (an AchievementDisplay) that the window's rows are copied from.
  engine::GameObject* achievementDisplayTemplate = nullptr;
  engine::GameObject* achievementsWindow = nullptr;
  engine::GameObject* contentParent = nullptr;  // holds the rows, stacked from the top
  engine::GameObject* notification = nullptr;   // shown from a completion until the window opens
  // The goals in list order, which the window's order within a group and
  // the save follow. Rows point into it: it must not grow while the scene runs.
  std::vector<Achievements> achievementList;
  // The view the rows scroll in, and the category controls; either may be null.
  engine::ScrollView* scrollView = nullptr;
  AchievementCategoryTabs* categoryTabs = nullptr;
  float rowPitch = 100;  // screen units from one row's top to the next

  // The scene's manager: the first active one of the loaded scenes, looked
  // up on the first call and kept until that component goes; null while
  // there is none.
  static AchievementManager* Instance(engine::Engine& engine);

  // The first goal of `id` in list order that is not completed becomes
  // completed and lights the marker; an id of no open goal does nothing.
  void CompleteAchievement(const std::string& id);
  // Opens the window on the opening category and puts out the marker.
  void DisplayAchievementsWindow();
  // Lists, in place of the rows shown, every goal of `contentID` not yet
  // collected, completed ones first. The rows show the goals as they were
  // at this moment.
  void DisplayAchievements(const std::string& contentID);
  // Every goal, the completed ones first, each group in list order.
  std::vector<Achievements*> SortList();
  // Stacks the shown rows from the top, closing the place of hidden ones.
  void LayoutRows();
  // The rows the window lists now, top to bottom.
  std::vector<engine::GameObject*> ShownRows() const;

  // Subscribes before the first frame, so that no raised id is missed.
  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  Subscription completion_;
};

}  // namespace game
