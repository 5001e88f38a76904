/*
 * Measures frame times and derives waits from a schedule that advances by whole periods.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace engine::sdl {

float FramePacer::BeginFrame(double now) {
  const double elapsed = std::max(now - frameStart_, 0.0);
  frameStart_ = now;
  // A schedule over 0.1 s ahead of `now` restarts too, which bounds the next wait.
  if (now - scheduled_ > kFramePeriod || now < scheduled_ - kHiddenFramePeriod) scheduled_ = now;
  return static_cast<float>(std::min(elapsed, static_cast<double>(kLongestFrame)));
}

double FramePacer::WaitBeforeNext(double now, bool visible) {
  scheduled_ += visible ? kFramePeriod : kHiddenFramePeriod;
  return std::max(scheduled_ - now, 0.0);
}

}  // namespace engine::sdl
