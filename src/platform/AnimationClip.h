#pragma once

#include <string>
#include <vector>

namespace engine {

// A sprite animation: frames (content paths) shown one after another, and
// events: named moments within the clip that an Animator announces to its
// object's components (Component::OnAnimationEvent) as playback crosses
// them, once per pass. An event at 0 fires as the clip starts (and, when it
// loops, as each pass starts); one at length() as each pass ends; events
// outside 0..length() never fire.
struct AnimationClip {
  struct Event {
    float time = 0;        // game seconds from the clip's start, at speed 1
    std::string function;  // the name handed to OnAnimationEvent
  };

  std::string name;
  std::vector<std::string> frames;
  float frameDuration = 0.1f;  // game seconds a frame shows
  bool loop = false;
  // The braces let clip lists written without events build without warnings.
  std::vector<Event> events{};

  float length() const { return frameDuration * static_cast<float>(frames.size()); }
};

}  // namespace engine
