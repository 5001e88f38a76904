#pragma once

#include "platform/WallClock.h"

namespace engine {

// The device's own clock and time zone. The only place the game touches the
// system time; everything else receives a WallClock.
class SystemClock : public WallClock {
 public:
  // Local time to the tick the system clock gives (usually 1 µs or finer).
  DateTime LocalNow() const override;
  // From the C library's view of the local zone (tm_gmtoff), zero if unknown.
  TimeSpan UtcOffset() const override;
};

}  // namespace engine
