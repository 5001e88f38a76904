/*
 * Simulates play at a fixed 60 frames a second: each step moves the fake clock, runs the engine,
 * then lets the bot act on the result. The finished record is written out by a separate call.
 */
#include "autoplay/AutoPlayRun.h"

#include <cmath>
#include <utility>

#include "autoplay/ProgressBar.h"
#include "platform/Engine.h"
#include "platform/FakeClock.h"

namespace autoplay {

AutoPlayRun::AutoPlayRun(Strategy strategy, AutoPlayer::GoBack goBack)
    : bot_(std::move(strategy), record_, std::move(goBack)) {}

void AutoPlayRun::Play(engine::Engine& engine, engine::FakeClock& clock, double seconds,
                       std::ostream& progress, bool quiet) {
  const long long frames = std::llround(seconds * kFramesPerSecond);
  constexpr float kFrame = 1.0f / kFramesPerSecond;
  ProgressBar bar(progress, seconds, quiet);
  for (long long frame = 1; frame <= frames; ++frame) {
    clock.Advance(kFrame);
    engine.Frame(kFrame);
    // Taken from the frame count instead of summed, so rounding does not pile up: frame 90 is 1.5
    // s.
    const double second = static_cast<double>(frame) / kFramesPerSecond;
    bot_.AfterFrame(engine, second);
    if (frame % kFramesPerSecond == 0) bar.Show(second);
  }
  // Covers a length that is not whole seconds: 2.5 s shows 1, 2, then 2.5.
  bar.Show(seconds);
  bar.End();
  record_.Finish();
}

std::optional<std::string> AutoPlayRun::Write(const std::filesystem::path& folder,
                                              double wallSeconds) const {
  return record_.Write(folder, wallSeconds);
}

}  // namespace autoplay
