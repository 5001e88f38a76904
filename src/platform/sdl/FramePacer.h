#pragma once

namespace engine::sdl {

// The rhythm of the window's loop: at most 60 frames a second while the
// window shows (or fewer, as the game asks through SetFrameRate), 10 while
// it is hidden or minimised (the game goes on, the core rests). Frames keep
// to a schedule, so that waits rounded to whole milliseconds still average
// out to the rate. Times are seconds on a steady clock.
class FramePacer {
 public:
  static constexpr double kFramePeriod = 1.0 / 60;
  static constexpr double kHiddenFramePeriod = 1.0 / 10;
  // Frame times past this are cut to it: after a stall (a debugger, a
  // suspended laptop) the game resumes instead of leaping ahead.
  static constexpr float kLongestFrame = 0.25f;

  explicit FramePacer(double now) : frameStart_(now), scheduled_(now) {}

  // Starts a frame at `now`; returns the real time since the previous one
  // started (since construction for the first), at most kLongestFrame. A
  // frame more than a period behind its schedule starts a new schedule:
  // after a slow stretch the loop does not race to catch up.
  float BeginFrame(double now);
  // How long to wait from `now` for the next frame's scheduled start, one
  // period after this frame's; 0 when that moment has passed. Moves the
  // schedule on to that start.
  double WaitBeforeNext(double now, bool visible);
  // At most `framesPerSecond` frames a second (1 to 60) while the window
  // shows, from the next wait on.
  void SetFrameRate(int framesPerSecond);
  double period() const { return period_; }

  // How many game frames a frame of `elapsed` real seconds is handed out
  // in: as many as there are 1/60 s in it (at least one), so that the game
  // runs in the same steps at 30 frames a second, or hidden at 10, as at 60.
  static int GameStepsFor(float elapsed);

 private:
  double frameStart_;
  double scheduled_;
  double period_ = kFramePeriod;
};

}  // namespace engine::sdl
