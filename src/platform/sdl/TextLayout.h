#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ColorMarkup.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace engine::sdl {

// A piece of a laid-out line, `x` units from the line's start.
struct LinePiece {
  std::string text;
  Color color;
  float x = 0;
  friend bool operator==(const LinePiece&, const LinePiece&) = default;
};

struct TextLine {
  std::vector<LinePiece> pieces;
  float width = 0;
};

// The width of a string in the font being laid out, in the caller's units.
using MeasureText = std::function<float(std::string_view)>;

// Lays `runs` out in lines: a new line at every "\n"; when `wrapWidth` > 0
// also before a word that would pass it (the spaces at such a break are
// dropped), and a word longer than a whole line is broken between
// characters. Spaces at the end of a line are dropped too, so that aligned
// lines sit where they look. Always at least one line.
std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, float wrapWidth,
                                 const MeasureText& measure);

// The font size a best-fitting text takes: the largest from `largest` down
// to `smallest`, in steps of one unit (the last step lands on `smallest`),
// at which the block `blockAt(size)` (its width and height) fits within
// `box`; `smallest` when none does, and `largest` when it is no larger than
// `smallest`.
float BestFitSize(float largest, float smallest, Vector2 box,
                  const std::function<Vector2(float)>& blockAt);

// Where along the free room an alignment puts things: 0 (left or top), 0.5
// (centre) or 1 (right or bottom).
float HorizontalShare(TextAlignment alignment);
float VerticalShare(TextAlignment alignment);

// The rectangle a block of `width` x `height` takes inside `area` when
// aligned by `alignment`; a block larger than the area overflows it evenly
// on the sides the alignment leaves open.
Rect PlaceBlock(const Rect& area, float width, float height, TextAlignment alignment);

}  // namespace engine::sdl
