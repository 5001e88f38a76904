#pragma once

#include <memory>

#include "battle/BattleContent.h"
#include "battle/BattleTemplates.h"
#include "core/FeatureModule.h"

namespace game {

// Stages, combatants and combat: the battle's content and templates, the
// battlefield of the game scene (wired to the header and to the gear once
// those are built), the `battle` and `hero` state and the `stage` command.
class BattleModule : public FeatureModule {
 public:
  std::string_view name() const override { return "battle"; }
  void LoadContent(const std::filesystem::path& contentDir) override;
  // The goal of reaching the wave stage.
  void ListAchievementSources(AchievementSources& sources) const override;
  // The shared display templates of the run are made from this content.
  void OnLaunch(engine::Engine& engine) override;
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
  void AddCommands(RunnerCommands& commands) override;

 private:
  BattleContent content_;
  // Made once the content has its place; shared by every launch, since
  // templates belong to no scene.
  std::unique_ptr<BattleTemplates> templates_;
};

}  // namespace game
