/*
 * Builds the interface in two steps of the game scene: the Interface step makes the shell and
 * publishes its parts, and the Features step adds the boost indicator, wired to the game manager
 * if the parts hold one. What is published from members is refilled at each build.
 * SettingsWindowParts holds references and cannot be assigned, so it is constructed anew with
 * emplace.
 */
#include "ui/UiModule.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PanelsManager.h"
#include "ui/PopupWindow.h"
#include "ui/Settings.h"
#include "ui/UI.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

// "x2" over the battlefield while a speed boost runs; the game manager
// shows and hides it.
void AddBoostIndicator(engine::Scene& scene, GameManager* manager) {
  engine::GameObject& indicator = ui::Canvas(scene, "boostIndicator");
  engine::GameObject& boost = ui::Place(indicator, "TwoTimeSpeed", 470, 112, 60, 30);
  ui::AddText(boost, "x2", 24, palette::kGold).bold = true;
  // Starts hidden, and stays so when there is no manager to show it.
  boost.SetActive(false);
  if (manager != nullptr) manager->TwoTimeSpeed = &boost;
}

}  // namespace

void UiModule::Build(SceneBuild& build) {
  if (build.Is(kGameScene, BuildStep::Interface)) {
    const InterfaceShellParts shell = BuildInterfaceShell(build.scene);
    build.parts.Publish(shell.panels);
    build.parts.Publish(shell.header);
    screen_ = shell.screen;
    build.parts.Publish(screen_);
    // Published by value: the parts list keeps a pointer, and `shell` ends here.
    settingsWindow_.emplace(shell.settings);
    build.parts.Publish(*settingsWindow_);
    controls_.reset();
    controls_.emplace(shell.controls);
    build.parts.Publish(*controls_);
  } else if (build.Is(kGameScene, BuildStep::Features)) {
    AddBoostIndicator(build.scene, build.parts.Find<GameManager>());
  }
}

bool UiModule::GoBack(engine::Engine& engine) {
  return PopupWindow::CloseTopmost(engine);
}

void UiModule::ReportState(engine::Engine& engine, nlohmann::json& state) const {
  const Settings* settings = Settings::Instance(engine);
  // Without settings the key is still written, as null, while batterySaver is left out altogether.
  state["settings"] = settings == nullptr ? nlohmann::json(nullptr)
                                          : nlohmann::json{{"musicEnabled", settings->musicEnabled},
                                                           {"sfxEnabled", settings->sfxEnabled}};
  if (settings != nullptr) state["batterySaver"] = settings->batterySaver;
}

}  // namespace game
