#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/DrawCommand.h"

namespace engine::sdl {

// What makes two text commands draw the same pixels at one scale: the key
// of the window's and the browser's caches of laid-out texts. Includes no
// SDL, so that the browser build shares it.
struct TextKey {
  std::string text;
  float fontSize;
  std::uint8_t r, g, b;
  float wrapWidth;  // 0 when the text does not wrap
  float fitWidth;   // the box of a best-fitting text; 0 x 0 for any other
  float fitHeight;
  float minFontSize;
  bool greyed;
  bool bold;
  TextAlignment alignment;
  float scale;

  // The key of `text` drawn at `scale` output pixels a logical unit.
  static TextKey Of(const DrawCommand& text, float scale);

  // By hand: the browser build's C++ library has no <=> for strings.
  auto Tied() const {
    return std::tie(text, fontSize, r, g, b, wrapWidth, fitWidth, fitHeight, minFontSize, greyed,
                    bold, alignment, scale);
  }
  bool operator<(const TextKey& other) const { return Tied() < other.Tied(); }
};

}  // namespace engine::sdl
