/*
 * Draws a picture once into a target texture of the wanted size and caches it by picture pointer,
 * width and height. A null result is cached like any other, so it is returned again for as long as
 * that key stays in use.
 */
#include "platform/sdl/ScaledCopies.h"

namespace engine::sdl {

SDL_Texture* ScaledCopies::At(SDL_Texture* picture, int width, int height, double now) {
  int pictureWidth = 0;
  int pictureHeight = 0;
  if (SDL_QueryTexture(picture, nullptr, nullptr, &pictureWidth, &pictureHeight) != 0)
    return nullptr;
  if (pictureWidth == width && pictureHeight == height) return picture;
  return copies_.Get({picture, width, height}, now, [&] { return Make(picture, width, height); })
      .get();
}

TextureHandle ScaledCopies::Make(SDL_Texture* picture, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  TextureHandle copy(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height));
  if (!copy) return nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(picture, &blend);
  SDL_Rect clip{};
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);

  // The picture's pixels as they are, alpha and all, scaled onto nothing.
  SDL_SetRenderTarget(renderer_, copy.get());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Without blending the pixels are stored unchanged: white at alpha 128 stays white. Blended onto
  // transparent black it would become grey 128, and drawing the copy would then apply the alpha a
  // second time.
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture, 255);
  SDL_RenderCopy(renderer_, picture, nullptr, nullptr);

  SDL_SetTextureBlendMode(picture, blend);
  SDL_SetTextureBlendMode(copy.get(), blend);
  SDL_SetRenderTarget(renderer_, target);
  // Comes after the target is restored, because the clip rectangle is set on whichever target is
  // current.
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return copy;
}

}  // namespace engine::sdl
