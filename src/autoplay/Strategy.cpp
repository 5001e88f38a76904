/*
 * Holds the fixed table of purchase weights and looks strategies up by exact, case-sensitive name.
 */
#include "autoplay/Strategy.h"

namespace autoplay {

const std::vector<Strategy>& Strategies() {
  // The two numbers are the ritual and gear weights, in field order. The small ones stay above
  // zero because ChoosePurchase skips options of no weight.
  static const std::vector<Strategy> strategies{
      {"balanced", "buys whatever adds the most income or strength per soul", 1, 1},
      {"rituals", "rituals first: gear only while no ritual is within reach", 1, 1e-9},
      {"gear", "gear first: rituals only when they are far the better buy", 0.001, 1},
  };
  return strategies;
}

std::optional<Strategy> FindStrategy(std::string_view name) {
  for (const Strategy& strategy : Strategies())
    if (strategy.name == name) return strategy;
  return std::nullopt;
}

std::string StrategyNames() {
  std::string names;
  for (const Strategy& strategy : Strategies()) {
    if (!names.empty()) names += ", ";
    names += strategy.name;
  }
  return names;
}

}  // namespace autoplay
