#pragma once

#include "ads/AdManager.h"
#include "ads/GameSpeedButtonHandler.h"
#include "ads/RewardBreakOverlay.h"
#include "ads/SeedButtonAd.h"
#include "platform/Scene.h"

namespace game {

// What the ads put into the game scene.
struct AdParts {
  GameSpeedButtonHandler& speed;
  SeedButtonAd& seeds;
  AdManager& messages;
  RewardBreakOverlay& rewardBreak;
};

// Authors the rewards in `scene`. Under `controls` (the shell's control
// layer; a root of its own when null): gameSpeedButton, and seedButton,
// which its SeedButtonAd shows and hides. Under the root "ads": the hidden
// offer windows gameSpeedWindow (with gameSpeedWatch and gameSpeedClose) and
// seedRewardWindow (with seedWatch and seedClose), and the AdManager's
// adErrorWindow. Last, the root "rewardBreak" with its hidden overlay
// rewardBreakOverlay and the control rewardBreakClose; authored last so that
// it covers everything authored before it.
AdParts BuildAds(engine::Scene& scene, engine::GameObject* controls);

}  // namespace game
