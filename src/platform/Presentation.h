#pragma once

#include <algorithm>

namespace engine {

// How rich the effects are drawn: Reduced sends out fewer particles and
// lets halos change their strength in a few steps rather than every frame.
enum class EffectsLevel { Full, Reduced };

// How the front end is asked to show the game: at most so many frames a
// second, with effects so rich. The game chooses, the front end follows
// from its next frame. Neither changes the game's rules or its time: the
// front end still hands the game all the real time that passed.
class Presentation {
 public:
  static constexpr int kFullFrameRate = 60;

  int frameRateCap() const { return frameRateCap_; }
  // Between 1 and kFullFrameRate.
  void SetFrameRateCap(int framesPerSecond) {
    frameRateCap_ = std::clamp(framesPerSecond, 1, kFullFrameRate);
  }
  EffectsLevel effects() const { return effects_; }
  void SetEffects(EffectsLevel level) { effects_ = level; }

 private:
  int frameRateCap_ = kFullFrameRate;
  EffectsLevel effects_ = EffectsLevel::Full;
};

}  // namespace engine
