#include "core/Durations.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

constexpr long long kMinute = 60;
constexpr long long kHour = 60 * kMinute;
constexpr long long kDay = 24 * kHour;
// Past this many seconds (about a hundred million years) a span is written
// as this many, so that the rounding below cannot overflow.
constexpr double kLongest = 3.0e15;

// To the nearest whole number, a half going down: a span half-way between
// two minutes has not yet reached the later one.
long long Nearest(double value) {
  return static_cast<long long>(std::ceil(value - 0.5));
}

}  // namespace

std::string Durations::Text(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  if (seconds > kLongest) seconds = kLongest;
  char text[64];
  const long long wholeSeconds = Nearest(seconds);
  if (wholeSeconds < kMinute) {
    std::snprintf(text, sizeof text, "%llds", wholeSeconds);
    return text;
  }
  if (wholeSeconds < kHour) {
    std::snprintf(text, sizeof text, "%lldm %02llds", wholeSeconds / kMinute,
                  wholeSeconds % kMinute);
    return text;
  }
  // From an hour on, seconds are no longer shown: the minutes are rounded.
  const long long minutes = Nearest(seconds / kMinute);
  if (minutes * kMinute < kDay) {
    std::snprintf(text, sizeof text, "%lldh %02lldm", minutes / 60, minutes % 60);
    return text;
  }
  std::snprintf(text, sizeof text, "%lldd %02lldh %02lldm", minutes * kMinute / kDay,
                minutes / 60 % 24, minutes % 60);
  return text;
}

}  // namespace game
