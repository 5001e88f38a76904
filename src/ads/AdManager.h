#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace engine {
class Engine;
}

namespace game {

// The message shown in place of an ad that cannot be had: the reward is
// given all the same.
class AdManager : public engine::ComponentOf<AdManager> {
 public:
  static constexpr std::string_view kTypeName = "AdManager";
  static constexpr const char* kNoAdsMessage =
      "No reward break can be taken\njust now.\nWhat you have earned stays yours.";
  enum class RewardType { OFFLINE = 0, GAMESPEED = 1 };

  // The stored manager, empty until the first Instance call finds it.
  static AdManager* instance;

  engine::GameObject* offlineWindow = nullptr;  // may be null
  engine::GameObject* errorWindow = nullptr;
  engine::Text* errorText = nullptr;  // the error window's message

  // The scene's manager, looked up on the first call and kept until it goes.
  static AdManager* Instance(engine::Engine& engine);

  // Whatever the reward: the error window shows the message, the offline
  // window hides.
  void LoadRewardedAd(RewardType rewardType);

  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
