#pragma once

namespace engine {

// The engine's clocks. Game time is real frame time scaled by timeScale; a
// time scale of 0 stops it. During a physics step deltaTime is the step.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  // Game seconds since the engine started.
  double time() const { return time_; }
  // Real seconds since the engine started.
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  // Takes effect from the next frame; negative scales count as 0.
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  long frameCount() const { return frameCount_; }

 private:
  friend class Engine;

  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  float timeScale_ = 1;
  long frameCount_ = 0;
};

}  // namespace engine
