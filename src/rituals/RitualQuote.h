#pragma once

#include "platform/LargeNumber.h"

namespace game {

// The price and income increase of a ritual row's next purchase, kept with
// the terms they were worked out from. A purchase reprices every row but
// changes the level of one only; the other rows' terms are the same to the
// bit, so their last quote is handed out again instead of being worked out
// anew.
class RitualQuote {
 public:
  // What a quote is worked out from.
  struct Terms {
    engine::LargeNumber ritualCost;      // the definition's price factor of a level
    engine::LargeNumber level;           // the row's level now
    engine::LargeNumber incomeIncrease;  // the definition's increase of one level
    engine::LargeNumber amount;          // n, the levels one purchase buys
    engine::LargeNumber costFactor;      // u, which divides level prices
    engine::LargeNumber soulFactor;      // g, which multiplies income
  };
  struct Quote {
    engine::LargeNumber price;     // the next n level prices summed, floored once on the total
    engine::LargeNumber increase;  // what those levels add to a run
  };

  // The quote for `terms`, worked out when they differ in any bit from the
  // last terms asked for.
  const Quote& For(const Terms& terms);
  // The quote for `terms`, always worked out.
  static Quote WorkOut(const Terms& terms);

 private:
  bool made_ = false;
  Terms terms_;
  Quote quote_;
};

}  // namespace game
