#pragma once

#include <chrono>
#include <ostream>

namespace autoplay {

// The terminal's line of a long run: a bar, the simulated time of the
// total, and an estimate of the wall time left, written over itself at
// most five times a second. Quiet, it writes nothing.
class ProgressBar {
 public:
  // `out` must outlive the bar; the clock starts now.
  ProgressBar(std::ostream& out, double totalSeconds, bool quiet);

  // `simulated` seconds of the total are done.
  void Show(double simulated);
  // Ends the line.
  void End();

 private:
  using Clock = std::chrono::steady_clock;
  std::ostream& out_;
  double total_;
  bool quiet_;
  Clock::time_point began_;
  Clock::time_point lastShown_{};
};

}  // namespace autoplay
