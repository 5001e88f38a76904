/*
 * Loads a picture through SDL_image and copies it into a plain vector, with the surfaces freed on
 * every return.
 */
#include "platform/sdl/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/sdl/SdlHandles.h"

namespace engine::sdl {

std::optional<ImagePixels> ReadImageFile(const std::filesystem::path& file, std::string& error) {
  SurfaceHandle loaded(IMG_Load(file.c_str()));
  if (!loaded) {
    error = "the image " + file.string() + " cannot be read: " + IMG_GetError();
    return std::nullopt;
  }
  // Whatever layout the file had, each pixel becomes one 32-bit value with alpha in the top byte,
  // as ImagePixels promises.
  SurfaceHandle argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    error = "the image " + file.string() + " cannot be converted: " + SDL_GetError();
    return std::nullopt;
  }
  ImagePixels pixels;
  pixels.width = argb->w;
  pixels.height = argb->h;
  pixels.argb.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  SDL_LockSurface(argb.get());
  // Copied row by row because a surface row may be padded: `pitch` is its length in bytes and can
  // exceed width * 4.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(
        &pixels.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w)],
        static_cast<const char*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch,
        static_cast<std::size_t>(argb->w) * sizeof(std::uint32_t));
  SDL_UnlockSurface(argb.get());
  return pixels;
}

}  // namespace engine::sdl
