/*
 * Keeps a running deadline that each wait moves on by one period, so a late frame shortens the
 * next wait.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

float FramePacer::BeginFrame(double now) {
  const double elapsed = std::max(now - frameStart_, 0.0);
  frameStart_ = now;
  if (now - scheduled_ > period_ || now < scheduled_ - kHiddenFramePeriod) scheduled_ = now;
  return static_cast<float>(std::min(elapsed, static_cast<double>(kLongestFrame)));
}

double FramePacer::WaitBeforeNext(double now, bool visible) {
  scheduled_ += visible ? period_ : std::max(period_, kHiddenFramePeriod);
  return std::max(scheduled_ - now, 0.0);
}

void FramePacer::SetFrameRate(int framesPerSecond) {
  period_ = 1.0 / std::clamp(framesPerSecond, 1, 60);
}

int FramePacer::GameStepsFor(float elapsed) {
  // Rounds to the nearest count: 0.1 s gives 6 steps, 0.25 s gives 15, and 0.004 s rounds to 0,
  // which is lifted to 1.
  return std::max(1, static_cast<int>(std::lround(elapsed / kFramePeriod)));
}

}  // namespace engine::sdl
