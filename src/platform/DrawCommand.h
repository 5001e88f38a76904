#pragma once

#include <string>
#include <vector>

#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Vector.h"

namespace engine {

enum class DrawKind {
  Fill,    // a plain rectangle of the colour
  Sprite,  // `content` is the sprite's content path
  Text,    // `content` is the text, colour markup included
};

// One thing to draw, in logical screen units (540 x 960, y down). The
// colour's alpha is the final opacity, panel groups included. A frame is a
// list of these, drawn in order; two equal lists draw the same picture.
struct DrawCommand {
  DrawKind kind = DrawKind::Fill;
  Rect rect;
  Color color;
  std::string content;
  float rotation = 0;  // degrees, clockwise on the screen, about the centre
  bool flipX = false;
  bool preserveAspect = false;
  // Sprite only: the sprite's shape in the colour alone, its own colours left out.
  bool silhouette = false;
  // Drawn without colour, in greys of the same lightness (a disabled control).
  bool greyed = false;
  // Sprite only: a soft halo of the sprite's shape in the colour alone, the
  // rectangle being the sprite's own (the halo reaches past it).
  bool glow = false;
  // Text only:
  float fontSize = 0;
  TextAlignment alignment = TextAlignment::Center;
  bool bold = false;
  bool wrap = false;
  // Shrinks to fit `rect` down to minFontSize (see Text::bestFit).
  bool bestFit = false;
  float minFontSize = 0;
  // Drawing outside `clip` is cut off, when `clipped`.
  bool clipped = false;
  Rect clip;

  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

// How a disabled control shows: its colours turned to greys of the same
// lightness, a little dimmer, and this much of its opacity.
inline constexpr float kDisabledOpacity = 0.6f;
inline Color Greyed(Color color) {
  const float grey = (0.3f * color.r + 0.59f * color.g + 0.11f * color.b) * 0.85f;
  return {grey, grey, grey, color.a};
}

}  // namespace engine
