#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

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

}  // namespace engine::sdl
