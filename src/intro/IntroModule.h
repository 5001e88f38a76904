#pragma once

#include "core/FeatureModule.h"
#include "intro/IntroContent.h"

namespace game {

// The title, the scene loader and the typed intro: their content, the two
// scenes, and their state (`title`, `intro`, `loader`).
class IntroModule : public FeatureModule {
 public:
  std::string_view name() const override { return "intro"; }
  void LoadContent(const std::filesystem::path& contentDir) override;
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;

 private:
  IntroContent content_;
};

}  // namespace game
