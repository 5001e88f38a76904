#pragma once

#include <string>
#include <vector>

#include "achievements/AchievementContent.h"
#include "core/FeatureModule.h"

namespace game {

// Achievements: their content, checked against every id the game raises;
// the manager, the button with its marker and the window over the game
// scene; the `achievements` and `achievementMarker` state.
class AchievementsModule : public FeatureModule {
 public:
  std::string_view name() const override { return "achievements"; }
  void LoadContent(const std::filesystem::path& contentDir) override;
  // Every raised id must name an achievement: one that names none is an
  // error at its source. An achievement whose id nothing raises yet is
  // kept, and reported when a run starts.
  void CheckAchievementSources(const AchievementSources& sources) override;
  void OnLaunch(engine::Engine& engine) override;
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;

  // The achievements whose id no part of the game raises, by entry.
  const std::vector<std::string>& unraised() const { return unraised_; }

 private:
  AchievementContent content_;
  std::vector<std::string> unraised_;
};

}  // namespace game
