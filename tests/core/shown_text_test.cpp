/*
 * Checks a cache for a field's text, which calls its maker again only when the source amount or
 * the notation changes, yet still repairs a field that something else has overwritten.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RunScope.h"
#include "core/ShownText.h"

namespace game {
namespace {

using engine::LargeNumber;

// A field's text, with a count of how often it was made.
struct Field {
  engine::Text text;
  ShownText<LargeNumber> shown;
  int made = 0;

  void Show(const LargeNumber& amount) {
    shown.Show(&text, amount, [&] {
      ++made;
      std::string text = "Lv.";
      return text += Notations::Notation(amount);
    });
  }
};

TEST(ShownTextTest, MadeAgainOnlyWhenItsSourceOrTheNotationChanges) {
  // The end of this scope restores the default notation, which the test changes below.
  RunScope run;
  Field field;
  field.Show(1.5e16);
  EXPECT_EQ(field.text.text, "Lv.15.00e");
  field.Show(1.5e16);
  EXPECT_EQ(field.made, 1) << "the same amount";

  Notations::SetStyle(NotationStyle::Engineering);
  field.Show(1.5e16);
  EXPECT_EQ(field.text.text, "Lv.15.00e15") << "a new notation";
  EXPECT_EQ(field.made, 2);

  field.Show(2);
  EXPECT_EQ(field.text.text, "Lv.2");
  field.Show(2.0000000001);
  EXPECT_EQ(field.text.text, "Lv.2");
  // The makings are 1.5e16 in letters, the same in engineering, 2 and 2.0000000001: the source is
  // compared, not the text.
  EXPECT_EQ(field.made, 4) << "an amount that reads the same is still another amount";
}

TEST(ShownTextTest, AFieldWrittenOverIsWrittenAgainWithoutMakingTheText) {
  RunScope run;
  Field field;
  field.Show(7);
  field.text.text = "someone else's";
  field.Show(7);
  EXPECT_EQ(field.text.text, "Lv.7");
  EXPECT_EQ(field.made, 1);

  int made = 0;
  field.shown.Show(nullptr, 8, [&] { return std::to_string(++made); });
  EXPECT_EQ(made, 0) << "nothing is made for a missing field";
  // The call with 8 had no field and left the cache alone, so 7 is still the known source and the
  // maker of "x" is not used.
  EXPECT_EQ(field.shown.Of(7, [] { return std::string("x"); }), "Lv.7")
      << "the text of the last source is kept";
}

}  // namespace
}  // namespace game
