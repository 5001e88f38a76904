/*
 * Divides the reward gained since the run's first usable sample by the run's minutes, and counts
 * the samples since that rate last rose clearly. Restart clears the run's figures but keeps the
 * record, which can only grow.
 */
#include "autoplay/ReseedJudge.h"

#include <algorithm>

namespace autoplay {

bool ReseedJudge::Observe(double runMinutes, double reward, int runBest) {
  if (runMinutes <= 0 || reward <= 0) return false;
  if (startReward_ < 0) {
    startReward_ = reward;
    return false;
  }
  const double rate = (reward - startReward_) / runMinutes;
  // Growth smaller than this is noise of the kills' share.
  constexpr double kGrowth = 1.005;
  // From a best of 100, a rate of 100.4 counts as flat, while 101 becomes the new best and clears
  // the count.
  if (rate > bestRate_ * kGrowth) {
    bestRate_ = rate;
    flatSamples_ = 0;
    return false;
  }
  ++flatSamples_;
  // Equalling the record is not enough: the run must pass it before patience_ applies.
  return flatSamples_ >= (runBest > record_ ? patience_ : recordPatience_);
}

void ReseedJudge::Restart(int endedRunBest) {
  record_ = std::max(record_, endedRunBest);
  bestRate_ = 0;
  flatSamples_ = 0;
  startReward_ = -1;
}

}  // namespace autoplay
