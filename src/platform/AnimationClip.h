#pragma once

#include <string>
#include <vector>

namespace engine {

// A sprite animation: frames (content paths) shown one after another.
struct AnimationClip {
  std::string name;
  std::vector<std::string> frames;
  float frameDuration = 0.1f;  // game seconds a frame shows
  bool loop = false;

  float length() const { return frameDuration * static_cast<float>(frames.size()); }
};

}  // namespace engine
