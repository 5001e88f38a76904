/*
 * Puts the offline earnings into the game scene and reports them as state. Build creates the
 * manager on an inactive object, gives it the parent of the ritual rows and its window, then
 * activates and publishes it. ReportState works from the static instance instead, so it reports
 * null for the whole entry when no manager lives.
 */
#include "offline/OfflineModule.h"

#include <nlohmann/json.hpp>

#include "offline/OfflineManager.h"
#include "offline/OfflineWindow.h"
#include "platform/Scene.h"
#include "rituals/RitualManager.h"

namespace game {
namespace {

// A text field that was never made is reported as null, which keeps it apart from one that is
// present but blank.
nlohmann::json TextOf(const engine::Text* field) {
  return field != nullptr ? nlohmann::json(field->text) : nlohmann::json(nullptr);
}

}  // namespace

void OfflineModule::Build(SceneBuild& build) {
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  engine::GameObject& holder = build.scene.CreateObject("OfflineManager");
  // Inactive until the fields are filled, so that nothing run by activation meets a manager
  // without its window.
  holder.SetActive(false);
  auto& manager = holder.AddComponent<OfflineManager>();
  if (const RitualManager* rituals = build.parts.Find<RitualManager>())
    manager.ritualsParent = rituals->ritualDisplayParent;
  BuildOfflineWindow(build.scene, manager);
  holder.SetActive(true);
  build.parts.Publish(manager);
}

void OfflineModule::ReportState(engine::Engine&, nlohmann::json& state) const {
  const OfflineManager* manager = OfflineManager::instance;
  if (manager == nullptr) {
    state["offline"] = nullptr;
    return;
  }
  state["offline"] = {{"soulsCollected", manager->soulsCollected.ToString()},
                      {"offlineWaveMarch", manager->offlineWaveMarch},
                      {"shown", manager->shown()},
                      {"offlineTimeText", TextOf(manager->offlineTimeText)},
                      {"offlineMarchText", TextOf(manager->offlineMarchText)},
                      {"soulsGainText", TextOf(manager->soulsGainText)},
                      {"soulsGainDoubleText", TextOf(manager->soulsGainDoubleText)}};
}

}  // namespace game
