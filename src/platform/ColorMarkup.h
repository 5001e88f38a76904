#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Vector.h"

namespace engine {

// A stretch of text drawn in one colour.
struct TextRun {
  std::string text;
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` at its colour tags: "<color=NAME>" or "<color=#RRGGBB>" /
// "<color=#RRGGBBAA>" open a colour, "</color>" closes the innermost one;
// tags nest. Text outside every tag gets `base`. Anything that is not a
// well-formed colour tag (an unknown name, a stray "</color>", an unclosed
// "<") stays in the text as written. Adjacent runs of one colour are merged;
// empty runs are left out.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base);

// A colour given by name (red, green, blue, white, black, yellow, cyan,
// magenta, orange, grey and a few more; any letter case) or as #RRGGBB or
// #RRGGBBAA; nullopt for anything else.
std::optional<Color> ParseMarkupColor(std::string_view value);

}  // namespace engine
