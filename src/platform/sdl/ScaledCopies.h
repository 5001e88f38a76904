#pragma once

#include <SDL.h>

#include <tuple>

#include "platform/sdl/ExpiringCache.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

// Pictures scaled once to the size they are drawn at, for SDL's software
// renderer. It clips a scaled copy by working out which part of the
// picture lands inside the clip rectangle in whole pixels of the picture,
// so a copy drawn again within a part of the window samples its picture up
// to a pixel away from the same copy drawn whole, and a window that redraws
// only what changed would show seams. A copy of a picture already at its
// drawn size is clipped exactly.
class ScaledCopies {
 public:
  // Unused copies go after this long; shorter than the text textures are
  // kept, so a copy is gone before the address of its picture can be
  // reused by another.
  static constexpr double kKeepSeconds = 1;

  explicit ScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

  // `picture` scaled to `width` x `height` (as SDL scales it, with the
  // picture's own scale and blend modes), or `picture` itself when it has
  // that size already; null when no copy can be made. The render target
  // and its clip rectangle are as they were; a copy made leaves the
  // picture's colour and alpha modulation at none, since whoever draws
  // sets them for each copy.
  SDL_Texture* At(SDL_Texture* picture, int width, int height, double now);
  void Evict(double now) { copies_.Evict(now); }
  std::size_t size() const { return copies_.size(); }

 private:
  TextureHandle Make(SDL_Texture* picture, int width, int height);

  SDL_Renderer* renderer_;
  ExpiringCache<std::tuple<SDL_Texture*, int, int>, TextureHandle> copies_{kKeepSeconds};
};

}  // namespace engine::sdl
