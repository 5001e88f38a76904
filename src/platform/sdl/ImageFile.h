#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

// The pixels of a picture, row by row from the top, each 0xAARRGGBB.
struct ImagePixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;

  std::uint32_t At(int x, int y) const {
    return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)];
  }
};

// Reads an image file (PNG, JPEG, ...); nullopt with `error` naming the file
// and what is wrong when it cannot. For checking screenshots.
std::optional<ImagePixels> ReadImageFile(const std::filesystem::path& file, std::string& error);

}  // namespace engine::sdl
