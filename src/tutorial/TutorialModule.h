#pragma once

#include <memory>

#include "core/FeatureModule.h"
#include "tutorial/TutorialContent.h"
#include "tutorial/TutorialMarkers.h"

namespace game {

// The tutorial: its content (the steps' sentences and pictures), the seven
// steps with their manager in the game scene, built after every other
// feature, the `tutorial` state and the `finishTutorial` command.
class TutorialModule : public FeatureModule {
 public:
  std::string_view name() const override { return "tutorial"; }
  // Checks the enemy, the item and the relics it names against the
  // battle's and the items' content too.
  void LoadContent(const std::filesystem::path& contentDir) override;
  // Needs what every other module published before it: the shell's
  // ScreenParts and PanelsManager, the RitualManager, the ItemParts, the
  // ShopParts, the BattleManager and its BattleTemplates, the GameManager
  // with the items' database, the ReseedManager, the AchievementManager and
  // the AdParts.
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
  void AddCommands(RunnerCommands& commands) override;

 private:
  TutorialContent content_;
  std::unique_ptr<TutorialMarkers> markers_;
};

}  // namespace game
