#include "platform/FakeClock.h"

#include <cmath>

namespace engine {

FakeClock::FakeClock(DateTime localNow, TimeSpan utcOffset)
    : now_(localNow.ToLocal(utcOffset)), offset_(utcOffset) {}

void FakeClock::Advance(double seconds) {
  if (!std::isfinite(seconds)) return;
  const double exact = seconds * static_cast<double>(TimeSpan::kTicksPerSecond) + carriedTicks_;
  // Rounding to the nearest tick, rather than truncating, keeps the carried
  // fraction far from a tick boundary, where rounding noise would cost a tick.
  const double whole = std::nearbyint(exact);
  if (std::fabs(whole) >= 9.2e18) {
    now_ = now_ + (whole > 0 ? TimeSpan::Max() : TimeSpan::Min());
    carriedTicks_ = 0.0;
    return;
  }
  carriedTicks_ = exact - whole;
  now_ = now_ + TimeSpan::FromTicks(static_cast<int64_t>(whole));
}

void FakeClock::Set(DateTime localNow) {
  now_ = localNow.ToLocal(offset_);
  carriedTicks_ = 0.0;
}

}  // namespace engine
