#pragma once

#include "platform/WallClock.h"

namespace engine {

// A clock that moves only when told: for tests and scripted runs.
class FakeClock : public WallClock {
 public:
  // `localNow` of kind Utc is converted with `utcOffset` first.
  FakeClock(DateTime localNow, TimeSpan utcOffset);

  DateTime LocalNow() const override { return now_; }
  TimeSpan UtcOffset() const override { return offset_; }

  // Moves the clock by `seconds` (negative moves it back). Fractions of a tick
  // are carried to the next call, so many small steps add up exactly: sixty
  // steps of 1/60 s make one second to the tick. Non-finite input is ignored.
  void Advance(double seconds);
  // Jumps to `localNow` (of kind Utc: converted with the current offset) and
  // drops any carried fraction.
  void Set(DateTime localNow);
  // Changes the zone offset without moving the local time, as when the user
  // changes the device's zone setting.
  void SetUtcOffset(TimeSpan utcOffset) { offset_ = utcOffset; }

 private:
  DateTime now_;
  TimeSpan offset_;
  // The part of a tick moved but not yet shown, within [-0.5, 0.5].
  double carriedTicks_ = 0.0;
};

}  // namespace engine
