#pragma once

#include "core/FeatureModule.h"

namespace game {

// The player's statistics: their manager and pop-up in the game scene, the
// settings window's button that opens it, and the `statistics` state.
class StatisticsModule : public FeatureModule {
 public:
  std::string_view name() const override { return "statistics"; }
  // Adds the button when the ui published the settings window.
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
};

}  // namespace game
