/*
 * Puts a message where an ad would have been. LoadRewardedAd fills in the text before it shows the
 * error window and hides the offline one; each pointer is tested on its own, so a null one does
 * not stop the rest.
 */
#include "ads/AdManager.h"

#include "core/SharedInstance.h"
#include "platform/Engine.h"

namespace game {

AdManager* AdManager::instance = nullptr;

AdManager* AdManager::Instance(engine::Engine& engine) {
  return SharedInstance<AdManager>::FindOnFirstUse(instance, engine);
}

void AdManager::LoadRewardedAd(RewardType /*rewardType*/) {
  if (errorText != nullptr) errorText->text = kNoAdsMessage;
  if (errorWindow != nullptr) errorWindow->SetActive(true);
  if (offlineWindow != nullptr) offlineWindow->SetActive(false);
}

void AdManager::OnDestroy() {
  SharedInstance<AdManager>::Release(instance, *this);
}

void AdManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(offlineWindow);
  map.Remap(errorWindow);
  map.Remap(errorText);
}

}  // namespace game
