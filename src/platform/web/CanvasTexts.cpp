/*
 * Turns a text command into pieces placed on the canvas and keeps the result in a cache keyed by
 * the text and the scale. Build works in two passes: size and line breaks are found in logical
 * units through LinesAt, then every piece is measured again at the size drawn to give it its
 * place. All measuring goes through the page, so a block depends on the fonts loaded when it was
 * built.
 */
#include "platform/web/CanvasTexts.h"

#include <algorithm>
#include <cmath>

#include "platform/ColorMarkup.h"
#include "platform/web/PageBridge.h"

namespace engine::web {

const TextBlock& CanvasTexts::Get(const DrawCommand& text, float scale, double now) {
  const Key key = Key::Of(text, scale);
  return cache_.Get(key, now, [&] { return Build(key); });
}

std::vector<sdl::TextLine> CanvasTexts::LinesAt(const Key& key, float fontSize,
                                                float& lineHeight) const {
  // Zeroed before the early return, so a size of zero or less reports no height as well as no
  // lines.
  lineHeight = 0;
  if (fontSize <= 0) return {};
  const float pixels = std::round(fontSize * kLayoutScale);
  // Taken from the rounded size, so dividing by it brings measures back to logical units: size
  // 10.1 is measured at 40 pixels, about 3.96 per unit.
  const float perUnit = pixels / fontSize;
  lineHeight = page::LineHeight(pixels, key.bold) / perUnit;
  std::vector<TextRun> runs = ParseColorMarkup(key.text, Color::FromBytes(key.r, key.g, key.b));
  if (key.greyed)
    for (TextRun& run : runs) run.color = Greyed(run.color);
  return sdl::LayOutText(runs, key.wrapWidth, [&](std::string_view piece) {
    return page::MeasureText(std::string(piece), pixels, key.bold) / perUnit;
  });
}

TextBlock CanvasTexts::Build(const Key& key) const {
  float fontSize = key.fontSize;
  float lineHeight = 0;
  if (key.fitWidth > 0 || key.fitHeight > 0) {
    fontSize = sdl::BestFitSize(
        key.fontSize, key.minFontSize, {key.fitWidth, key.fitHeight}, [&](float size) {
          const auto lines = LinesAt(key, size, lineHeight);
          float widest = 0;
          for (const auto& line : lines) widest = std::max(widest, line.width);
          return Vector2{widest, lineHeight * static_cast<float>(lines.size())};
        });
  }
  // Laid out again at the chosen size, since lineHeight still holds the value of the last size
  // tried.
  const std::vector<sdl::TextLine> lines = LinesAt(key, fontSize, lineHeight);
  TextBlock block;
  block.pixels = std::round(fontSize * key.scale);
  block.bold = key.bold;
  if (block.pixels <= 0 || lines.empty()) return block;
  // The lines stay as the layout broke them; their pieces are spaced as the
  // font spaces them at the size drawn.
  const float skip = page::LineHeight(block.pixels, key.bold);
  // The widths of all lines come first: alignment needs the widest one before any piece is placed.
  std::vector<float> widths;
  for (const sdl::TextLine& line : lines) {
    float width = 0;
    for (const sdl::LinePiece& piece : line.pieces)
      width += page::MeasureText(piece.text, block.pixels, key.bold);
    widths.push_back(width);
    block.width = std::max(block.width, width);
  }
  block.height = skip * static_cast<float>(lines.size());
  const float share = sdl::HorizontalShare(key.alignment);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // With a share of 0.5, a 120 pixel line in a 200 pixel block starts at 40. Only the line's
    // start is rounded; later pieces follow at their measured advance.
    float x = std::round((block.width - widths[i]) * share);
    for (const sdl::LinePiece& piece : lines[i].pieces) {
      block.pieces.push_back({piece.text, piece.color, x, skip * static_cast<float>(i)});
      x += page::MeasureText(piece.text, block.pixels, key.bold);
    }
  }
  return block;
}

}  // namespace engine::web
