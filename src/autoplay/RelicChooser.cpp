/*
 * Turns a relic's stats into a single worth, and from lists of such worths picks the relic to wear
 * and the one it displaces.
 */
#include "autoplay/RelicChooser.h"

#include <algorithm>

#include "items/Artifact.h"

namespace autoplay {

double RelicWorth(const game::Artifact& relic, const Strategy& strategy) {
  const double rituals = relic.soulGain + relic.ritualUpgradeCost + relic.ritualTimeReduction +
                         0.25 * relic.ritualOpenCost;
  const double gear =
      relic.equipmentUpgradeSoulCost + relic.equipmentUpgradeIngotCost + relic.ingotGain;
  return (strategy.ritualWeight * rituals + strategy.gearWeight * gear) * (relic.level + 1.0);
}

std::optional<RelicToPutOn> ChooseRelicToPutOn(const std::vector<double>& worn,
                                               const std::vector<double>& waiting, int rows) {
  if (waiting.empty()) return std::nullopt;
  // Among equal worths the first in the inventory is taken.
  const int best =
      static_cast<int>(std::max_element(waiting.begin(), waiting.end()) - waiting.begin());
  if (static_cast<int>(worn.size()) < rows) return RelicToPutOn{best, std::nullopt};
  // Reached when no row is open and nothing is worn; without this return, `least` would index an
  // empty list.
  if (worn.empty()) return std::nullopt;
  const int least = static_cast<int>(std::min_element(worn.begin(), worn.end()) - worn.begin());
  // A tie keeps the worn relic, so equal relics do not keep swapping places.
  if (waiting[best] <= worn[least]) return std::nullopt;
  return RelicToPutOn{best, least};
}

bool SaveForTheNextRelic(std::optional<double> cheapestLevel, bool rowFree, double dearLevel) {
  return rowFree || !cheapestLevel || *cheapestLevel >= dearLevel;
}

}  // namespace autoplay
