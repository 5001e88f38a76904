#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::sdl {

// The font files the window's texts are drawn with. Without a bold file,
// bold texts are emboldened from the regular one.
struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;
};

// The fonts to use: `chosen` when not empty (for both weights); else DejaVu
// Sans and DejaVu Sans Bold from where Debian's fonts-dejavu-core puts them,
// or where fontconfig (fc-match) finds them. nullopt, with `error` naming
// every path tried, when no readable file is found. Whether a file really
// is a font shows only when it is opened.
std::optional<FontFiles> LocateFonts(const std::string& chosen, std::string& error);

}  // namespace engine::sdl
