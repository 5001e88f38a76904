#pragma once

#include <optional>
#include <string>
#include <vector>

#include "autoplay/Strategy.h"

namespace autoplay {

// Something souls can buy now, as the bot weighs it.
struct PurchaseOption {
  enum class Kind { RitualUnlock, RitualLevel, GearLevel };
  Kind kind = Kind::RitualLevel;
  int row = 0;            // the ritual or equipment row
  double log10Price = 0;  // log10 of the souls it costs
  // What it adds, as a share of what the player has of that kind (income
  // for rituals, strength for gear): 0.1 adds a tenth.
  double gain = 0;
};

// Chooses what to buy with `log10Souls` souls (log10; -inf for none) and an
// income of `log10Income` souls a second. The best option is the one of
// highest weighted gain per soul; it is bought when affordable. When it is
// not, and saving up for it would take longer than `patienceSeconds`, the
// best affordable option is bought instead. Nothing when the player should
// wait or nothing is on offer.
std::optional<std::size_t> ChoosePurchase(const std::vector<PurchaseOption>& options,
                                          double log10Souls, double log10Income,
                                          const Strategy& strategy, double patienceSeconds);

// How many ritual levels to buy at once, of `amounts` (rising, the first 1),
// for a ritual at `level` whose next single level costs 10^`log10Single`
// souls: the most whose levels cost on average at most `dearer` times the
// single one (a level costs one step more than the one before, so a bulk
// buy is dear at low levels and nearly the same value high up) and whose
// total the souls cover.
int BulkAmount(const std::vector<int>& amounts, double level, double log10Single, double log10Souls,
               double dearer);

// Whether to let the souls gather a few seconds rather than buy one level
// of that ritual now: true when, at `log10Income` souls a second, they cover
// within `waitSeconds` a larger lot of BulkAmount's kind than they cover
// now. A player about to afford ten levels presses x10 once instead of
// tapping a level at a time.
bool WaitForBulk(const std::vector<int>& amounts, double level, double log10Single,
                 double log10Souls, double log10Income, double dearer, double waitSeconds);

// Whether an item whose level adds `candidateGain` of the hero's strength
// and that has `candidatePerma` permanent levels, worn in place of one that
// adds `wornGain` a level and has `wornTemp` temporary and `wornPerma`
// permanent levels, makes the slot stronger by more than a tenth once it is
// back at the same temporary level: permanent levels stay with their item.
bool ReplacementStronger(double candidateGain, double candidatePerma, double wornGain,
                         double wornTemp, double wornPerma);

}  // namespace autoplay
