#include "platform/TimeSpan.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace engine {

namespace {

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
  return sum;
}

int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN;
  return difference;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return Zero();
  const double ticks = std::nearbyint(seconds * static_cast<double>(kTicksPerSecond));
  // 2^63 is exactly representable; anything at or past it would not fit.
  if (ticks >= 9223372036854775808.0) return Max();
  if (ticks <= -9223372036854775808.0) return Min();
  return TimeSpan(static_cast<int64_t>(ticks));
}

double TimeSpan::TotalSeconds() const {
  // Whole seconds and the remainder apart, so large spans keep their fraction.
  return static_cast<double>(ticks_ / kTicksPerSecond) +
         static_cast<double>(ticks_ % kTicksPerSecond) / static_cast<double>(kTicksPerSecond);
}

int64_t TimeSpan::Days() const {
  return ticks_ / kTicksPerDay;
}
int TimeSpan::Hours() const {
  return static_cast<int>(ticks_ / kTicksPerHour % 24);
}
int TimeSpan::Minutes() const {
  return static_cast<int>(ticks_ / kTicksPerMinute % 60);
}
int TimeSpan::Seconds() const {
  return static_cast<int>(ticks_ / kTicksPerSecond % 60);
}

std::string TimeSpan::FormatMinutesSeconds() const {
  // The parts are at most 59 in magnitude, so taking their absolute values is
  // safe even for Min(), whose own negation would overflow.
  const int minutes = std::abs(Minutes());
  const int seconds = std::abs(Seconds());
  const bool negative = ticks_ < 0 && (minutes != 0 || seconds != 0);
  // Put together by hand in place and made a string once: the countdowns
  // show one every frame, and a printf, or a string grown a character at a
  // time, cost more than the rest of their update.
  char text[6];
  std::size_t length = 0;
  if (negative) text[length++] = '-';
  text[length++] = static_cast<char>('0' + minutes / 10);
  text[length++] = static_cast<char>('0' + minutes % 10);
  text[length++] = ':';
  text[length++] = static_cast<char>('0' + seconds / 10);
  text[length++] = static_cast<char>('0' + seconds % 10);
  return std::string(text, length);
}

TimeSpan TimeSpan::operator-() const {
  return TimeSpan(SaturatingSub(0, ticks_));
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
  return TimeSpan(SaturatingAdd(a.ticks_, b.ticks_));
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
  return TimeSpan(SaturatingSub(a.ticks_, b.ticks_));
}

}  // namespace engine
