#pragma once

#include "core/FeatureModule.h"

namespace game {

// The reseed: its manager, the control and the window over the game
// scene, and the `reseed` state.
class ProgressModule : public FeatureModule {
 public:
  std::string_view name() const override { return "progress"; }
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
};

}  // namespace game
