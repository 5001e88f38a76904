#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "platform/DrawCommand.h"
#include "platform/sdl/ExpiringCache.h"
#include "platform/sdl/TextKey.h"
#include "platform/sdl/TextLayout.h"

namespace engine::web {

// A text laid out for the canvas: its pieces placed in a block of
// `width` x `height` canvas pixels, each piece's top left from the block's.
struct TextBlock {
  struct Piece {
    std::string text;
    Color color;
    float x = 0;
    float y = 0;
  };
  std::vector<Piece> pieces;
  float pixels = 0;  // the font's size
  bool bold = false;
  float width = 0;
  float height = 0;
};

// Lays texts out as the window does (TextLayout: the same line breaks and
// best fit, worked out at one scale whatever the canvas's), measuring with
// the page's fonts, and keeps each layout while it is used.
class CanvasTexts {
 public:
  static constexpr double kKeepSeconds = 3;
  // As the window's text renderer: breaks are found at this many pixels per
  // logical unit, so that every canvas size shows the same lines.
  static constexpr float kLayoutScale = 4;

  // The block of a text command at `scale` canvas pixels per logical unit.
  const TextBlock& Get(const DrawCommand& text, float scale, double now);
  void Evict(double now) { cache_.Evict(now); }
  // Layouts measured with a font that has since arrived must be made again.
  void Clear() { cache_.Clear(); }

 private:
  using Key = sdl::TextKey;
  std::vector<sdl::TextLine> LinesAt(const Key& key, float fontSize, float& lineHeight) const;
  TextBlock Build(const Key& key) const;

  sdl::ExpiringCache<Key, TextBlock> cache_{kKeepSeconds};
};

}  // namespace engine::web
