#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "platform/LargeNumber.h"

namespace game {

class Equipment;
class Artifact;

// An event of the hub: it enrols itself when it is made, so that Reset
// reaches every event without a list kept by hand.
template <class... Payload>
class HubEvent : public GameEvent<Payload...> {
 public:
  HubEvent() {
    EnrolInHub([this] { this->Clear(); });
  }

 private:
  static void EnrolInHub(std::function<void()> clear);
};

// The events that subsystems announce their changes through. Item payloads
// may be null (an item put on where none was, or taken off).
struct UpgradeCompleteEvent : HubEvent<const engine::LargeNumber&> {};
struct SoulCollectedEvent : HubEvent<> {};
struct EnemyKilledEvent : HubEvent<> {};
struct EquipmentChangeEvent : HubEvent<Equipment* /*newItem*/, Equipment* /*oldItem*/> {};
struct NewEquipmentAcquiredEvent : HubEvent<Equipment*> {};
struct ArtifactChangeEvent : HubEvent<Artifact* /*newArtifact*/, Artifact* /*oldArtifact*/> {};
struct ArtifactUpgradedEvent : HubEvent<> {};
struct LoadEquipmentEvent : HubEvent<Equipment*> {};
struct CanReseedEvent : HubEvent<> {};
struct PerformReseedEvent : HubEvent<> {};
struct AutoUpgradeEvent : HubEvent<> {};
struct ChangeTreeImageEvent : HubEvent<int /*highestStageReached*/> {};
struct AchievementCompleteEvent : HubEvent<const std::string& /*id*/> {};
struct NotationChangedEvent : HubEvent<> {};
struct SoulsEarnedEvent : HubEvent<const engine::LargeNumber&> {};
struct IngotsEarnedEvent : HubEvent<const engine::LargeNumber&> {};
struct SeedsEarnedEvent : HubEvent<const engine::LargeNumber&> {};
struct AchievementCollectedEvent : HubEvent<const std::string& /*id*/> {};
struct OfflineEarningsGrantedEvent
    : HubEvent<double /*secondsAway*/, const engine::LargeNumber& /*souls*/> {};
struct StageLoadedEvent : HubEvent<int /*stageNumber*/> {};

// The process-wide hub of the events. Adding an event is one payload type
// above and one line here.
class GameEvents {
 public:
  static inline UpgradeCompleteEvent upgradeComplete;
  static inline SoulCollectedEvent soulCollected;
  static inline EnemyKilledEvent enemyKilled;
  static inline EquipmentChangeEvent equipmentChanged;
  static inline NewEquipmentAcquiredEvent newEquipmentAcquired;
  static inline ArtifactChangeEvent artifactChanged;
  static inline ArtifactUpgradedEvent artifactUpgraded;
  static inline LoadEquipmentEvent loadEquipmentEvent;
  static inline CanReseedEvent canReseedEvent;
  static inline PerformReseedEvent performReseedEvent;
  static inline AutoUpgradeEvent autoUpgradeEvent;
  static inline ChangeTreeImageEvent changeTreeImageEvent;
  static inline AchievementCompleteEvent achievementCompleteEvent;
  // The player chose another notation (Notations::style): texts that hold
  // amounts are written again.
  static inline NotationChangedEvent notationChanged;
  // Souls, ingots or seeds paid to the player, by whatever earned them (not
  // by the runner's `give`); raised after the balance has grown.
  static inline SoulsEarnedEvent soulsEarned;
  static inline IngotsEarnedEvent ingotsEarned;
  static inline SeedsEarnedEvent seedsEarned;
  // The player collected a completed goal's reward.
  static inline AchievementCollectedEvent achievementCollected;
  // The earnings of an absence were paid: the time away and its souls. The
  // offline window's ad pays the souls again, raised with no time.
  static inline OfflineEarningsGrantedEvent offlineEarningsGranted;
  // The battle began loading a stage; its highest stage is already raised.
  static inline StageLoadedEvent stageLoaded;

  // Drops every listener of every hub event: the hub as a freshly started
  // process has it.
  static void Reset();
  // How many events the hub holds.
  static std::size_t EventCount();

 private:
  template <class...>
  friend class HubEvent;
  static std::vector<std::function<void()>>& Clearers();
};

template <class... Payload>
void HubEvent<Payload...>::EnrolInHub(std::function<void()> clear) {
  GameEvents::Clearers().push_back(std::move(clear));
}

}  // namespace game
