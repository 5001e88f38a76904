#pragma once

#include "core/FeatureModule.h"
#include "rituals/RitualContent.h"

namespace game {

// Rituals: their content, the rows and amount buttons of the shell's
// rituals panel with the ritual manager and the run timers, and the
// `rituals` and `ritualAmount` state.
class RitualsModule : public FeatureModule {
 public:
  std::string_view name() const override { return "rituals"; }
  void LoadContent(const std::filesystem::path& contentDir) override;
  // The unlock achievement of each ritual position.
  void ListAchievementSources(AchievementSources& sources) const override;
  // Needs the PanelsManager published before it; the relic stats are read
  // when the rows are priced.
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;

 private:
  RitualContent content_;
};

}  // namespace game
