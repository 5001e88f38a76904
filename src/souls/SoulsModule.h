#pragma once

#include "core/FeatureModule.h"

namespace game {

// Souls, ingots and the tree. The battlefield builds them into the scene;
// this module reports them: `soulsInFlight`, `tree` and `ingotsOnGround`.
class SoulsModule : public FeatureModule {
 public:
  std::string_view name() const override { return "souls"; }
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
};

}  // namespace game
