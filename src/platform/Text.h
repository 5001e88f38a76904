#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace engine {

enum class TextAlignment {
  TopLeft,
  Top,
  TopRight,
  Left,
  Center,
  Right,
  BottomLeft,
  Bottom,
  BottomRight
};

// A text field. The text keeps its colour markup ("<color=red>..</color>")
// as given; the window renders it. Sizes are logical screen units: the
// window lays a text out (its lines, and its size when it fits itself) in
// those units and only then scales it, so every window size shows the same
// lines. On an object without a RectTransform the text stands in the world,
// centred on its object (a damage number), its size still in screen units.
class Text : public ComponentOf<Text> {
 public:
  static constexpr std::string_view kTypeName = "Text";

  std::string text;
  float fontSize = 28;
  Color color = Color::White();
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = true;
  bool bold = false;
  // Best fit: a text too large for its rectangle is drawn smaller, as large
  // as fits but not below minFontSize; one that fits keeps fontSize.
  bool bestFit = false;
  float minFontSize = 10;
  // A text standing in the world (one without a RectTransform) can carry an
  // outline of this colour, outlineWidth screen units wide all round, so
  // that it reads on any ground; an alpha of 0 draws none. It fades with
  // the text, faster.
  Color outline = Color{0, 0, 0, 0};
  float outlineWidth = 2;
};

}  // namespace engine
