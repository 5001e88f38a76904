#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TimeSpan.h"

namespace engine {

// A moment on the proleptic Gregorian calendar: ticks of 100 ns since
// 0001-01-01T00:00:00, from 0 to kMaxTicks (9999-12-31T23:59:59.9999999), plus
// whether those ticks read a local clock or UTC. The layout follows the
// established binary date format so stored moments match it to the tick.
// Moving past either end saturates there rather than wrapping.
class DateTime {
 public:
  enum class Kind { Local, Utc };

  static constexpr int64_t kMinTicks = 0;
  static constexpr int64_t kMaxTicks = 3155378975999999999;

  // 0001-01-01T00:00:00 local.
  constexpr DateTime() = default;

  // Ticks outside [kMinTicks, kMaxTicks] are clamped into it.
  static DateTime FromTicks(int64_t ticks, Kind kind);
  // Throws std::out_of_range naming the first field outside its range (year
  // 1-9999, month 1-12, day within that month, hour 0-23, minute and second 0-59).
  static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second,
                            Kind kind);
  // Exactly "YYYY-MM-DDTHH:MM:SS" with every field in range; nullopt otherwise
  // (no offset suffix, no fraction, no surrounding spaces).
  static std::optional<DateTime> ParseIso(std::string_view text, Kind kind);
  static constexpr DateTime MinValue(Kind kind) { return DateTime(kMinTicks, kind); }
  static constexpr DateTime MaxValue(Kind kind) { return DateTime(kMaxTicks, kind); }

  static bool IsLeapYear(int year);
  // Days in `month` (1-12) of `year`; 0 for a month outside 1-12.
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr Kind kind() const { return kind_; }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;

  // Rounded to the nearest tick; may be negative.
  DateTime AddSeconds(double seconds) const;

  // The same moment read on the other clock, given the local zone's offset
  // from UTC (local = UTC + offset). A moment already of that kind is returned
  // as it is.
  DateTime ToLocal(TimeSpan utcOffset) const;
  DateTime ToUtc(TimeSpan utcOffset) const;

  // "YYYY-MM-DDTHH:MM:SS"; ticks below a second are dropped.
  std::string ToIso() const;

  friend DateTime operator+(DateTime at, TimeSpan span);
  friend DateTime operator-(DateTime at, TimeSpan span);
  // The kinds are not reconciled: convert first when they differ.
  friend TimeSpan operator-(DateTime later, DateTime earlier);
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

  // Compare the ticks only, like the established format: a local and a UTC
  // moment with equal ticks are equal.
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  constexpr DateTime(int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}

  int64_t ticks_ = 0;
  Kind kind_ = Kind::Local;
};

}  // namespace engine
