#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/Log.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

// The sprites' textures, each loaded from its file once and kept.
class SpriteCache {
 public:
  // Sprites are paths relative to `contentDir` (an absolute path is taken as is).
  SpriteCache(SDL_Renderer* renderer, std::filesystem::path contentDir)
      : renderer_(renderer), contentDir_(std::move(contentDir)) {}

  // The texture of `sprite`; null when its file is missing or is no image,
  // which `log` hears of once (a warning naming the path).
  SDL_Texture* Get(const std::string& sprite, Log& log);
  // The sprite's shape in white, its alpha kept, so that a colour mod paints
  // it in one solid colour; null as for Get. Made once per sprite.
  SDL_Texture* GetSilhouette(const std::string& sprite, Log& log);
  // The sprite in greys of its colours' lightness, alpha kept (a disabled
  // control's picture); null as for Get. Made once per sprite.
  SDL_Texture* GetGreyed(const std::string& sprite, Log& log);
  // A soft halo of the sprite's shape: its alpha blurred over kGlowReach
  // pixels of the sprite on each side, in white, on a canvas grown by that
  // much all round (draw it that much larger than the sprite); null as for
  // Get. Made once per sprite.
  static constexpr int kGlowReach = 10;
  SDL_Texture* GetGlow(const std::string& sprite, Log& log);
  // Textures lost with the renderer's device must be loaded again.
  void Clear() {
    textures_.clear();
    silhouettes_.clear();
    greyed_.clear();
    glows_.clear();
  }

 private:
  SDL_Renderer* renderer_;
  std::filesystem::path contentDir_;
  std::map<std::string, TextureHandle, std::less<>> textures_;  // null for a file that failed
  // A copy of the sprite's pixels, each turned by `recolour` (RGBA bytes);
  // null as for Get.
  TextureHandle Recoloured(const std::string& sprite, Log& log,
                           void (*recolour)(unsigned char* rgba));

  std::map<std::string, TextureHandle, std::less<>> silhouettes_;
  std::map<std::string, TextureHandle, std::less<>> greyed_;
  std::map<std::string, TextureHandle, std::less<>> glows_;
};

}  // namespace engine::sdl
