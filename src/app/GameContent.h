#pragma once

#include <filesystem>

#include "intro/IntroContent.h"

namespace app {

// Everything authored that the scenes are built from, loaded and checked
// once when the application starts.
struct GameContent {
  game::IntroContent intro;

  // Throws game::ContentError naming the file, entry and field at fault.
  static GameContent Load(const std::filesystem::path& contentDir);
  // Where the content of this build lives.
  static std::filesystem::path DefaultFolder();
};

}  // namespace app
