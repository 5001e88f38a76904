/*
 * Redraws one terminal line in place: a carriage return takes the cursor back and the fresh text
 * covers the old. The wall time since construction, divided by the share done, gives the expected
 * total. End breaks the line, so it belongs after the last Show.
 */
#include "autoplay/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace autoplay {

ProgressBar::ProgressBar(std::ostream& out, double totalSeconds, bool quiet)
    : out_(out), total_(totalSeconds), quiet_(quiet), began_(Clock::now()) {}

void ProgressBar::Show(double simulated) {
  if (quiet_) return;
  const auto now = Clock::now();
  // Once the total is reached the throttle no longer applies, so the finished bar is shown.
  if (now - lastShown_ < std::chrono::milliseconds(200) && simulated < total_) return;
  lastShown_ = now;
  const double wall = std::chrono::duration<double>(now - began_).count();
  const double fraction = total_ > 0 ? simulated / total_ : 1;
  // With 10 s gone at a fraction of 0.25 this gives 10 / 0.25 - 10 = 30 s.
  const double left = fraction > 0 ? wall / fraction - wall : 0;
  constexpr int kWidth = 30;
  const int filled = static_cast<int>(std::round(fraction * kWidth));
  char line[160];
  std::snprintf(line, sizeof line, "\r[%s%s] %6.2f h of %.2f h simulated, about %.0f s left ",
                std::string(filled, '#').c_str(), std::string(kWidth - filled, '.').c_str(),
                simulated / 3600, total_ / 3600, std::max(0.0, left));
  out_ << line << std::flush;
}

void ProgressBar::End() {
  if (!quiet_) out_ << "\n";
}

}  // namespace autoplay
