#include "autoplay/ReseedJudge.h"

namespace autoplay {

bool ReseedJudge::Observe(double runMinutes, double reward) {
  if (runMinutes <= 0 || reward <= 0) return false;
  const double rate = reward / runMinutes;
  // Growth smaller than this is noise of the kills' share.
  constexpr double kGrowth = 1.005;
  if (rate > bestRate_ * kGrowth) {
    bestRate_ = rate;
    flatSamples_ = 0;
    return false;
  }
  return ++flatSamples_ >= patience_;
}

void ReseedJudge::Restart() {
  bestRate_ = 0;
  flatSamples_ = 0;
}

}  // namespace autoplay
