/*
 * Checks that a RitualQuote object follows a change in any one of its terms. The same object
 * serves a base set of terms and then sets that differ from it in one term each, and its answers
 * must agree with WorkOut, which computes from the terms alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "rituals/RitualQuote.h"

namespace {

using engine::LargeNumber;
using game::RitualQuote;

TEST(RitualQuoteTest, AQuoteIsWorkedOutAgainWhenAnyOfItsTermsChanged) {
  const RitualQuote::Terms base{.ritualCost = 10,
                                .level = 4,
                                .incomeIncrease = 2,
                                .amount = 3,
                                .costFactor = 1,
                                .soulFactor = 1};
  RitualQuote quote;
  EXPECT_EQ(quote.For(base).price, LargeNumber(180)) << "levels 5, 6 and 7";
  EXPECT_EQ(quote.For(base).increase, LargeNumber(6));

  using Change = std::function<void(RitualQuote::Terms&)>;
  const std::pair<const char*, Change> changes[] = {
      {"price factor", [](RitualQuote::Terms& t) { t.ritualCost = 20; }},
      {"level", [](RitualQuote::Terms& t) { t.level = 5; }},
      {"increase of a level", [](RitualQuote::Terms& t) { t.incomeIncrease = 3; }},
      {"amount", [](RitualQuote::Terms& t) { t.amount = 10; }},
      {"cost factor", [](RitualQuote::Terms& t) { t.costFactor = 1.5f; }},
      {"soul factor", [](RitualQuote::Terms& t) { t.soulFactor = 1.2f; }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    RitualQuote::Terms terms = base;
    change(terms);
    const RitualQuote::Quote fresh = RitualQuote::WorkOut(terms);
    // The change must move the price or the increase, or an outdated answer would pass unseen.
    ASSERT_FALSE(fresh.price == LargeNumber(180) && fresh.increase == LargeNumber(6));
    // Asks for the base first, so the next call meets exactly one changed term.
    quote.For(base);
    EXPECT_EQ(quote.For(terms).price, fresh.price);
    EXPECT_EQ(quote.For(terms).increase, fresh.increase);
  }
}

}  // namespace
