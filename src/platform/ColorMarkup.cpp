/*
 * Turns text with colour tags into coloured runs in one pass from left to right. ParseColorMarkup
 * stops at each '<', and only when a complete valid tag stands there does it flush the plain text
 * before it through Append and then change its stack of open colours. The top of that stack, or
 * the base colour when it is empty, colours the next stretch. ParseMarkupColor judges the value
 * inside an opening tag, and its nullopt is what leaves a bad tag in the text.
 */
#include "platform/ColorMarkup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

struct NamedColor {
  std::string_view name;
  Color color;
};

// The common web colour names: writers of texts know them already.
constexpr std::array kNamedColors = {
    NamedColor{"aqua", Color::FromBytes(0, 255, 255)},
    NamedColor{"black", Color::FromBytes(0, 0, 0)},
    NamedColor{"blue", Color::FromBytes(0, 0, 255)},
    NamedColor{"brown", Color::FromBytes(165, 42, 42)},
    NamedColor{"cyan", Color::FromBytes(0, 255, 255)},
    NamedColor{"fuchsia", Color::FromBytes(255, 0, 255)},
    NamedColor{"gray", Color::FromBytes(128, 128, 128)},
    NamedColor{"green", Color::FromBytes(0, 128, 0)},
    NamedColor{"grey", Color::FromBytes(128, 128, 128)},
    NamedColor{"lightblue", Color::FromBytes(173, 216, 230)},
    NamedColor{"lime", Color::FromBytes(0, 255, 0)},
    NamedColor{"magenta", Color::FromBytes(255, 0, 255)},
    NamedColor{"maroon", Color::FromBytes(128, 0, 0)},
    NamedColor{"navy", Color::FromBytes(0, 0, 128)},
    NamedColor{"olive", Color::FromBytes(128, 128, 0)},
    NamedColor{"orange", Color::FromBytes(255, 165, 0)},
    NamedColor{"purple", Color::FromBytes(128, 0, 128)},
    NamedColor{"red", Color::FromBytes(255, 0, 0)},
    NamedColor{"silver", Color::FromBytes(192, 192, 192)},
    NamedColor{"teal", Color::FromBytes(0, 128, 128)},
    NamedColor{"white", Color::FromBytes(255, 255, 255)},
    NamedColor{"yellow", Color::FromBytes(255, 255, 0)},
};

// Takes digits of either case from the left: "fF" gives 15 * 16 + 15 = 255. One character that is
// no hex digit voids the whole value.
std::optional<int> HexByte(std::string_view two) {
  int value = 0;
  for (char c : two) {
    value *= 16;
    if (c >= '0' && c <= '9') {
      value += c - '0';
    } else if (c >= 'a' && c <= 'f') {
      value += c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      value += c - 'A' + 10;
    } else {
      return std::nullopt;
    }
  }
  return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().color == color) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), color});
  }
}

}  // namespace

std::optional<Color> ParseMarkupColor(std::string_view value) {
  if (!value.empty() && value.front() == '#') {
    const std::string_view hex = value.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" fills in 255, 128, 0 and
    // leaves the last entry alone.
    std::array<int, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size() / 2; ++i) {
      const std::optional<int> byte = HexByte(hex.substr(i * 2, 2));
      if (!byte) return std::nullopt;
      bytes[i] = *byte;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  for (const NamedColor& named : kNamedColors)
    if (EqualsIgnoringCase(named.name, value)) return named.color;
  return std::nullopt;
}

std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> open;
  auto current = [&] { return open.empty() ? base : open.back(); };
  std::size_t plainFrom = 0;
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::string_view rest = text.substr(at);
    std::size_t tagLength = 0;
    std::optional<Color> opened;
    if (rest.starts_with(kClose) && !open.empty()) {
      tagLength = kClose.size();
    } else if (rest.starts_with(kOpen)) {
      // The value runs to the first '>'. In "<color=<color=red>" it is "<color=red", which names
      // no colour, so the scan moves on by one character and finds the inner tag at 7; the outer
      // "<color=" stays as plain text.
      const std::size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        opened = ParseMarkupColor(rest.substr(kOpen.size(), end - kOpen.size()));
        if (opened) tagLength = end + 1;
      }
    }
    if (tagLength == 0) {
      ++at;
      continue;
    }
    // Must come before the stack changes: the text ahead of a tag still has the colour in force
    // before it.
    Append(runs, text.substr(plainFrom, at - plainFrom), current());
    if (opened) {
      open.push_back(*opened);
    } else {
      open.pop_back();
    }
    // In "a<color=red>b</color>c" the opening tag at 1 is 11 long, so plain text resumes at 12
    // with "b"; the closing tag at 13 is 8 long, and "c" follows at 21.
    at += tagLength;
    plainFrom = at;
  }
  // A colour still open at the end holds for the rest of the text.
  Append(runs, text.substr(plainFrom), current());
  return runs;
}

}  // namespace engine
