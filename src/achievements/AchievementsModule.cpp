/*
 * Ties the achievements to the rest of the game. Content is loaded first, then the ids that other
 * parts raise are checked against it, and what nothing raises is kept for a warning at launch.
 * Building the game scene hands the content to the window builder, and the state report reads the
 * goals and rows back from the scene's manager.
 */
#include "achievements/AchievementsModule.h"

#include <nlohmann/json.hpp>
#include <set>

#include "achievements/AchievementDisplay.h"
#include "achievements/AchievementManager.h"
#include "achievements/AchievementsWindow.h"
#include "core/ContentNode.h"
#include "platform/Engine.h"
#include "ui/InterfaceShell.h"

namespace game {
namespace {

using nlohmann::json;

json ListState(const AchievementManager& manager) {
  json list = json::array();
  for (const Achievements& goal : manager.achievementList)
    list.push_back({{"ID", goal.ID},
                    {"contentID", goal.contentID},
                    {"reward", goal.reward},
                    {"completed", goal.completed},
                    {"collected", goal.collected}});
  return list;
}

// The rows the window lists now, by their goal's place in the list.
json RowsState(const AchievementManager& manager) {
  json rows = json::array();
  for (const engine::GameObject* row : manager.ShownRows()) {
    const auto* display = row->GetComponent<AchievementDisplay>();
    const Achievements* goal = display != nullptr ? display->currentAchievement : nullptr;
    // Subtracting the start of the list turns the pointer into an index, so the third goal gives
    // 2. This holds only while rows point into achievementList itself and not at copies of its
    // goals.
    rows.push_back(goal == nullptr ? json(nullptr) : json(goal - manager.achievementList.data()));
  }
  return rows;
}

}  // namespace

void AchievementsModule::LoadContent(const std::filesystem::path& contentDir) {
  content_ = AchievementContent::Load(contentDir);
}

void AchievementsModule::CheckAchievementSources(const AchievementSources& sources) {
  // The ids are compared in both directions: a source without a goal throws, while a goal without
  // a source is only noted. The content must be loaded before this, or every source would be
  // refused.
  std::set<std::string> defined;
  for (const Achievements& goal : content_.achievements) defined.insert(goal.ID);
  std::set<std::string> raised;
  for (const AchievementSource& source : sources) {
    if (defined.count(source.id) == 0)
      throw ContentError(source.where + ": names no achievement of " + AchievementContent::kFile +
                         ": " + source.id);
    raised.insert(source.id);
  }
  // Starting afresh keeps a repeated check from listing entries twice. Goals that share an
  // unraised id are each listed, told apart by their index.
  unraised_.clear();
  for (std::size_t i = 0; i < content_.achievements.size(); ++i)
    if (raised.count(content_.achievements[i].ID) == 0)
      unraised_.push_back(content_.achievements[i].ID + " (achievements[" + std::to_string(i) +
                          "])");
}

void AchievementsModule::OnLaunch(engine::Engine& engine) {
  if (unraised_.empty()) return;
  std::string list;
  // The separator is left out while the list is still empty, so the text neither begins nor ends
  // with a comma.
  for (const std::string& entry : unraised_) list += (list.empty() ? "" : ", ") + entry;
  engine.log().Warning(std::string(AchievementContent::kFile) + ": " +
                       std::to_string(unraised_.size()) +
                       " achievements wait for an id that no part of the game raises yet: " + list);
}

void AchievementsModule::Build(SceneBuild& build) {
  // Other scenes and other build steps are passed over, so the window is built only at the
  // features step of the game scene.
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  // The layer is optional; without it a null goes on and the builder makes a canvas of its own for
  // the open button.
  const ControlLayer* layer = build.parts.Find<ControlLayer>();
  build.parts.Publish(
      BuildAchievements(build.scene, content_, layer != nullptr ? &layer->object : nullptr));
}

void AchievementsModule::ReportState(engine::Engine& engine, nlohmann::json& state) const {
  const AchievementManager* manager = AchievementManager::Instance(engine);
  // The three keys are written even without a manager, as null, so a reader can tell a scene
  // without achievements from an empty list.
  if (manager == nullptr) {
    state["achievements"] = nullptr;
    state["achievementMarker"] = nullptr;
    state["achievementRows"] = nullptr;
    return;
  }
  state["achievements"] = ListState(*manager);
  state["achievementMarker"] =
      manager->notification != nullptr && manager->notification->activeSelf();
  state["achievementRows"] = RowsState(*manager);
}

}  // namespace game
