#pragma once

#include <string>

#include "core/GameEvent.h"
#include "platform/LargeNumber.h"

namespace game {

class Equipment;
class Artifact;

// The events that subsystems announce their changes through. Item payloads
// may be null (an item put on where none was, or taken off).
struct UpgradeCompleteEvent : GameEvent<const engine::LargeNumber&> {};
struct SoulCollectedEvent : GameEvent<> {};
struct EnemyKilledEvent : GameEvent<> {};
struct EquipmentChangeEvent : GameEvent<Equipment* /*newItem*/, Equipment* /*oldItem*/> {};
struct NewEquipmentAcquiredEvent : GameEvent<Equipment*> {};
struct ArtifactChangeEvent : GameEvent<Artifact* /*newArtifact*/, Artifact* /*oldArtifact*/> {};
struct ArtifactUpgradedEvent : GameEvent<> {};
struct LoadEquipmentEvent : GameEvent<Equipment*> {};
struct CanReseedEvent : GameEvent<> {};
struct PerformReseedEvent : GameEvent<> {};
struct AutoUpgradeEvent : GameEvent<> {};
struct ChangeTreeImageEvent : GameEvent<int /*highestStageReached*/> {};
struct AchievementCompleteEvent : GameEvent<const std::string& /*id*/> {};

// The process-wide hub of the thirteen events.
class GameEvents {
 public:
  static UpgradeCompleteEvent upgradeComplete;
  static SoulCollectedEvent soulCollected;
  static EnemyKilledEvent enemyKilled;
  static EquipmentChangeEvent equipmentChanged;
  static NewEquipmentAcquiredEvent newEquipmentAcquired;
  static ArtifactChangeEvent artifactChanged;
  static ArtifactUpgradedEvent artifactUpgraded;
  static LoadEquipmentEvent loadEquipmentEvent;
  static CanReseedEvent canReseedEvent;
  static PerformReseedEvent performReseedEvent;
  static AutoUpgradeEvent autoUpgradeEvent;
  static ChangeTreeImageEvent changeTreeImageEvent;
  static AchievementCompleteEvent achievementCompleteEvent;

  // Drops every listener: the hub as a freshly started process has it.
  static void Reset();
};

}  // namespace game
