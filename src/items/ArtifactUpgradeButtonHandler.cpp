#include "items/ArtifactUpgradeButtonHandler.h"

#include <limits>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/ArtifactManager.h"
#include "ui/Settings.h"

namespace game {

void ArtifactUpgradeButtonHandler::AttemptUpgradeProgress(ArtifactDisplay& artifactDisplay) {
  // Held here: the rows rewritten below may let go of the relic.
  const std::shared_ptr<Artifact> a = artifactDisplay.artifact;
  GameManager* manager = GameManager::instance;
  if (a == nullptr || manager == nullptr || manager->playerInfo.seeds < a->upgradeCost) return;
  // A level one higher would not fit the count; a save may bring one this high.
  if (a->level == std::numeric_limits<int>::max()) return;
  manager->playerInfo.seeds -= a->upgradeCost;
  GameEvents::artifactChanged.Raise(nullptr, a.get());
  a->level += 1;
  GameEvents::artifactChanged.Raise(a.get(), nullptr);
  a->upgradeCost = engine::LargeNumber(static_cast<int>(a->tier)) * (a->upgradeCost + 10);
  if (ArtifactManager* artifacts = ArtifactManager::Instance()) artifacts->UpdateArtifactUI();
  if (artifactDisplay.sound != nullptr)
    Settings::PlayEffect(*artifactDisplay.sound, artifactDisplay.sound->clip);
  CompleteAchievement(a->level);
}

void ArtifactUpgradeButtonHandler::CompleteAchievement(int level) {
  for (const Milestone& milestone : milestones)
    if (level >= milestone.level)
      GameEvents::achievementCompleteEvent.Raise(milestone.achievementID);
}

}  // namespace game
