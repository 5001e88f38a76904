#pragma once

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace engine {

// Where game code learns the time of day. Nothing in the game reads a system
// clock itself, so tests and scripted runs can move time as they please.
class WallClock {
 public:
  virtual ~WallClock() = default;

  // The current local time, of kind Local.
  virtual DateTime LocalNow() const = 0;
  // The local zone's current offset from UTC (local = UTC + offset); changes
  // when the device crosses a zone or daylight saving begins or ends.
  virtual TimeSpan UtcOffset() const = 0;
};

}  // namespace engine
