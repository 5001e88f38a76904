#include "platform/SystemClock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

// 1970-01-01T00:00:00 in ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

TimeSpan OffsetAt(std::time_t when) {
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return TimeSpan::Zero();
  return TimeSpan::FromTicks(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

}  // namespace

DateTime SystemClock::LocalNow() const {
  const auto now = std::chrono::system_clock::now();
  const int64_t sinceEpoch = std::chrono::floor<Ticks>(now.time_since_epoch()).count();
  // The offset of this very instant, so a daylight-saving switch between two
  // reads cannot pair one moment with the other's offset.
  const TimeSpan offset = OffsetAt(std::chrono::system_clock::to_time_t(now));
  return DateTime::FromTicks(kUnixEpochTicks + sinceEpoch, DateTime::Kind::Utc).ToLocal(offset);
}

TimeSpan SystemClock::UtcOffset() const {
  return OffsetAt(std::time(nullptr));
}

}  // namespace engine
