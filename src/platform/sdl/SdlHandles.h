/*
 * Gives SDL objects unique_ptr ownership through one stateless deleter, whose overload is chosen
 * by the pointer's type.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace engine::sdl {

// Owning handles of SDL objects, freed with the matching SDL call.
struct SdlDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  // Destroying a renderer also frees its textures, so texture handles must be released before the
  // handle of their renderer.
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace engine::sdl
