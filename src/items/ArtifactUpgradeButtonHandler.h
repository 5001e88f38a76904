#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/ArtifactDisplay.h"
#include "items/Milestone.h"
#include "platform/Component.h"

namespace game {

// Sits on a relic row's upgrade button and sells the row's relic a level
// for seeds.
class ArtifactUpgradeButtonHandler : public engine::ComponentOf<ArtifactUpgradeButtonHandler> {
 public:
  static constexpr std::string_view kTypeName = "ArtifactUpgradeButtonHandler";

  // Each id is raised at every upgrade that leaves the level at its
  // milestone's level or more.
  std::vector<Milestone> milestones;

  // With a relic on the row and seeds to cover its price: charges it, raises
  // the level by one between the two artifactChanged announcements, prices
  // the next level at tier x (price + 10), rewrites the rows, plays the
  // row's sound and raises the milestones. Otherwise does nothing.
  void AttemptUpgradeProgress(ArtifactDisplay& artifactDisplay);
  // Raises every milestone id whose level threshold `level` has reached.
  void CompleteAchievement(int level);
};

}  // namespace game
