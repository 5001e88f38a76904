#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ReferenceMap.h"
#include "rituals/RitualDisplay.h"

namespace game {

// Sits on a ritual row's unlock and purchase buttons, each a direct child
// of its row, the rows being the only children of their parent.
class RitualUpgradeButtonHandler : public engine::ComponentOf<RitualUpgradeButtonHandler> {
 public:
  static constexpr std::string_view kTypeName = "RitualUpgradeButtonHandler";
  // Positions from this one on raise no unlock achievement.
  static constexpr int kUnlockAchievements = 20;

  // The row; when left empty, found on this object or above it at start.
  RitualDisplay* ritualDisplay = nullptr;
  // achievementID[p] is raised when the ritual at position p is unlocked;
  // a position without an id raises nothing.
  std::vector<std::string> achievementID;

  // Unlocks the row's ritual when the souls cover its unlock price: plays
  // the unlock sound through the sound switch, charges the price, hides
  // this button and raises the position's achievement. Level, price and
  // income stay. Otherwise does nothing.
  void UnlockRitual();
  // Buys the current amount of levels through the shared manager when the
  // ritual is unlocked and the souls cover the price; otherwise nothing.
  void AttemptUpgrade();
  // Raises achievementID[index] for positions 0 to 19.
  void CompleteAchievement(int index);

  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(ritualDisplay); }
};

}  // namespace game
