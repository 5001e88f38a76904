/*
 * Builds the key for a text command, with its colour rounded to bytes.
 */
#include "platform/sdl/TextKey.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {
namespace {

std::uint8_t Byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

// Alpha is left out, so a fading text keeps its key. Box fields that do not apply are 0, so
// resizing an unwrapped, unfitted text's rectangle keeps it too.
TextKey TextKey::Of(const DrawCommand& text, float scale) {
  const bool fits = text.bestFit;
  return {text.content,
          text.fontSize,
          Byte(text.color.r),
          Byte(text.color.g),
          Byte(text.color.b),
          text.wrap ? text.rect.width : 0.0f,
          fits ? text.rect.width : 0.0f,
          fits ? text.rect.height : 0.0f,
          fits ? text.minFontSize : 0.0f,
          text.greyed,
          text.bold,
          text.alignment,
          scale};
}

}  // namespace engine::sdl
