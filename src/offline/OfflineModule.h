#pragma once

#include "core/FeatureModule.h"

namespace game {

// Offline earnings: the offline manager and its window in the game scene,
// started by the save manager once a save is loaded, and the `offline`
// state.
class OfflineModule : public FeatureModule {
 public:
  std::string_view name() const override { return "offline"; }
  // Needs the RitualManager published before it.
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
};

}  // namespace game
