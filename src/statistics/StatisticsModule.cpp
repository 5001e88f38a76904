/*
 * Assembles the statistics feature in the game scene and reports its figures as JSON. Build makes
 * the manager first, hands it to the window, links the settings button to the window's display and
 * finally publishes the manager. ReportState works apart from that, reading whatever manager the
 * shared instance points to at the time.
 */
#include "statistics/StatisticsModule.h"

#include <nlohmann/json.hpp>

#include "platform/Scene.h"
#include "statistics/StatisticsDisplay.h"
#include "statistics/StatisticsManager.h"
#include "statistics/StatisticsWindow.h"
#include "ui/SettingsWindow.h"

namespace game {
namespace {

using nlohmann::json;

// In the order of kStatisticsKeys; amounts as texts, as the balances are.
json FiguresOf(const StatisticsFigures& f) {
  // Values meet their names by position in the loop below, so a new figure goes in at the same
  // place here and in kStatisticsKeys.
  const json values[] = {f.timePlayed,
                         f.soulsEarned.ToString(),
                         f.kills,
                         f.highestStage,
                         f.ingotsEarned.ToString(),
                         f.seedsEarned.ToString(),
                         f.reseeds,
                         f.achievementsCollected,
                         f.timeAway,
                         f.soulsEarnedAway.ToString()};
  // Catches a missing or surplus value at compile time, though not two in the wrong order.
  static_assert(std::size(values) == kStatisticsKeys.size());
  json figures = json::object();
  for (std::size_t i = 0; i < kStatisticsKeys.size(); ++i) figures[kStatisticsKeys[i]] = values[i];
  return figures;
}

}  // namespace

void StatisticsModule::Build(SceneBuild& build) {
  // Acts in one scene and one build step; without this return, another call would add a second
  // manager and window.
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  engine::GameObject& holder = build.scene.CreateObject("StatisticsManager");
  // The holder stays inactive until the window has its pointer to the manager, and is switched on
  // below.
  holder.SetActive(false);
  auto& manager = holder.AddComponent<StatisticsManager>();
  StatisticsDisplay& display = BuildStatisticsWindow(build.scene, manager);
  if (const auto* settings = build.parts.Find<SettingsWindowParts>())
    AddStatisticsButton(*settings, display);
  holder.SetActive(true);
  build.parts.Publish(manager);
}

void StatisticsModule::ReportState(engine::Engine&, nlohmann::json& state) const {
  const StatisticsManager* manager = StatisticsManager::instance;
  if (manager == nullptr) {
    // An explicit null keeps the key in the state and tells "no manager" from figures that are all
    // 0.
    state["statistics"] = nullptr;
    return;
  }
  state["statistics"] = {{"run", FiguresOf(manager->run)},
                         {"allTime", FiguresOf(manager->allTime)}};
}

}  // namespace game
