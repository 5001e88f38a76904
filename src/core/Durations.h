#pragma once

#include <string>

namespace game {

// How every span of time a player reads is written, in the largest unit it
// reaches and the next one down: "7s", "12m 34s", "2h 05m", "5d 00h 00m" (a
// day and more keeps its minutes as well). The last unit shown is rounded to
// the nearest, a half down, so that 2 hours less a few milliseconds read
// "2h 00m" and 2h 30m 30s "2h 30m"; a rounding that reaches the next unit
// moves up to it: 59m 59.6s read "1h 00m".
class Durations {
 public:
  Durations() = delete;

  // `seconds` of real or wall-clock time; a negative or non-finite span reads "0s".
  static std::string Text(double seconds);
};

}  // namespace game
