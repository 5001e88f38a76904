#pragma once

#include <SDL.h>

#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

// Picks how a window is drawn. A graphics card's renderer draws best; but
// where OpenGL itself rasterises on the processor (Mesa's llvmpipe under
// Xvfb, a virtual machine, a desktop without drivers), it wakes a pool of
// threads for every flush and the window's kept picture has to be copied
// whole before each present. SDL's own software renderer costs neither:
// it draws straight into the window's surface, which keeps its pixels from
// one frame to the next, so a frame pays only for what it draws again.
class RendererChoice {
 public:
  // A renderer for `window`: vsync asked for when `vsync`. A renderer named
  // in SDL_RENDER_DRIVER is SDL's choice and kept as it is.
  static RendererHandle Open(SDL_Window* window, bool vsync, Log& log);

  // Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that
  // runs on the processor.
  static bool NamesSoftwareRasteriser(std::string_view glRenderer);

  // Whether `renderer` is SDL's software renderer. Drawing into a window,
  // it draws into the window's own surface, which keeps what was drawn
  // until it is drawn over.
  static bool IsSdlSoftware(SDL_Renderer* renderer);

 private:
  // GL_RENDERER of the OpenGL context `renderer` made current, or "" when
  // it draws with something else.
  static std::string OpenGlRendererName(SDL_Renderer* renderer);
  static RendererHandle OpenSoftware(SDL_Window* window);
};

}  // namespace engine::sdl
