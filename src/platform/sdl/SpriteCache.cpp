/*
 * Loads sprite files into SDL textures and derives white, grey and glow variants from them, with
 * one map for each kind. A variant first goes through Get, which loads the plain texture and logs
 * a failure, and then reads the file again into a surface whose pixels can be changed. The result,
 * null on failure, is stored under the sprite's name, so later requests do not touch the file
 * until Clear empties the maps. Callers get plain pointers; the maps keep ownership.
 */
#include "platform/sdl/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/DrawCommand.h"

namespace engine::sdl {
namespace {

// Three box blurs, each a third of `reach` wide, one after another: close
// to a Gaussian, at a cost that does not grow with the reach.
void SoftenAlpha(std::vector<float>& alpha, int width, int height, int reach) {
  // A reach of 10 gives radius 3, so each box is 7 pixels wide and three rounds spread alpha at
  // most 9 pixels, inside the border GetGlow adds.
  const int radius = std::max(1, reach / 3);
  std::vector<float> pass(alpha.size());
  auto blur = [&](bool across) {
    const int lines = across ? height : width;
    const int length = across ? width : height;
    for (int line = 0; line < lines; ++line) {
      auto at = [&](int i) -> float& {
        const int x = across ? i : line;
        const int y = across ? line : i;
        return alpha[static_cast<std::size_t>(y) * width + x];
      };
      // The sum starts as the window around position 0. Positions outside the line add nothing but
      // still count in the divisor, so alpha fades towards the edges.
      float sum = 0;
      for (int i = -radius; i <= radius; ++i) sum += i >= 0 && i < length ? at(i) : 0;
      for (int i = 0; i < length; ++i) {
        const int x = across ? i : line;
        const int y = across ? line : i;
        // Written to a second buffer because the sliding sum still has to subtract original values
        // that lie behind i.
        pass[static_cast<std::size_t>(y) * width + x] = sum / static_cast<float>(2 * radius + 1);
        // Sliding from i to i + 1 drops one value and takes in another: with radius 3 and i = 5,
        // position 2 leaves and 9 enters.
        const int leaving = i - radius;
        const int entering = i + radius + 1;
        if (leaving >= 0) sum -= at(leaving);
        if (entering < length) sum += at(entering);
      }
    }
    alpha.swap(pass);
  };
  for (int round = 0; round < 3; ++round) {
    blur(true);
    blur(false);
  }
}

}  // namespace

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
  // A null handle is stored too, so a file that failed is neither tried nor warned about again.
  return textures_.emplace(sprite, std::move(texture)).first->second.get();
}

TextureHandle SpriteCache::Recoloured(const std::string& sprite, Log& log,
                                      void (*recolour)(unsigned char* rgba)) {
  // The sprite's own load reports a bad file; its copies stay silent.
  if (Get(sprite, log) == nullptr) return nullptr;
  TextureHandle texture;
  const std::filesystem::path path = contentDir_ / sprite;
  if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
    // RGBA32 puts the bytes in the order R, G, B, A in memory on either endianness, which the
    // recolouring functions index by.
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
      SDL_LockSurface(rgba);
      for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond 4 bytes a pixel.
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
  TextureHandle texture =
      Recoloured(sprite, log, [](unsigned char* pixel) { pixel[0] = pixel[1] = pixel[2] = 255; });
  return silhouettes_.emplace(sprite, std::move(texture)).first->second.get();
}

SDL_Texture* SpriteCache::GetGreyed(const std::string& sprite, Log& log) {
  if (auto found = greyed_.find(sprite); found != greyed_.end()) return found->second.get();
  TextureHandle texture = Recoloured(sprite, log, [](unsigned char* pixel) {
    // One channel of the grey serves for all three; the alpha byte is left as it was.
    const Color grey = Greyed(Color::FromBytes(pixel[0], pixel[1], pixel[2]));
    pixel[0] = pixel[1] = pixel[2] = static_cast<unsigned char>(grey.r * 255);
  });
  return greyed_.emplace(sprite, std::move(texture)).first->second.get();
}

SDL_Texture* SpriteCache::GetGlow(const std::string& sprite, Log& log) {
  if (auto found = glows_.find(sprite); found != glows_.end()) return found->second.get();
  TextureHandle texture;
  const std::filesystem::path path = contentDir_ / sprite;
  SDL_Surface* loaded = Get(sprite, log) != nullptr ? IMG_Load(path.c_str()) : nullptr;
  SDL_Surface* rgba =
      loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (rgba != nullptr) {
    // The border is added on both sides: a sprite 32 pixels wide gets a canvas of 52, with its
    // first column at x = 10.
    const int width = rgba->w + 2 * kGlowReach;
    const int height = rgba->h + 2 * kGlowReach;
    std::vector<float> alpha(static_cast<std::size_t>(width) * height, 0);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x)
        alpha[static_cast<std::size_t>(y + kGlowReach) * width + x + kGlowReach] =
            row[x * 4 + 3] / 255.0f;
    }
    SDL_UnlockSurface(rgba);
    SoftenAlpha(alpha, width, height, kGlowReach);
    if (SDL_Surface* glow =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)) {
      SDL_LockSurface(glow);
      for (int y = 0; y < height; ++y) {
        auto* row = static_cast<Uint8*>(glow->pixels) + y * glow->pitch;
        for (int x = 0; x < width; ++x) {
          // Blurring thins the alpha, so it is raised again: 0.5 becomes 0.8, and anything from
          // 0.625 up is capped at fully opaque.
          const float a = std::min(1.0f, alpha[static_cast<std::size_t>(y) * width + x] * 1.6f);
          row[x * 4] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
          row[x * 4 + 3] = static_cast<Uint8>(std::lround(a * 255));
        }
      }
      SDL_UnlockSurface(glow);
      texture = TextureHandle(SDL_CreateTextureFromSurface(renderer_, glow));
      SDL_FreeSurface(glow);
    }
  }
  // Freed out here so that both surfaces are released even when the glow surface could not be
  // made.
  if (rgba != nullptr) SDL_FreeSurface(rgba);
  if (loaded != nullptr) SDL_FreeSurface(loaded);
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return glows_.emplace(sprite, std::move(texture)).first->second.get();
}

}  // namespace engine::sdl
