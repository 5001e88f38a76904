#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

// How the bot weighs what it could buy with souls: a purchase's value (what
// it adds, as a share of what the player has, per soul) is multiplied by the
// weight of its kind before the best is chosen.
struct Strategy {
  std::string name;
  std::string description;
  double ritualWeight = 1;  // ritual unlocks and levels: income
  double gearWeight = 1;    // gear levels: the hero's strength
};

// The strategies the bot knows; the first is the default.
const std::vector<Strategy>& Strategies();
// The strategy of that name, or nothing.
std::optional<Strategy> FindStrategy(std::string_view name);
// "balanced, rituals, gear", for help texts and messages.
std::string StrategyNames();

}  // namespace autoplay
