#pragma once

#include <memory>
#include <optional>

#include "ads/AdsWindows.h"
#include "core/FeatureModule.h"
#include "platform/AdService.h"

namespace game {

// Rewarded ads and game speed: the speed boost and the seed gift with their
// controls and offer windows, the no-ads message and the reward break's
// overlay in the game scene; the `ads` and `seedButton` state; the `ads`
// command that controls the reward break.
class AdsModule : public FeatureModule {
 public:
  // The desktop's ad service, a reward break of the game's own. Paced by a
  // script, every break ends with its scripted result in the frame after
  // it began (finished unless `ads next` chose another); otherwise the
  // overlay's countdown or close button ends it.
  static std::unique_ptr<engine::AdService> MakeRewardBreak(bool pacedByScript);

  std::string_view name() const override { return "ads"; }
  // Needs the GameManager; authors the overlay, which must lie over
  // everything, so the module comes last.
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;
  // A reward break under way is closed early, as its close button does.
  bool GoBack(engine::Engine& engine) override;
  void AddCommands(RunnerCommands& commands) override;

 private:
  // Lives as long as the scene it was published for.
  std::optional<AdParts> parts_;
};

}  // namespace game
