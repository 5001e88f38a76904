#pragma once

#include <optional>

#include "core/FeatureModule.h"
#include "ui/InterfaceShell.h"

namespace game {

// The interface shell: it builds the header, panels, tabs and settings of
// the game scene, publishes the PanelsManager and the header (UI) for the
// features that fill and feed them, the ControlLayer for the features'
// controls and the ScreenParts for the one that reveals them, adds the boost
// indicator, and reports the settings.
class UiModule : public FeatureModule {
 public:
  std::string_view name() const override { return "ui"; }
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
  // Closes the pop-up window on top, if one is open.
  bool GoBack(engine::Engine& engine) override;

 private:
  // Published for the scene being built; lives as long as the scene.
  ScreenParts screen_;
  // Lives as long as the scene it was published for.
  std::optional<SettingsWindowParts> settingsWindow_;
  std::optional<ControlLayer> controls_;
};

}  // namespace game
