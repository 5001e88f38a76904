#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "persistence/DoubleTexts.h"

namespace {

using game::DoubleTexts;

std::string Expected(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string Written(DoubleTexts& texts, double value) {
  char room[DoubleTexts::kMaxSize];
  return std::string(room, texts.Write(value, room));
}

TEST(DoubleTexts, WritesTheShortestTextOfEachValue) {
  DoubleTexts texts;
  const double lowest = std::numeric_limits<double>::lowest();
  for (const double value : {0.0, -0.0, 1.0, 2.5, 9.999999999999998, 6.400000095367432, 28800.00150203705,
                             1e-7, 123456789012345680.0, lowest, std::numeric_limits<double>::min(),
                             -std::numeric_limits<double>::denorm_min(), -2.2250738585072014e-308}) {
    EXPECT_EQ(Written(texts, value), Expected(value)) << Expected(value);
    EXPECT_EQ(Written(texts, value), Expected(value)) << "remembered: " << Expected(value);
  }
  EXPECT_EQ(Expected(-2.2250738585072014e-308).size(), DoubleTexts::kMaxSize);
}

// Far more values than slots, met again in another order: every slot is
// taken over many times, and a value must never get the text of the one
// that held its slot before.
TEST(DoubleTexts, AValueThatSharesASlotNeverGetsAnotherOnesText) {
  std::mt19937_64 random(11);
  std::vector<double> values;
  while (values.size() < 20000) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
    values.push_back(static_cast<double>(random() % 1000) / 8);  // the short ones of a save
  }
  DoubleTexts texts;
  for (int round = 0; round < 2; ++round) {
    for (const double value : values) ASSERT_EQ(Written(texts, value), Expected(value));
    std::shuffle(values.begin(), values.end(), random);
  }
}

}  // namespace
