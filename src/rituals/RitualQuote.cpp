#include "rituals/RitualQuote.h"

#include <bit>
#include <cstdint>

namespace game {
namespace {

using engine::LargeNumber;

// The bits, not the value: 0 and -0 compare equal but need not work out alike.
bool SameBits(const LargeNumber& a, const LargeNumber& b) {
  return std::bit_cast<std::uint64_t>(a.mantissa()) == std::bit_cast<std::uint64_t>(b.mantissa()) &&
         a.exponent() == b.exponent();
}

bool SameTerms(const RitualQuote::Terms& a, const RitualQuote::Terms& b) {
  return SameBits(a.level, b.level) && SameBits(a.amount, b.amount) &&
         SameBits(a.ritualCost, b.ritualCost) && SameBits(a.incomeIncrease, b.incomeIncrease) &&
         SameBits(a.costFactor, b.costFactor) && SameBits(a.soulFactor, b.soulFactor);
}

}  // namespace

const RitualQuote::Quote& RitualQuote::For(const Terms& terms) {
  if (made_ && SameTerms(terms, terms_)) return quote_;
  made_ = true;
  terms_ = terms;
  quote_ = WorkOut(terms);
  return quote_;
}

RitualQuote::Quote RitualQuote::WorkOut(const Terms& terms) {
  const LargeNumber& n = terms.amount;
  // Level L + 1 costs ritualCost x (L + 1) / u: the next n levels are an
  // arithmetic series, rounded down once on its total.
  const LargeNumber first = terms.ritualCost * (terms.level + 1) / terms.costFactor;
  const LargeNumber step = terms.ritualCost / terms.costFactor;
  return {(n / 2 * (first * 2 + (n - 1) * step)).Floor(),
          terms.incomeIncrease * n * terms.soulFactor};
}

}  // namespace game
