#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace engine {

// A signed length of time in ticks of 100 ns, laid out as the established
// binary date format counts it so that stored moments round-trip exactly.
// Arithmetic saturates at Min()/Max() instead of overflowing: a wildly wrong
// device clock must give an absurd duration, never undefined behaviour.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Rounds to the nearest tick; saturates beyond the range; NaN gives zero.
  static TimeSpan FromSeconds(double seconds);
  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan Min() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan Max() { return TimeSpan(INT64_MAX); }

  constexpr int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const;

  // The parts of the span, each truncated toward zero and carrying the sign of
  // the span: 3903 s is Hours 1, Minutes 5, Seconds 3; -3903 s is -1, -5, -3.
  int64_t Days() const;
  int Hours() const;
  int Minutes() const;
  int Seconds() const;

  // "mm:ss" of the Minutes and Seconds parts, two digits each (hours and days
  // are left out: 3903 s gives "05:03"). A negative span gives its magnitude
  // behind a minus sign: -75 s gives "-01:15"; what shows as "00:00" carries no
  // sign. Sub-second ticks are dropped, never rounded up.
  std::string FormatMinutesSeconds() const;

  TimeSpan operator-() const;
  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  int64_t ticks_ = 0;
};

}  // namespace engine
