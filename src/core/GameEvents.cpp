#include "core/GameEvents.h"

namespace game {

UpgradeCompleteEvent GameEvents::upgradeComplete;
SoulCollectedEvent GameEvents::soulCollected;
EnemyKilledEvent GameEvents::enemyKilled;
EquipmentChangeEvent GameEvents::equipmentChanged;
NewEquipmentAcquiredEvent GameEvents::newEquipmentAcquired;
ArtifactChangeEvent GameEvents::artifactChanged;
ArtifactUpgradedEvent GameEvents::artifactUpgraded;
LoadEquipmentEvent GameEvents::loadEquipmentEvent;
CanReseedEvent GameEvents::canReseedEvent;
PerformReseedEvent GameEvents::performReseedEvent;
AutoUpgradeEvent GameEvents::autoUpgradeEvent;
ChangeTreeImageEvent GameEvents::changeTreeImageEvent;
AchievementCompleteEvent GameEvents::achievementCompleteEvent;

void GameEvents::Reset() {
  upgradeComplete.Clear();
  soulCollected.Clear();
  enemyKilled.Clear();
  equipmentChanged.Clear();
  newEquipmentAcquired.Clear();
  artifactChanged.Clear();
  artifactUpgraded.Clear();
  loadEquipmentEvent.Clear();
  canReseedEvent.Clear();
  performReseedEvent.Clear();
  autoUpgradeEvent.Clear();
  changeTreeImageEvent.Clear();
  achievementCompleteEvent.Clear();
}

}  // namespace game
