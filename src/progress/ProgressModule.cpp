/*
 * Adds the reseed feature to the game scene and reports its amounts as state.
 */
#include "progress/ProgressModule.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "progress/ReseedManager.h"
#include "progress/ReseedWindow.h"
#include "ui/InterfaceShell.h"

namespace game {

void ProgressModule::Build(SceneBuild& build) {
  // Acts on just one scene and step, so other Build calls leave the scene alone.
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  // The layer is optional: without it BuildReseed gets a null parent pointer.
  const ControlLayer* layer = build.parts.Find<ControlLayer>();
  build.parts.Publish(BuildReseed(build.scene, layer != nullptr ? &layer->object : nullptr));
}

void ProgressModule::ReportState(engine::Engine& engine, nlohmann::json& state) const {
  const ReseedManager* reseed = engine.FindObjectOfType<ReseedManager>();
  if (reseed == nullptr) {
    // The key stays present as null when no manager is found.
    state["reseed"] = nullptr;
    return;
  }
  // Reports the stored amounts without recalculating them; they go out as text.
  state["reseed"] = {{"canReseed", reseed->canReseed},
                     {"stageIngots", reseed->stageIngots.ToString()},
                     {"killsIngots", reseed->killsIngots.ToString()},
                     {"artifactIngots", reseed->artifactIngots.ToString()},
                     {"finalIngots", reseed->finalIngots.ToString()}};
}

}  // namespace game
