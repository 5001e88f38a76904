/*
 * Checks how text with colour tags is cut into runs of one colour, and which colour names and hex
 * forms are understood. Anything that is not a complete, known colour tag must survive as plain
 * text.
 */
#include <gtest/gtest.h>

#include "platform/ColorMarkup.h"

namespace {

using engine::Color;
using engine::ParseColorMarkup;
using engine::ParseMarkupColor;
using engine::TextRun;

// Grey with an alpha of 0.8 matches none of the tag colours, so a run given the wrong colour shows
// up.
constexpr Color kBase{0.5f, 0.5f, 0.5f, 0.8f};
constexpr Color kRed = Color::FromBytes(255, 0, 0);
constexpr Color kCyan = Color::FromBytes(0, 255, 255);
constexpr Color kCoral = Color::FromBytes(255, 127, 80);

TEST(ColorMarkup, SplitsTextIntoColouredRuns) {
  struct Case {
    std::string text;
    std::vector<TextRun> runs;
  };
  // A closing tag returns to the enclosing colour, not to the base, as the nested red and cyan
  // case shows. An unclosed tag lasts to the end, neighbouring runs of equal colour join ("ab"),
  // and empty text gives no runs at all.
  const std::vector<Case> cases = {
      {"plain words", {{"plain words", kBase}}},
      {"", {}},
      {"a<color=red>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
      {"<color=#FF7F50>+25</color> souls", {{"+25", kCoral}, {" souls", kBase}}},
      {"<color=red>r<color=#00FFFF>c</color>r</color>!",
       {{"r", kRed}, {"c", kCyan}, {"r", kRed}, {"!", kBase}}},
      {"<color=RED>loud</color>", {{"loud", kRed}}},
      {"<color=red>to the end", {{"to the end", kRed}}},
      {"<color=red>a</color><color=red>b</color>", {{"ab", kRed}}},
      {"line\n<color=red>two</color>", {{"line\n", kBase}, {"two", kRed}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseColorMarkup(c.text, kBase), c.runs) << c.text;
}

TEST(ColorMarkup, KeepsWhatIsNotAColourTagAsText) {
  const std::vector<std::string> texts = {
      "<b>bold</b>",     "<color=purplish>x</color>", "a </color> b", "1 < 2 and <color=red",
      "<color=#12345>x", "<color=#GG0000>x",          "<color=>x",
  };
  for (const std::string& text : texts) {
    // The whole text must come back as one run, so a rejected tag may not split it either.
    const std::vector<TextRun> runs = ParseColorMarkup(text, kBase);
    ASSERT_EQ(runs.size(), 1u) << text;
    EXPECT_EQ(runs[0], (TextRun{text, kBase}));
  }
  EXPECT_EQ(ParseColorMarkup("<i><color=red>x</color></i>", kBase),
            (std::vector<TextRun>{{"<i>", kBase}, {"x", kRed}, {"</i>", kBase}}));
}

TEST(ColorMarkup, KnowsTheCommonNamesAndHexForms) {
  for (const char* name : {"red", "green", "blue", "white", "black", "yellow", "cyan", "magenta",
                           "orange", "grey", "gray"})
    EXPECT_TRUE(ParseMarkupColor(name).has_value()) << name;
  EXPECT_EQ(ParseMarkupColor("yellow"), Color::FromBytes(255, 255, 0));
  EXPECT_EQ(ParseMarkupColor("#00ffff"), kCyan);
  // Eight digits put alpha last: 80 in hex is 128.
  EXPECT_EQ(ParseMarkupColor("#FF000080"), Color::FromBytes(255, 0, 0, 128));
  EXPECT_FALSE(ParseMarkupColor("reddish"));
  EXPECT_FALSE(ParseMarkupColor("#FF00"));
}

}  // namespace
