#pragma once

#include <string>

#include "platform/AdService.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

// The seed gift: a button that shows once its 15-minute wall-clock cooldown
// has run out (after the last tutorial step), an offer window, and the ad
// whose end, whatever its result, pays 100 seeds and starts the cooldown
// again. The cooldown's start is kept in the preference "seedReward", so
// it runs on while the game is closed.
class SeedButtonAd : public engine::ComponentOf<SeedButtonAd>, public engine::AdListener {
 public:
  static constexpr std::string_view kTypeName = "SeedButtonAd";
  static constexpr const char* kRewardKey = "seedReward";
  static constexpr const char* kTutorialKey = "tutorial8";
  static constexpr int kSeeds = 100;

  std::string mySurfacingId = "seedClickReward";
  engine::GameObject* seedRewardWindow = nullptr;
  engine::GameObject* seedRewardObject = nullptr;  // the seed button
  float cooldownTime = 15;                         // minutes
  engine::DateTime lastRefreshTime;
  engine::DateTime currentTime;
  engine::DateTime nextRefreshTime;

  SeedButtonAd() = default;
  // A copy listens for itself once it wakes.
  SeedButtonAd(const SeedButtonAd& other)
      : ComponentOf(other),
        mySurfacingId(other.mySurfacingId),
        seedRewardWindow(other.seedRewardWindow),
        seedRewardObject(other.seedRewardObject),
        cooldownTime(other.cooldownTime),
        lastRefreshTime(other.lastRefreshTime),
        currentTime(other.currentTime),
        nextRefreshTime(other.nextRefreshTime) {}

  // Opens the offer window.
  void SeedRewardButtonClicked();
  // Shows the ad when the service is ready for it; otherwise nothing happens.
  void ShowSeedRewardAd();

  // Any result of this button's placement pays the seeds and restarts the
  // cooldown from now; other placements are not its own.
  void OnAdFinished(const std::string& placement, engine::AdResult result) override;

  // Listens to the ad service and reads when the cooldown ends: 15 minutes
  // after the last gift, or after now when there was none (a value that is
  // not a stored moment is reported and counts as none).
  void Awake() override;
  // The button shows exactly while the cooldown is over and the tutorial done.
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::TimeSpan Cooldown() const;

  bool listening_ = false;
};

}  // namespace game
