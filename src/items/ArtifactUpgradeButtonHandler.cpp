#include "items/ArtifactUpgradeButtonHandler.h"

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
  for (std::size_t k = 0; k < achievementID.size() && k < 10; ++k)
    if (level >= 10 * static_cast<int>(k + 1))
      GameEvents::achievementCompleteEvent.Raise(achievementID[k]);
}

}  // namespace game
