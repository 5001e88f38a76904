#pragma once

#include "platform/WallClock.h"

namespace app {

// Lends a clock that outlives engines to one engine: the scripted runner's
// fake clock keeps its time across a quit and a new launch.
class ClockView : public engine::WallClock {
 public:
  explicit ClockView(const engine::WallClock& clock) : clock_(clock) {}
  engine::DateTime LocalNow() const override { return clock_.LocalNow(); }
  engine::TimeSpan UtcOffset() const override { return clock_.UtcOffset(); }

 private:
  const engine::WallClock& clock_;
};

}  // namespace app
