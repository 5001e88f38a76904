/*
 * Opens an accelerated renderer first, then asks the OpenGL context behind it for its renderer
 * string. If that names a processor rasteriser, the renderer is dropped and SDL's software one is
 * opened on the same window. A failed accelerated attempt also ends in software, while a driver
 * named in the environment skips the string check.
 */
#include "platform/sdl/RendererChoice.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>

namespace engine::sdl {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without OpenGL's headers

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // The cast matters: tolower is undefined for negative values other than EOF, which a plain char
  // can hold for non-ASCII bytes.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

}  // namespace

bool RendererChoice::NamesSoftwareRasteriser(std::string_view glRenderer) {
  // Mesa's llvmpipe, softpipe and swrast, and what Windows ("GDI Generic")
  // and Apple fall back to without a driver.
  static constexpr std::array<std::string_view, 6> kSoftware = {
      "llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer", "gdi generic"};
  const std::string lowered = Lowered(glRenderer);
  // Only the searched text is lowered, so the table's entries must be lower case. A substring is
  // enough, since drivers add details around the name.
  for (std::string_view name : kSoftware)
    if (lowered.find(name) != std::string::npos) return true;
  return false;
}

std::string RendererChoice::OpenGlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return "";
  // A prefix test, as rfind may only match at position 0: "opengl" and "opengles2" both pass, and
  // other drivers stop here with no GL call made.
  if (std::string_view(info.name).rfind("opengl", 0) != 0) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) return "";
  const unsigned char* name = getString(kGlRenderer);
  return name != nullptr ? std::string(reinterpret_cast<const char*>(name)) : "";
}

RendererHandle RendererChoice::OpenSoftware(SDL_Window* window) {
  // The window's own surface rather than a texture of another renderer:
  // that one would upload and copy the whole picture every frame.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return RendererHandle(
      SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
}

RendererHandle RendererChoice::Open(SDL_Window* window, bool vsync, Log& log) {
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsync ? "1" : "0");
  const auto openAccelerated = [&] {
    return RendererHandle(SDL_CreateRenderer(window, -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                                 (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
  };
  const char* named = std::getenv("SDL_RENDER_DRIVER");
  const bool chosenByName = named != nullptr && *named != '\0';
  // Software asked for by name takes this path so that the framebuffer hint is set for it too.
  if (chosenByName && Lowered(named) == "software") return OpenSoftware(window);
  RendererHandle renderer = openAccelerated();
  if (!renderer) {
    log.Warning(std::string("no accelerated drawing (") + SDL_GetError() +
                "); drawing in software");
    return OpenSoftware(window);
  }
  if (chosenByName || !NamesSoftwareRasteriser(OpenGlRendererName(renderer.get()))) return renderer;
  // SDL allows one renderer per window, so this one must be destroyed before the software one is
  // created, or that creation would fail.
  renderer.reset();
  if (RendererHandle software = OpenSoftware(window)) return software;
  return openAccelerated();  // not expected: OpenGL still draws, if dearly
}

bool RendererChoice::IsSdlSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
         std::string_view(info.name) == "software";
}

}  // namespace engine::sdl
