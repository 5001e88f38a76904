/*
 * Weighs purchases on log10 amounts and keeps no state between calls. ChoosePurchase scores the
 * options by weighted gain per soul, then settles between the best one, a lesser one within reach,
 * and waiting. BulkAmount sizes a lot of levels; WaitForBulk runs it on the souls held now and on
 * those expected soon, and compares the two answers.
 */
#include "autoplay/PurchaseChooser.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace autoplay {
namespace {

double Weight(const PurchaseOption& option, const Strategy& strategy) {
  return option.kind == PurchaseOption::Kind::GearLevel ? strategy.gearWeight
                                                        : strategy.ritualWeight;
}

// log10 of weighted gain per soul: the larger, the better the buy.
double Value(const PurchaseOption& option, const Strategy& strategy) {
  const double weighted = option.gain * Weight(option, strategy);
  // The logarithm needs a positive argument; minus infinity marks an option that ChoosePurchase
  // skips, as when its gain or its weight is zero.
  if (weighted <= 0) return -std::numeric_limits<double>::infinity();
  return std::log10(weighted) - option.log10Price;
}

bool Affordable(const PurchaseOption& option, double log10Souls) {
  // A hair of tolerance: the game compares the exact amounts.
  return option.log10Price <= log10Souls + 1e-12;
}

}  // namespace

std::optional<std::size_t> ChoosePurchase(const std::vector<PurchaseOption>& options,
                                          double log10Souls, double log10Income,
                                          const Strategy& strategy, double patienceSeconds) {
  std::optional<std::size_t> best;
  std::optional<std::size_t> bestAffordable;
  double bestValue = 0;
  double bestAffordableValue = 0;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const double value = Value(options[i], strategy);
    if (!std::isfinite(value)) continue;
    // The strict comparison keeps the earlier of two equal options.
    if (!best || value > bestValue) {
      best = i;
      bestValue = value;
    }
    if (Affordable(options[i], log10Souls) && (!bestAffordable || value > bestAffordableValue)) {
      bestAffordable = i;
      bestAffordableValue = value;
    }
  }
  if (!best) return std::nullopt;
  if (Affordable(options[*best], log10Souls)) return best;
  // How long saving up would take, at today's income.
  const double price = std::pow(10.0, options[*best].log10Price);
  const double have = std::isfinite(log10Souls) ? std::pow(10.0, log10Souls) : 0;
  const double income = std::isfinite(log10Income) ? std::pow(10.0, log10Income) : 0;
  const double wait =
      income > 0 ? (price - have) / income : std::numeric_limits<double>::infinity();
  // With a price of 1000, 400 in hand and 20 a second, the wait is 30 seconds: a patience of 20
  // falls back to bestAffordable, which may itself be empty, and one of 60 returns nothing.
  if (wait > patienceSeconds) return bestAffordable;
  return std::nullopt;
}

int BulkAmount(const std::vector<int>& amounts, double level, double log10Single, double log10Souls,
               double dearer) {
  int chosen = 1;
  for (const int n : amounts) {
    if (n <= 1) continue;
    // n levels cost the single price times n + n(n - 1) / 2 / (level + 1).
    const double perLevel = 1 + (n - 1) / (2 * (level + 1));
    // Ten levels average 1 + 9 / 2 = 5.5 single prices at level 0 but 1 + 9 / 90 = 1.1 at level
    // 44, so a `dearer` of 1.2 admits them only at the second.
    if (perLevel > dearer) continue;
    const double log10Total = log10Single + std::log10(n * perLevel);
    if (log10Total <= log10Souls + 1e-12) chosen = std::max(chosen, n);
  }
  // Still 1 when the souls do not cover even a single level; the caller checks that price.
  return chosen;
}

bool WaitForBulk(const std::vector<int>& amounts, double level, double log10Single,
                 double log10Souls, double log10Income, double dearer, double waitSeconds) {
  // Adds two amounts known by their logarithms. Taking the larger out keeps the power at most 1,
  // so huge balances do not overflow: 300 held and 200 to come give 2.477 + log10(1 + 0.667) =
  // 2.699, which is 500.
  const double log10Later = log10Income + std::log10(waitSeconds);
  const double high = std::max(log10Souls, log10Later);
  const double low = std::min(log10Souls, log10Later);
  const double log10Soon = high + std::log10(1 + std::pow(10.0, low - high));
  return BulkAmount(amounts, level, log10Single, log10Soon, dearer) >
         BulkAmount(amounts, level, log10Single, log10Souls, dearer);
}

// Against a worn gain of 0.1 with 20 temporary and 4 permanent levels, the bar is 1.1 * 0.1 * 25 =
// 2.75; a candidate of gain 0.12 with 2 permanent levels reaches 0.12 * 23 = 2.76 and passes.
bool ReplacementStronger(double candidateGain, double candidatePerma, double wornGain,
                         double wornTemp, double wornPerma) {
  return candidateGain * (wornTemp + candidatePerma + 1) >
         1.1 * wornGain * (wornTemp + wornPerma + 1);
}

}  // namespace autoplay
