#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/GameEvent.h"
#include "core/Stat.h"
#include "platform/Component.h"

namespace game {

class Artifact;

// The game-wide relic stats. Each is a Stat whose percent modifiers are the
// equipped relics' contributions; readers apply 1 + GetFloatValue(), dividing
// costs and times by it and multiplying gains.
class ArtifactStats : public engine::ComponentOf<ArtifactStats> {
 public:
  static constexpr std::string_view kTypeName = "ArtifactStats";
  // The stats that woke last and live; null when there are none.
  // Its storage: every other class goes through Instance().
  static ArtifactStats* instance;

  Stat soulIncrease;
  Stat ingotIncrease;
  Stat ritualUpgradeCostDecrease;
  Stat ritualUnlockCostDecrease;
  Stat ritualTimeReductionDecrease;
  Stat equipmentUpgradeSoulCostDecrease;
  Stat equipmentUpgradeIngotCostDecrease;
  Stat tierUpgradeCostDecrease;

  // The shared relic stats, or null while none are awake.
  static ArtifactStats* Instance();
  // Every stat under its field name, in the order above.
  std::array<std::pair<const char*, const Stat*>, 8> NamedStats() const;

  // Adds `newArtifact`'s contributions and removes `oldArtifact`'s, each
  // field x (level + 1) at the relic's current level (either may be null),
  // then raises GameEvents::artifactUpgraded.
  void OnArtifactChanged(const Artifact* newArtifact, const Artifact* oldArtifact);
  // Percent modifiers of exactly 0 are neither added nor removed.
  void AddModifier(Stat& stat, float number);
  void RemoveModifier(Stat& stat, float number);

  // Becomes the shared stats; hears artifactChanged.
  void Awake() override;
  // Stops listening and gives up the shared place.
  void OnDestroy() override;

 private:
  Subscription changed_;
};

}  // namespace game
