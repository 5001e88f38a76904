#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

#include "platform/sdl/DrawCommand.h"

namespace engine::sdl {

SDL_Texture* SpriteCache::Get(const std::string& sprite, Log& log) {
  if (auto found = textures_.find(sprite); found != textures_.end()) return found->second.get();
  const std::filesystem::path path = contentDir_ / sprite;
  TextureHandle texture(IMG_LoadTexture(renderer_, path.c_str()));
  if (!texture) {
    log.Warning("the sprite " + path.string() + " cannot be loaded (" + IMG_GetError() +
                "); it shows as a magenta box");
  } else {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  }
  return textures_.emplace(sprite, std::move(texture)).first->second.get();
}

TextureHandle SpriteCache::Recoloured(const std::string& sprite, Log& log,
                                      void (*recolour)(unsigned char* rgba)) {
  // The sprite's own load reports a bad file; its copies stay silent.
  if (Get(sprite, log) == nullptr) return nullptr;
  TextureHandle texture;
  const std::filesystem::path path = contentDir_ / sprite;
  if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
      SDL_LockSurface(rgba);
      for (int y = 0; y < rgba->h; ++y) {
        auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) recolour(row + x * 4);
      }
      SDL_UnlockSurface(rgba);
      texture = TextureHandle(SDL_CreateTextureFromSurface(renderer_, rgba));
      SDL_FreeSurface(rgba);
    }
    SDL_FreeSurface(loaded);
  }
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* SpriteCache::GetSilhouette(const std::string& sprite, Log& log) {
  if (auto found = silhouettes_.find(sprite); found != silhouettes_.end())
    return found->second.get();
  TextureHandle texture = Recoloured(sprite, log, [](unsigned char* pixel) {
    pixel[0] = pixel[1] = pixel[2] = 255;
  });
  return silhouettes_.emplace(sprite, std::move(texture)).first->second.get();
}

SDL_Texture* SpriteCache::GetGreyed(const std::string& sprite, Log& log) {
  if (auto found = greyed_.find(sprite); found != greyed_.end()) return found->second.get();
  TextureHandle texture = Recoloured(sprite, log, [](unsigned char* pixel) {
    const Color grey = Greyed(Color::FromBytes(pixel[0], pixel[1], pixel[2]));
    pixel[0] = pixel[1] = pixel[2] = static_cast<unsigned char>(grey.r * 255);
  });
  return greyed_.emplace(sprite, std::move(texture)).first->second.get();
}

}  // namespace engine::sdl
