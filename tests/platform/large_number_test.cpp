/*
 * Checks a decimal number type that stores a double mantissa and a 64-bit exponent, and so reaches
 * far beyond the range of double. Nonzero values keep the mantissa's magnitude in [1, 10), and
 * zero is stored as 0 with exponent 0. Many expectations use exact equality, since the type
 * promises exact whole numbers and a lossless return from saved components. The rest cover
 * saturation at the exponent limits, ordering, powers and logarithms, and the text forms that
 * Parse reads back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/LargeNumber.h"

namespace engine {
namespace {

LargeNumber Ten(int64_t exponent) {
  return LargeNumber::FromComponents(1, exponent);
}

// The mantissa may differ by a few units in the last place, but the exponent must match exactly:
// 9.99e2 does not pass for 1e3.
void ExpectComponents(const LargeNumber& x, double mantissa, int64_t exponent) {
  EXPECT_DOUBLE_EQ(x.mantissa(), mantissa) << x.ToString();
  EXPECT_EQ(x.exponent(), exponent) << x.ToString();
}

TEST(LargeNumberTest, FromComponentsNormalises) {
  struct Case {
    double mantissa;
    int64_t exponent;
    double expected_mantissa;
    int64_t expected_exponent;
  };
  // Normalising moves decades between the parts: 12.5e0 becomes 1.25e1 and 0.001e5 becomes 1e2.
  // Zero drops whatever exponent it was given. The last row starts from the smallest subnormal
  // double, where -324 + 400 leaves 76.
  const Case cases[] = {
      {1.5, 21, 1.5, 21},
      {12.5, 0, 1.25, 1},
      {0.001, 5, 1, 2},
      {-0.5, 3, -5, 2},
      {0, 7, 0, 0},
      {9.75, -400, 9.75, -400},
      {250, 1000, 2.5, 1002},
      {1e-300, 10, 1, -290},
      {4.9406564584124654e-324, 400, 4.9406564584124654, 76},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mantissa << "e" << c.exponent);
    ExpectComponents(LargeNumber::FromComponents(c.mantissa, c.exponent), c.expected_mantissa,
                     c.expected_exponent);
  }
}

TEST(LargeNumberTest, ConstructionKeepsNormalisedComponents) {
  ExpectComponents(LargeNumber(), 0, 0);
  ExpectComponents(LargeNumber(115), 1.15, 2);
  ExpectComponents(LargeNumber(-7L), -7, 0);
  ExpectComponents(LargeNumber(0.5f), 5, -1);
  ExpectComponents(LargeNumber(1e300), 1, 300);
  // Lifting this value to a mantissa takes a factor of 1e324, which is more than a double can
  // hold, so it cannot be done in one multiplication.
  ExpectComponents(LargeNumber(std::numeric_limits<double>::denorm_min()), 4.9406564584124654,
                   -324);
  // Restoring saved components gives back the very same value.
  const LargeNumber saved = LargeNumber(2) / 3 * Ten(5000);
  EXPECT_EQ(LargeNumber::FromComponents(saved.mantissa(), saved.exponent()), saved);
}

// Nothing leaves the type as infinity or NaN. NaN and 0/0 become zero, while infinities and
// division of a nonzero value by zero become 1 or -1 at the largest exponent.
TEST(LargeNumberTest, NonFiniteDoublesAndOverflowSaturate) {
  const double infinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(LargeNumber(std::nan("")), LargeNumber());
  ExpectComponents(LargeNumber(infinity), 1, LargeNumber::kMaxExponent);
  ExpectComponents(LargeNumber(-infinity), -1, LargeNumber::kMaxExponent);
  ExpectComponents(LargeNumber(5) / 0, 1, LargeNumber::kMaxExponent);
  ExpectComponents(LargeNumber(-5) / 0, -1, LargeNumber::kMaxExponent);
  EXPECT_EQ(LargeNumber(0) / 0, LargeNumber());
  const LargeNumber largest = Ten(LargeNumber::kMaxExponent);
  EXPECT_EQ((largest * largest).exponent(), LargeNumber::kMaxExponent);
  // Below the smallest exponent a value becomes zero; it does not stop at the limit as it does at
  // the top.
  EXPECT_EQ(Ten(-LargeNumber::kMaxExponent) / 10, LargeNumber());
  // The exponent starts at the edge of int64_t, so it has to be clamped without wrapping round to
  // a negative one.
  EXPECT_EQ(LargeNumber::FromComponents(3, std::numeric_limits<int64_t>::max()).exponent(),
            LargeNumber::kMaxExponent);
}

TEST(LargeNumberTest, WholeNumbersStayExact) {
  EXPECT_EQ(LargeNumber(100) + LargeNumber(15), LargeNumber(115));
  EXPECT_EQ(LargeNumber(115) * 3, LargeNumber(345));
  EXPECT_EQ(LargeNumber(345) / 3, LargeNumber(115));
  // In plain doubles 1.15 * 100 comes out just below 115, and flooring that would give 114. Values
  // this close to a whole number have to be taken as that number.
  EXPECT_EQ(LargeNumber(115).Floor(), 115);
  EXPECT_EQ(LargeNumber(115).ToDouble(), 115.0);
  EXPECT_EQ(LargeNumber(1000) - LargeNumber(885), LargeNumber(115));
  EXPECT_EQ(LargeNumber(115.5) - 0.5, LargeNumber(115));
  EXPECT_EQ(LargeNumber(0.25) + 0.75, LargeNumber(1));

  // A balance built up coin by coin meets a price of the same amount.
  LargeNumber balance;
  // Each addition has to give an exact whole number, or the error would grow over 1150 rounds and
  // the balance would miss the price.
  for (int i = 0; i < 1150; ++i) balance += LargeNumber(0.1) * 10;
  EXPECT_EQ(balance, LargeNumber(1150));
  EXPECT_TRUE(balance >= LargeNumber(1150));
  EXPECT_FALSE(balance - 1 >= LargeNumber(1150));

  // The same over the whole range of exact integers, up to the last decade that is complete.
  std::mt19937_64 random(42);
  // Mantissas from 8 up are about 1.8e-15 apart, which at exponent 15 is more than 1, so
  // neighbouring integers could share one mantissa. Below 8 the gap is about 0.9 and each integer
  // keeps its own.
  const uint64_t limit = 8'000'000'000'000'000;
  for (int i = 0; i < 20000; ++i) {
    // Even rounds draw from the whole range and odd ones from small numbers, which mixes operands
    // of very different size.
    const uint64_t a = random() % (i % 2 == 0 ? limit : 100'000);
    // Since a is below the limit, the divisor is at least 1, and a + b stays below the limit too.
    const uint64_t b = random() % (limit - a);
    // The largest product is just under 9e7 * 8e7 = 7.2e15, still within the exact range.
    const uint64_t c = random() % 90'000'000, d = random() % 80'000'000;
    SCOPED_TRACE(testing::Message() << a << " " << b << " " << c << " " << d);
    ASSERT_EQ(LargeNumber(a).ToDouble(), static_cast<double>(a));
    ASSERT_EQ(LargeNumber(a) + LargeNumber(b), LargeNumber(a + b));
    ASSERT_EQ(LargeNumber(a + b) - LargeNumber(b), LargeNumber(a));
    ASSERT_EQ(LargeNumber(c) * LargeNumber(d), LargeNumber(c * d));
    ASSERT_EQ(LargeNumber(a).Floor(), LargeNumber(a));
  }
}

TEST(LargeNumberTest, ArithmeticBeyondTheDoubleRange) {
  ExpectComponents(Ten(1000) * Ten(1000), 1, 2000);
  ExpectComponents(Ten(1000) / Ten(999), 1, 1);
  ExpectComponents(Ten(1000) + Ten(1000), 2, 1000);
  // 9 + 2 gives a mantissa of 11, which has to carry into the exponent: 1.1e1001.
  ExpectComponents(LargeNumber::FromComponents(9, 1000) + LargeNumber::FromComponents(2, 1000), 1.1,
                   1001);
  ExpectComponents(LargeNumber::FromComponents(3, 1000) - Ten(1000), 2, 1000);
  ExpectComponents(Ten(999) - Ten(1000), -9, 999);
  ExpectComponents(LargeNumber::FromComponents(5, 100000) * LargeNumber::FromComponents(4, 100000),
                   2, 200001);
  // 1 / 4 is 0.25 and the exponents give 100005, so normalising moves one decade: 2.5e100004.
  ExpectComponents(LargeNumber::FromComponents(1, 100000) / LargeNumber::FromComponents(4, -5), 2.5,
                   100004);
  EXPECT_EQ(Ten(1000) - Ten(1000), LargeNumber());
  // More than 17 decades below, an operand does not change the sum.
  EXPECT_EQ(Ten(1000) + 1, Ten(1000));
  EXPECT_EQ(Ten(1000) - Ten(982), Ten(1000));
  // Sixteen decades below still counts: it lowers the result by about one unit in the last place.
  EXPECT_NE(Ten(1000) - Ten(984), Ten(1000));
  // Zero has exponent 0, which is larger than -1000. Keeping just the operand with the larger
  // exponent would lose the other one here.
  EXPECT_EQ(LargeNumber() + Ten(-1000), Ten(-1000));
  EXPECT_EQ(LargeNumber(-3) - LargeNumber(), LargeNumber(-3));
}

TEST(LargeNumberTest, ArithmeticIdentitiesHoldAcrossExponents) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int64_t> exponent(-400, 400);
  for (int i = 0; i < 2000; ++i) {
    const LargeNumber a = LargeNumber::FromComponents(mantissa(random), exponent(random));
    // The sign of b alternates, so the sums below cover both addition and cancellation.
    const LargeNumber b =
        LargeNumber::FromComponents(i % 2 ? mantissa(random) : -mantissa(random), exponent(random));
    SCOPED_TRACE(a.ToString() + " " + b.ToString());
    const LargeNumber quotient = a * b / b;
    ASSERT_EQ(quotient.exponent(), a.exponent());
    ASSERT_NEAR(quotient.mantissa(), a.mantissa(), 1e-14);
    ASSERT_EQ(a + b, b + a);
    ASSERT_EQ(a * b, b * a);
    ASSERT_EQ(a - b, -(b - a));
    ASSERT_EQ(a - a, LargeNumber());
    const LargeNumber sum = a + b;
    const LargeNumber back = sum - b;
    // Close exponents give back a, up to cancellation in the sum; far ones lose the smaller.
    if (a.exponent() >= b.exponent() + 1) {
      ASSERT_EQ(back.exponent(), a.exponent());
      ASSERT_NEAR(back.mantissa(), a.mantissa(), 1e-13);
    }
  }
}

TEST(LargeNumberTest, ComparesByValueAcrossSignsAndExponents) {
  // Strictly ascending, so the order of two indices is the expected order of the values. Among
  // negatives a larger exponent means a smaller number, which is why -1e1000 comes first.
  const std::vector<LargeNumber> ascending = {
      -Ten(1000),
      LargeNumber(-5e20),
      LargeNumber(-3),
      LargeNumber(-2.5),
      LargeNumber(-0.5),
      LargeNumber(),
      LargeNumber(1e-7),
      LargeNumber(0.5),
      LargeNumber(1),
      LargeNumber(115),
      LargeNumber(1e21),
      LargeNumber::FromComponents(2, 1000),
      LargeNumber::FromComponents(3, 1000),
  };
  // Takes each pair in both orders and each value with itself, so the six operators are also
  // checked against one another.
  for (size_t i = 0; i < ascending.size(); ++i) {
    for (size_t j = 0; j < ascending.size(); ++j) {
      const LargeNumber& a = ascending[i];
      const LargeNumber& b = ascending[j];
      SCOPED_TRACE(a.ToString() + " vs " + b.ToString());
      EXPECT_EQ(a < b, i < j);
      EXPECT_EQ(a <= b, i <= j);
      EXPECT_EQ(a > b, i > j);
      EXPECT_EQ(a >= b, i >= j);
      EXPECT_EQ(a == b, i == j);
      EXPECT_EQ(a != b, i != j);
    }
  }
  // Plain numbers convert on either side of the operator.
  EXPECT_TRUE(LargeNumber(115) >= 115);
  EXPECT_TRUE(2 < LargeNumber(2.5));
}

TEST(LargeNumberTest, FloorAndCeiling) {
  struct Case {
    LargeNumber x;
    LargeNumber floor;
    LargeNumber ceiling;
  };
  // Floor goes towards negative infinity and not towards zero, so -2.5 gives -3. Even -1e-1000,
  // which as a double would be 0, has the floor -1. From 1e20 on these values have no fraction
  // left to drop.
  const Case cases[] = {
      {115.7, 115, 116},
      {-2.5, -3, -2},
      {0.3, 0, 1},
      {-0.3, -1, 0},
      {0, 0, 0},
      {7, 7, 7},
      {12345678901234.5, 12345678901234, 12345678901235},
      {1e20, 1e20, 1e20},
      {Ten(1000), Ten(1000), Ten(1000)},
      {-Ten(-1000), -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x.ToString());
    EXPECT_EQ(c.x.Floor(), c.floor);
    EXPECT_EQ(c.x.Ceiling(), c.ceiling);
  }
}

// Equality is exact here, so rounding from a logarithm must not show in these results. (1e200)^3
// has to come out as exponent 200 * 3, and a negative base takes its sign from whether the power
// is odd.
TEST(LargeNumberTest, PowersOfTenAreExact) {
  for (int64_t e : {0, 3, 45, 1000, -5, 100000}) {
    SCOPED_TRACE(e);
    EXPECT_EQ(LargeNumber::Pow(10, LargeNumber(e)), Ten(e));
  }
  EXPECT_EQ(LargeNumber::Pow(Ten(200), 3), Ten(600));
  EXPECT_EQ(LargeNumber::Pow(2, 10), LargeNumber(1024));
  EXPECT_EQ(LargeNumber::Pow(-2, 3), LargeNumber(-8));
  EXPECT_EQ(LargeNumber::Pow(-2, 4), LargeNumber(16));
}

TEST(LargeNumberTest, PowOfGeneralBases) {
  struct Case {
    LargeNumber base;
    LargeNumber power;
    // The expected result is split from this: the floor is the exponent and 10 to the remaining
    // fraction is the mantissa. For 0.5^2000 it is about -602.06, which gives exponent -603 and a
    // mantissa near 8.71.
    double log10;  // of the expected result
  };
  const Case cases[] = {
      {1.07, 100, 100 * std::log10(1.07)},
      {1.07, 5000, 5000 * std::log10(1.07)},
      {0.5, 2000, 2000 * std::log10(0.5)},
      {LargeNumber::FromComponents(3, 500), 2.5, 2.5 * (500 + std::log10(3))},
      {LargeNumber::FromComponents(3, 500), -1, -(500 + std::log10(3))},
      {2, 0.5, std::log10(2) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base.ToString() + "^" + c.power.ToString());
    const LargeNumber result = LargeNumber::Pow(c.base, c.power);
    EXPECT_EQ(result.exponent(), static_cast<int64_t>(std::floor(c.log10)));
    EXPECT_NEAR(result.mantissa(), std::pow(10, c.log10 - std::floor(c.log10)), 1e-11);
  }
  EXPECT_NEAR(LargeNumber::Pow(1.07, 100).ToDouble(), std::pow(1.07, 100), 1e-12);
  EXPECT_EQ(LargeNumber::Pow(Ten(1000), 0), LargeNumber(1));
  EXPECT_EQ(LargeNumber::Pow(0, 2), LargeNumber());
  // A negative power of zero saturates as division by zero does.
  EXPECT_EQ(LargeNumber::Pow(0, -1), Ten(LargeNumber::kMaxExponent));
  // A negative base with a fractional power has no real result, and zero stands for it.
  EXPECT_EQ(LargeNumber::Pow(-8, 0.5), LargeNumber());
}

TEST(LargeNumberTest, Log10) {
  EXPECT_EQ(LargeNumber(1).Log10(), 0);
  EXPECT_EQ(LargeNumber(1000).Log10(), 3);
  EXPECT_EQ(LargeNumber(1e6).Log10(), 6);
  EXPECT_EQ(Ten(1000).Log10(), 1000);
  EXPECT_EQ(Ten(-1000).Log10(), -1000);
  EXPECT_EQ(LargeNumber().Log10(), -std::numeric_limits<double>::infinity());
  // NaN is not equal to itself, so it needs isnan and not a comparison.
  EXPECT_TRUE(std::isnan(LargeNumber(-2).Log10()));
  std::mt19937_64 random(3);
  std::uniform_real_distribution<double> mantissa(1, 10);
  for (int i = 0; i < 100000; ++i) {
    const double m = mantissa(random);
    ASSERT_NEAR(LargeNumber(m).Log10(), std::log10(m), 4e-16) << m;
  }
  // Doubles near 5000 are about 9e-13 apart, so this tolerance allows roughly one step.
  EXPECT_NEAR(LargeNumber::FromComponents(2, 5000).Log10(), 5000 + std::log10(2), 1e-12);
}

TEST(LargeNumberTest, ToDouble) {
  EXPECT_EQ(LargeNumber(1.5e-300).ToDouble(), 1.5e-300);
  EXPECT_EQ(LargeNumber(-1.25e300).ToDouble(), -1.25e300);
  EXPECT_EQ(LargeNumber(0.1).ToDouble(), 0.1);
  EXPECT_EQ(LargeNumber(4.9406564584124654e-324).ToDouble(), 4.9406564584124654e-324);
  // The largest double is about 1.8e308, so 1e309 turns into infinity; at the other end 1e-400
  // turns into 0.
  EXPECT_EQ(Ten(309).ToDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ((-Ten(1000)).ToDouble(), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(Ten(-400).ToDouble(), 0);
  // The snap to whole numbers leaves fractions alone that merely come close.
  EXPECT_EQ(LargeNumber(99636828339880.914).ToDouble(), 99636828339880.914);
}

TEST(LargeNumberTest, GeneralTextForm) {
  struct Case {
    LargeNumber x;
    const char* text;
  };
  // At most 15 significant digits are written, which is why 0.1 + 0.2 reads 0.3. Plain digits run
  // from 0.0001 to below 1e15, and other values get an exponent. It has two digits at 1E-05 and
  // 1.5E-06 but one at 2.5E-7. In the last row rounding carries 9.99... to 10, hence 1E+31.
  const Case cases[] = {
      {0, "0"},
      {115, "115"},
      {0.5, "0.5"},
      {1234.5, "1234.5"},
      {-3.25, "-3.25"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {0.0001, "0.0001"},
      {1e-5, "1E-05"},
      {1.5e-6, "1.5E-06"},
      {0.1 + 0.2, "0.3"},
      {2.0 / 3, "0.666666666666667"},
      {1.5e21, "1.5E+21"},
      {2.5e-7, "2.5E-7"},
      {LargeNumber::FromComponents(1, 1000), "1E+1000"},
      {LargeNumber::FromComponents(-2.5, 100000), "-2.5E+100000"},
      {LargeNumber::FromComponents(9.9999999999999991, 30), "1E+31"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.x.ToString(), c.text);
}

TEST(LargeNumberTest, FixedPointTexts) {
  struct Case {
    LargeNumber x;
    const char* format;
    std::string text;
  };
  // Halves round away from zero: 0.5 gives 1 and -2.5 gives -3. Rounding follows the decimal
  // digits, so 1.005 gives 1.01 although its double lies slightly below. A result of zero loses
  // its minus sign. F alone means two decimals, and 1e1000 is still written out in full, while
  // 2.5e5000 falls back to an exponent.
  const Case cases[] = {
      {999.6, "F0", "1000"},
      {12.345678, "F2", "12.35"},
      {-5, "F0", "-5"},
      {0, "F2", "0.00"},
      {1234.5, "F0", "1235"},
      {0.5, "F0", "1"},
      {-2.5, "F0", "-3"},
      {1.005, "F2", "1.01"},
      {-0.004, "F2", "0.00"},
      {0.07, "F1", "0.1"},
      {123456789.125, "F3", "123456789.125"},
      {12345678901234.5, "F1", "12345678901234.5"},
      {1.5e21, "F0", "1500000000000000000000"},
      {-1.5e21, "F1", "-1500000000000000000000.0"},
      {2.5, "F", "2.50"},
      {2.5, "f1", "2.5"},
      {LargeNumber::FromComponents(1, 1000), "F2", "1" + std::string(1000, '0') + ".00"},
      {LargeNumber::FromComponents(2.5, 5000), "F2", "2.50E+5000"},
      {LargeNumber::FromComponents(9.999, 5000), "F2", "1.00E+5001"},
      {1.5e21, "G", "1.5E+21"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.x.ToString(c.format), c.text) << c.x.ToString() << " " << c.format;
  }
}

TEST(LargeNumberTest, ParseReadsWhatToStringWrites) {
  // None of these has more than 15 significant digits, so the general form loses nothing and exact
  // equality can be asked for.
  const std::vector<LargeNumber> general = {
      0,
      1,
      -1,
      115,
      0.5,
      -3.25,
      1234.5,
      0.0001,
      1e-5,
      1.5e-6,
      0.3,
      123456789012345.0,
      98977710224571.1,
      1e15,
      1.5e20,
      1.5e21,
      2.5e-7,
      -7.25e-100,
      LargeNumber::FromComponents(1, 1000),
      LargeNumber::FromComponents(-2.5, 100000),
      LargeNumber::FromComponents(1.23456789012345, -5000),
  };
  for (const LargeNumber& x : general) {
    const std::optional<LargeNumber> parsed = LargeNumber::Parse(x.ToString());
    // Stops the test on an empty result, since the next line dereferences it.
    ASSERT_TRUE(parsed.has_value()) << x.ToString();
    EXPECT_EQ(*parsed, x) << x.ToString();
  }
  // Fixed point keeps what has at most its decimals.
  const std::vector<LargeNumber> fixed = {
      0, 115, -3.25, 1234.5, 1e15, 1.5e21, LargeNumber::FromComponents(1, 1000)};
  for (const LargeNumber& x : fixed) {
    const std::optional<LargeNumber> parsed = LargeNumber::Parse(x.ToString("F2"));
    ASSERT_TRUE(parsed.has_value()) << x.ToString("F2");
    EXPECT_EQ(*parsed, x) << x.ToString("F2");
  }
}

TEST(LargeNumberTest, ParsePlainTexts) {
  struct Case {
    const char* text;
    LargeNumber value;
  };
  // A digit on one side of the point is enough, and leading zeros are accepted. The value is
  // normalised after reading: 0.000123e-4000 becomes 1.23e-4004.
  const Case cases[] = {
      {"25", 25},
      {"-3.25", -3.25},
      {"+7", 7},
      {".5", 0.5},
      {"5.", 5},
      {"0.00", 0},
      {"-0", 0},
      {"007", 7},
      {"1.5E+21", 1.5e21},
      {"1e1000", LargeNumber::FromComponents(1, 1000)},
      {"12.5e999", LargeNumber::FromComponents(1.25, 1000)},
      {"0.000123e-4000", LargeNumber::FromComponents(1.23, -4004)},
      {"1E-05", 1e-5},
  };
  for (const Case& c : cases) {
    const std::optional<LargeNumber> parsed = LargeNumber::Parse(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.value) << c.text;
  }
  // The whole text has to be a number, so blanks, a second point or an exponent without digits
  // reject it. An exponent too large for 64 bits is refused as well, where arithmetic would
  // saturate.
  for (const char* text : {"", "abc", "1e", "1e+", "e5", ".", "-", "1.2.3", " 5", "5 ", "--1",
                           "1e99999999999999999999", "inf", "nan", "0x10", "1,5"}) {
    EXPECT_FALSE(LargeNumber::Parse(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace engine
