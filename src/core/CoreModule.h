#pragma once

#include "core/FeatureModule.h"

namespace game {

// The game manager with its balances and game speed. It puts the manager
// into the game scene first, reports the balances and answers `give`, and
// `raise` for the hub's events that carry nothing.
class CoreModule : public FeatureModule {
 public:
  std::string_view name() const override { return "core"; }
  // Publishes the GameManager it makes.
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
  void AddCommands(RunnerCommands& commands) override;
};

}  // namespace game
