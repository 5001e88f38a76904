#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AnimationClip.h"

namespace game {

// The authored part of the title screen and the intro.
struct IntroContent {
  // Opacity per second lost by the title's top and bottom overlays.
  float topFadeSpeed = 0.5f;
  float bottomFade = 1.0f;
  // The intro's messages, typed one after another.
  std::vector<std::string> messages;
  // The seed at rest, and its two animations (awakening, then sprouting).
  std::string seedSprite;
  std::vector<engine::AnimationClip> seedClips;
  std::string particleSprite;

  // Reads content/intro/intro.json under `contentDir`; throws ContentError.
  static IntroContent Load(const std::filesystem::path& contentDir);
};

}  // namespace game
