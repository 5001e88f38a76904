/*
 * Checks how a Stat combines its base with two lists of modifiers. The argument type picks the
 * list: a LargeNumber is a flat amount and a float is a percentage, so the types in these calls
 * matter. GetValue adds the flats to the base and then multiplies by one plus each percentage in
 * turn.
 */
#include "core/Stat.h"

#include <gtest/gtest.h>

namespace {

using engine::LargeNumber;
using game::Stat;

TEST(Stat, FlatModifiersSumBeforePercentsCompound) {
  Stat stat;
  stat.baseValue = 100;
  EXPECT_EQ(stat.GetValue(), LargeNumber(100));
  EXPECT_EQ(stat.GetFloatValue(), 100.0f);

  stat.AddModifier(LargeNumber(20));
  stat.AddModifier(LargeNumber(30));
  stat.AddModifier(0.1f);
  stat.AddModifier(0.2f);
  // The factors are formed as floats and then widened, because 1.1f differs slightly from 1.1 and
  // the tolerance is 1e-9.
  const double expected = 150.0 * static_cast<double>(1.1f) * static_cast<double>(1.2f);
  EXPECT_NEAR(stat.GetValue().ToDouble(), expected, 1e-9);
  EXPECT_NEAR(stat.GetValue().ToDouble(), 198.0, 1e-4);
}

TEST(Stat, FloatValueIgnoresFlatsAndSumsPercentsInSinglePrecision) {
  Stat stat;
  stat.AddModifier(0.05f);
  stat.AddModifier(0.1f);
  stat.AddModifier(LargeNumber(1000));
  // With a base of 0 the result is just the percentages added up; the flat 1000 leaves no trace.
  EXPECT_EQ(stat.GetFloatValue(), 0.05f + 0.1f);
}

TEST(Stat, ZerosAreIgnoredAndRemovalIsByValueOneAtATime) {
  Stat stat;
  stat.AddModifier(LargeNumber(0));
  stat.AddModifier(0.0f);
  EXPECT_TRUE(stat.flatModifiers.empty());
  EXPECT_TRUE(stat.percentModifiers.empty());

  // A value built by arithmetic is removed by the same arithmetic.
  const LargeNumber scaled = LargeNumber(7) * LargeNumber(1.5);
  stat.AddModifier(scaled);
  stat.AddModifier(scaled);
  stat.AddModifier(LargeNumber(3));
  // Two equal entries are present, and one call takes away one of them.
  stat.RemoveModifier(LargeNumber(7) * LargeNumber(1.5));
  EXPECT_EQ(stat.flatModifiers, (std::vector<LargeNumber>{scaled, LargeNumber(3)}));

  stat.RemoveModifier(LargeNumber(99));
  stat.RemoveModifier(LargeNumber(0));
  stat.RemoveModifier(0.5f);
  EXPECT_EQ(stat.flatModifiers.size(), 2u);

  stat.AddModifier(0.25f);
  stat.RemoveModifier(0.25f);
  EXPECT_TRUE(stat.percentModifiers.empty());
}

TEST(Stat, RemovingEverythingLeavesTheBase) {
  Stat stat;
  stat.baseValue = 42;
  stat.AddModifier(LargeNumber(8));
  stat.AddModifier(0.5f);
  stat.RemoveAllModifiers();
  EXPECT_EQ(stat.GetValue(), LargeNumber(42));
  EXPECT_EQ(stat.GetFloatValue(), 42.0f);
}

}  // namespace
