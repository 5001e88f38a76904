/*
 * Checks line breaking, placing and sizing of text with made-up measurements, so the expected
 * results can be worked out by hand without a font. LayOutText gets Measure as a callback and
 * returns lines of coloured pieces with their x positions; PlaceBlock and BestFitSize work on
 * plain sizes and are tested apart from it.
 */
#include <gtest/gtest.h>

#include "platform/sdl/TextLayout.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::TextAlignment;
using engine::TextRun;
using namespace engine::sdl;

constexpr Color kWhite = Color::White();
constexpr Color kRed{1, 0, 0, 1};

// Ten units for every character (code point), so widths are easy to check.
float Measure(std::string_view text) {
  float width = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and add nothing, so the two bytes of "é" count
  // 10, not 20.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) width += 10;
  return width;
}

std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
  std::vector<std::string> texts;
  for (const TextLine& line : lines) {
    std::string text;
    for (const LinePiece& piece : line.pieces) text += piece.text;
    texts.push_back(text);
  }
  return texts;
}

TEST(TextLayout, BreaksLinesAtNewlinesAndBeforeWordsThatDoNotFit) {
  struct Case {
    std::string text;
    float wrap;
    std::vector<std::string> lines;
  };
  // A wrap of 0 sets no limit. Spaces at a line's end are dropped, even in "tail   ", while
  // leading ones stay. A word wider than the wrap is split, but a line keeps at least one
  // character, as "ab" in 5 shows.
  const std::vector<Case> cases = {
      {"hello world", 0, {"hello world"}},
      {"", 0, {""}},
      {"a\n\nb\n", 0, {"a", "", "b", ""}},
      {"aa bb cc", 50, {"aa bb", "cc"}},
      {"aa    bb", 50, {"aa", "bb"}},
      {"abcdefgh", 30, {"abc", "def", "gh"}},
      {"ab abcdefgh", 40, {"ab", "abcd", "efgh"}},
      {"ab", 5, {"a", "b"}},
      {"ééé", 20, {"éé", "é"}},
      {"  indented\nnext", 0, {"  indented", "next"}},
      {"tail   ", 0, {"tail"}},
      {"one two\nthree four", 90, {"one two", "three", "four"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LineTexts(LayOutText({{c.text, kWhite}}, c.wrap, Measure)), c.lines)
        << "'" << c.text << "' in " << c.wrap;
}

TEST(TextLayout, KeepsColoursAndPositionsAcrossRunsAndBreaks) {
  // "grove" fits 50 exactly but spans two runs, so it becomes two pieces, the second at x = 30.
  const std::vector<TextRun> runs = {{"gro", kRed}, {"ve warden", kWhite}};
  const std::vector<TextLine> lines = LayOutText(runs, 50, Measure);
  // Stops the test on a mismatch, since the checks below index up to lines[2].
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].pieces, (std::vector<LinePiece>{{"gro", kRed, 0}, {"ve", kWhite, 30}}));
  EXPECT_FLOAT_EQ(lines[0].width, 50);
  EXPECT_EQ(lines[1].pieces, (std::vector<LinePiece>{{"warde", kWhite, 0}}));
  EXPECT_EQ(lines[2].pieces, (std::vector<LinePiece>{{"n", kWhite, 0}}));
  EXPECT_FLOAT_EQ(lines[2].width, 10);
}

TEST(TextLayout, PlacesABlockByEachOfTheNineAlignments) {
  const Rect area{100, 200, 300, 100};
  struct Case {
    TextAlignment alignment;
    float x;
    float y;
  };
  // The free space is 200 by 80, so centring adds 100 to x and 40 to y, and the far edges add 200
  // and 80.
  const std::vector<Case> cases = {
      {TextAlignment::TopLeft, 100, 200},     {TextAlignment::Top, 200, 200},
      {TextAlignment::TopRight, 300, 200},    {TextAlignment::Left, 100, 240},
      {TextAlignment::Center, 200, 240},      {TextAlignment::Right, 300, 240},
      {TextAlignment::BottomLeft, 100, 280},  {TextAlignment::Bottom, 200, 280},
      {TextAlignment::BottomRight, 300, 280},
  };
  for (const Case& c : cases) {
    const Rect placed = PlaceBlock(area, 100, 20, c.alignment);
    EXPECT_EQ(placed, (Rect{c.x, c.y, 100, 20})) << static_cast<int>(c.alignment);
  }
  // Too wide for its area: centred text overflows on both sides.
  EXPECT_EQ(PlaceBlock(area, 500, 20, TextAlignment::Center), (Rect{0, 240, 500, 20}));
}

TEST(TextLayout, BestFitTakesTheLargestSizeWhoseBlockFitsDownToTheSmallest) {
  // A block of six characters, each 0.6 of the size wide, one line 1.2 high.
  const auto price = [](float size) { return engine::Vector2{6 * 0.6f * size, 1.2f * size}; };
  struct Case {
    float largest;
    float smallest;
    engine::Vector2 box;
    float size;
  };
  // Sizes go down in whole steps from the largest: 50 / 3.6 is about 13.9, yet 13 is expected. An
  // exact fit counts as fitting.
  const std::vector<Case> cases = {
      {17, 10, {80, 30}, 17},   // fits as it is
      {17, 10, {50, 30}, 13},   // 13 x 3.6 = 46.8 fits, 14 x 3.6 = 50.4 does not
      {17, 10, {500, 18}, 15},  // the height decides: 15 x 1.2 = 18
      {17, 10, {20, 30}, 10},   // nothing fits: the smallest
      {17, 12.5f, {20, 30}, 12.5f}, {8, 10, {20, 30}, 8},  // already below the smallest
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(BestFitSize(c.largest, c.smallest, c.box, price), c.size)
        << c.largest << " in " << c.box.x << " x " << c.box.y;
}

}  // namespace
