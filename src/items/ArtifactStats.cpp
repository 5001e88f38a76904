#include "items/ArtifactStats.h"

#include "core/GameEvents.h"
#include "core/SharedInstance.h"
#include "items/Artifact.h"

namespace game {
namespace {

// The relic fields beside the stats they feed, in the order they are applied.
struct Feed {
  float Artifact::*field;
  Stat ArtifactStats::*stat;
};
// Adding and removing both loop over this one table, so a pair entered here is handled in both
// directions.
constexpr Feed kFeeds[] = {
    {&Artifact::soulGain, &ArtifactStats::soulIncrease},
    {&Artifact::ingotGain, &ArtifactStats::ingotIncrease},
    {&Artifact::ritualUpgradeCost, &ArtifactStats::ritualUpgradeCostDecrease},
    {&Artifact::ritualOpenCost, &ArtifactStats::ritualUnlockCostDecrease},
    {&Artifact::ritualTimeReduction, &ArtifactStats::ritualTimeReductionDecrease},
    {&Artifact::equipmentUpgradeSoulCost, &ArtifactStats::equipmentUpgradeSoulCostDecrease},
    {&Artifact::equipmentUpgradeIngotCost, &ArtifactStats::equipmentUpgradeIngotCostDecrease},
    {&Artifact::tierUpgradeCost, &ArtifactStats::tierUpgradeCostDecrease},
};

// In single precision, so that removal later meets exactly the value added.
// The level is counted on in a float: a level of the most an int holds
// would overflow one, and below 2^24 (all a game reaches) both are exact.
float Contribution(const Artifact& artifact, float Artifact::*field) {
  return artifact.*field * (static_cast<float>(artifact.level) + 1.0f);
}

}  // namespace

ArtifactStats* ArtifactStats::instance = nullptr;

ArtifactStats* ArtifactStats::Instance() {
  return instance;
}

// The pointers lead into this component, so they are good only while it lives.
std::array<std::pair<const char*, const Stat*>, 8> ArtifactStats::NamedStats() const {
  return {{{"soulIncrease", &soulIncrease},
           {"ingotIncrease", &ingotIncrease},
           {"ritualUpgradeCostDecrease", &ritualUpgradeCostDecrease},
           {"ritualUnlockCostDecrease", &ritualUnlockCostDecrease},
           {"ritualTimeReductionDecrease", &ritualTimeReductionDecrease},
           {"equipmentUpgradeSoulCostDecrease", &equipmentUpgradeSoulCostDecrease},
           {"equipmentUpgradeIngotCostDecrease", &equipmentUpgradeIngotCostDecrease},
           {"tierUpgradeCostDecrease", &tierUpgradeCostDecrease}}};
}

void ArtifactStats::OnArtifactChanged(const Artifact* newArtifact, const Artifact* oldArtifact) {
  if (newArtifact != nullptr)
    for (const Feed& feed : kFeeds)
      AddModifier(this->*feed.stat, Contribution(*newArtifact, feed.field));
  if (oldArtifact != nullptr)
    for (const Feed& feed : kFeeds)
      RemoveModifier(this->*feed.stat, Contribution(*oldArtifact, feed.field));
  // Raised last, once the stats hold both changes, and also when both relics are null.
  GameEvents::artifactUpgraded.Raise();
}

void ArtifactStats::AddModifier(Stat& stat, float number) {
  if (number != 0) stat.AddModifier(number);
}

void ArtifactStats::RemoveModifier(Stat& stat, float number) {
  // Mirrors the test in AddModifier: a contribution of 0 was never added, so there is nothing to
  // take out.
  if (number != 0) stat.RemoveModifier(number);
}

void ArtifactStats::Awake() {
  // The newest wins: a scene that replaces another wakes before the old one goes.
  SharedInstance<ArtifactStats>::Claim(instance, *this);
  changed_ =
      GameEvents::artifactChanged.Subscribe([this](Artifact* newArtifact, Artifact* oldArtifact) {
        OnArtifactChanged(newArtifact, oldArtifact);
      });
}

void ArtifactStats::OnDestroy() {
  // The handler captures `this`, so it must not outlive the component.
  changed_.Reset();
  SharedInstance<ArtifactStats>::Release(instance, *this);
}

}  // namespace game
