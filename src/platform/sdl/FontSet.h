#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/sdl/FontLocator.h"

namespace engine::sdl {

// The fonts the texts are drawn with, one open font for each pixel size and
// weight in use. Owns SDL_ttf's start and end.
class FontSet {
 public:
  // The pixel sizes Get opens fonts at.
  static constexpr int kSmallestSize = 1;
  static constexpr int kLargestSize = 512;

  // Starts SDL_ttf and checks that the files open as fonts; nullptr with
  // `error` naming the file when one does not.
  static std::unique_ptr<FontSet> Open(const FontFiles& files, std::string& error);
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;
  ~FontSet();

  // The font at `pixelSize` (clamped to a sane range) in the weight asked
  // for; opened on first use. Null only when the file went away since start.
  TTF_Font* Get(int pixelSize, bool bold);

 private:
  explicit FontSet(FontFiles files) : files_(std::move(files)) {}

  FontFiles files_;
  std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace engine::sdl
