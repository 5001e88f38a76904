/*
 * Checks how amounts become short text in the letter, scientific and engineering styles, and how
 * ErrorHandler holds amounts at or above a lower bound. Tables pin the thresholds and the
 * rounding, and a seeded random test compares the letter style with a plain step-by-step
 * calculation. The chosen style is static state used by each call that names no style, so the test
 * that changes it also checks that the end of a run restores the letters.
 */
#include "core/Notations.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/ErrorHandler.h"
#include "core/RunScope.h"

namespace game {
namespace {

using engine::LargeNumber;

// Makes powers of ten far outside the range of a double, such as 10^1000, which a numeric literal
// could not hold.
LargeNumber Ten(int64_t exponent) {
  return LargeNumber::FromComponents(1, exponent);
}

TEST(NotationsTest, Notation) {
  struct Case {
    LargeNumber x;
    const char* text;
  };
  // Amounts up to and including 1000 are written in full. Above that the exponent drops to a
  // multiple of 3: 12340 is 12.34 x 10^3, so "12.34a". 999999 is 999.999 x 10^3 and rounds to
  // "1000.00a" without moving on to the next letter.
  const Case cases[] = {
      {0, "0"},
      {-5, "-5"},
      {999, "999"},
      {999.6, "1000"},
      {1000, "1000"},
      {1001, "1.00a"},
      {12340, "12.34a"},
      {999999, "1000.00a"},
      {1000000, "1.00b"},
      {1500000, "1.50b"},
      {1.5e15, "1.50e"},
      {9.99e44, "999.00n"},
      {1e45, "1.00e45"},
      {2.5e46, "25.00e45"},
      {1.5e300, "1.50e300"},
      {Ten(999), "1.00e999"},
      {Ten(1000), "10.00e999"},
      {LargeNumber::FromComponents(4.5, 100000), "45.00e99999"},
  };
  for (const Case& c : cases) EXPECT_EQ(Notations::Notation(c.x), c.text) << c.x.ToString();
}

TEST(NotationsTest, SmallNotationDropsTheDecimals) {
  struct Case {
    LargeNumber x;
    const char* text;
  };
  const Case cases[] = {
      {25000, "25a"},    {999, "999"},      {12340, "12a"},
      {999999, "1000a"}, {2.5e46, "25e45"}, {-5, "-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(Notations::SmallNotation(c.x), c.text) << c.x.ToString();
}

TEST(NotationsTest, PrefixesNameEveryThirdPowerOfTen) {
  const std::map<int, std::string>& prefixes = Notations::prefixes();
  ASSERT_EQ(prefixes.size(), 30u);
  EXPECT_EQ(prefixes.at(3), "a");
  EXPECT_EQ(prefixes.at(42), "n");
  EXPECT_EQ(prefixes.at(78), "z");
  EXPECT_EQ(prefixes.at(81), "A");
  EXPECT_EQ(prefixes.at(90), "D");
  for (const auto& [power, letter] : prefixes) {
    EXPECT_EQ(power % 3, 0);
    // Letters are written only below 1e45, so 42 is the last power whose letter appears in an
    // amount; from 45 on, Notation writes the exponent.
    if (power < 45) {
      EXPECT_EQ(Notations::Notation(LargeNumber::FromComponents(1.5, power)), "1.50" + letter);
    }
  }
}

// The notation as the arithmetic steps describe it, all in LargeNumber.
std::string ReferenceNotation(const LargeNumber& x) {
  // Negative amounts leave here too, written in full, whereas Notation shortens them; the
  // comparison below therefore uses positive amounts only.
  if (x <= 1000) return x.ToString("F0");
  // For 1.5e16 the logarithm gives 16 digits, the power becomes 15 and the mantissa 15, which
  // reads "15.00e".
  const LargeNumber digits = LargeNumber(x.Log10()).Floor();
  const LargeNumber power = (digits / 3).Floor() * 3;
  const LargeNumber mantissa = x / LargeNumber::Pow(10, power);
  if (x >= LargeNumber(1e45)) return mantissa.ToString("F2") + "e" + power.ToString();
  return mantissa.ToString("F2") + Notations::prefixes().at(static_cast<int>(power.ToDouble()));
}

TEST(NotationsTest, AgreesWithTheArithmeticStepsEverywhere) {
  // The fixed seed gives the same amounts on each run, so a mismatch can be repeated.
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> mantissa(1, 10);
  // The exponents reach plain amounts, the letters and the written exponents, and go past 308,
  // where a double ends.
  std::uniform_int_distribution<int64_t> exponent(-5, 400);
  for (int i = 0; i < 20000; ++i) {
    // Every few values a mantissa next to 10, where the logarithm rounds up to the next decade.
    const double m = i % 7 == 0 ? 9.999999999999998 : mantissa(random);
    const LargeNumber x = LargeNumber::FromComponents(m, exponent(random));
    ASSERT_EQ(Notations::Notation(x), ReferenceNotation(x)) << x.ToString();
  }
}

TEST(NotationsTest, EachStyleWritesTheSameAmounts) {
  struct Case {
    LargeNumber x;
    const char* letters;
    const char* scientific;
    const char* engineering;
  };
  // The sign is set aside and the size decides the form: -12340 reads like 12340 with a minus in
  // front. In the scientific and engineering styles a mantissa that rounds up moves the exponent
  // on, so 999999 becomes "1.00e6".
  const Case cases[] = {
      {-5, "-5", "-5", "-5"},
      {-1000, "-1000", "-1000", "-1000"},
      {-12340, "-12.34a", "-1.23e4", "-12.34e3"},
      {-3.95e96, "-3.95e96", "-3.95e96", "-3.95e96"},
      {999, "999", "999", "999"},
      {1000, "1000", "1000", "1000"},
      {1001, "1.00a", "1.00e3", "1.00e3"},
      {12340, "12.34a", "1.23e4", "12.34e3"},
      {999999, "1000.00a", "1.00e6", "1.00e6"},  // only letters keep the rounded-up mantissa
      {1500000, "1.50b", "1.50e6", "1.50e6"},
      {1.5e16, "15.00e", "1.50e16", "15.00e15"},
      {9.99e44, "999.00n", "9.99e44", "999.00e42"},
      {2.5e46, "25.00e45", "2.50e46", "25.00e45"},
      {LargeNumber::FromComponents(4.5, 100000), "45.00e99999", "4.50e100000", "45.00e99999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Notations::Notation(c.x, NotationStyle::Letters), c.letters) << c.x.ToString();
    EXPECT_EQ(Notations::Notation(c.x, NotationStyle::Scientific), c.scientific) << c.x.ToString();
    EXPECT_EQ(Notations::Notation(c.x, NotationStyle::Engineering), c.engineering)
        << c.x.ToString();
  }
  EXPECT_EQ(Notations::SmallNotation(25000, NotationStyle::Engineering), "25e3");
  // 96000 is 9.6 x 10^4; without decimals the mantissa rounds to 10, which is written as 1 with
  // the exponent raised to 5.
  EXPECT_EQ(Notations::SmallNotation(96000, NotationStyle::Scientific), "1e5") << "carried";
}

TEST(NotationsTest, TheChosenStyleWritesEveryAmountAndItsNameIsKept) {
  EXPECT_EQ(Notations::style(), NotationStyle::Letters) << "until one is chosen";
  // From here the overloads without a style argument write engineering notation, until the run
  // scope below ends.
  Notations::SetStyle(NotationStyle::Engineering);
  EXPECT_EQ(Notations::Notation(1.5e16), "15.00e15");
  EXPECT_EQ(Notations::SmallNotation(2.5e7), "25e6");
  for (NotationStyle style :
       {NotationStyle::Letters, NotationStyle::Scientific, NotationStyle::Engineering})
    EXPECT_EQ(Notations::StyleNamed(Notations::NameOf(style)), style);
  // A name that belongs to no style gives an empty result instead of falling back to the letters.
  EXPECT_EQ(Notations::StyleNamed("roman"), std::nullopt);
  { RunScope run; }
  EXPECT_EQ(Notations::style(), NotationStyle::Letters) << "the end of a run";
}

// Both limits return the amount unchanged above the bound and the bound itself otherwise, without
// rounding: 0.25 stays 0.25. The cases with 10^1000 would fail if the amount passed through a
// double.
TEST(ErrorHandlerTest, LimitsFromBelow) {
  EXPECT_EQ(ErrorHandler::LimitZero(-3), 0);
  EXPECT_EQ(ErrorHandler::LimitZero(0), 0);
  EXPECT_EQ(ErrorHandler::LimitZero(5), 5);
  EXPECT_EQ(ErrorHandler::LimitZero(-Ten(1000)), 0);
  EXPECT_EQ(ErrorHandler::LimitZero(LargeNumber(0.25)), 0.25);
  EXPECT_EQ(ErrorHandler::LimitZero(Ten(1000)), Ten(1000));
  EXPECT_EQ(ErrorHandler::LimitOne(0.5), 1);
  EXPECT_EQ(ErrorHandler::LimitOne(1.0), 1);
  EXPECT_EQ(ErrorHandler::LimitOne(-7.0), 1);
  EXPECT_EQ(ErrorHandler::LimitOne(2.5), 2.5);
  EXPECT_EQ(ErrorHandler::LimitOne(Ten(-1000)), 1);
  EXPECT_EQ(ErrorHandler::LimitOne(Ten(1000)), Ten(1000));
}

}  // namespace
}  // namespace game
