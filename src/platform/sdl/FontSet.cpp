/*
 * Opens fonts through SDL_ttf on demand and keeps them until the set is destroyed. Open tries each
 * file once at a small size, so a bad file is reported at the start and not at the first text.
 */
#include "platform/sdl/FontSet.h"

#include <algorithm>

namespace engine::sdl {
namespace {

constexpr int kProbeSize = 16;

}  // namespace

std::unique_ptr<FontSet> FontSet::Open(const FontFiles& files, std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("the font library does not start: ") + TTF_GetError();
    return nullptr;
  }
  // Made before the probes, so that a failed probe's return runs the destructor and with it
  // TTF_Quit.
  std::unique_ptr<FontSet> set(new FontSet(files));
  for (const auto& path : {files.regular, files.bold}) {
    if (path.empty()) continue;
    TTF_Font* probe = TTF_OpenFont(path.c_str(), kProbeSize);
    if (probe == nullptr) {
      error = "the font " + path.string() + " cannot be opened: " + TTF_GetError();
      return nullptr;
    }
    TTF_CloseFont(probe);
  }
  return set;
}

FontSet::~FontSet() {
  for (auto& [key, font] : open_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* FontSet::Get(int pixelSize, bool bold) {
  const int size = std::clamp(pixelSize, kSmallestSize, kLargestSize);
  const auto key = std::make_pair(size, bold);
  if (auto found = open_.find(key); found != open_.end()) return found->second;
  const bool ownBoldFile = bold && !files_.bold.empty();
  TTF_Font* font = TTF_OpenFont((ownBoldFile ? files_.bold : files_.regular).c_str(), size);
  if (font != nullptr && bold && !ownBoldFile) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // A failed open is stored as null too, so the same size and weight are not tried again.
  open_.emplace(key, font);
  return font;
}

}  // namespace engine::sdl
