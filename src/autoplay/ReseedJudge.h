#pragma once

namespace autoplay {

// Decides when a run has given what it will. It watches the ingots a
// reseed would pay per minute of the run, counted from what a reseed paid
// at the run's first look (a run starts part of the way up, and that part
// comes free), and calls for the reseed once
// that rate has set no new best for `patienceMinutes` samples in a row, as
// long as the run has gone past the best stage of the runs before it. A run
// still short of that record is given `recordPatienceMinutes` instead: a
// player pushes for the record before starting over, and gives up on it
// only when it will not come.
class ReseedJudge {
 public:
  ReseedJudge(int patienceMinutes, int recordPatienceMinutes)
      : patience_(patienceMinutes), recordPatience_(recordPatienceMinutes) {}

  // One sample: `runMinutes` into the run, a reseed would pay `reward`
  // ingots, and the run's best stage is `runBest`. True when the reseed
  // should be taken now.
  bool Observe(double runMinutes, double reward, int runBest);
  // A reseed was taken: a new run starts, and its best is the record to beat.
  void Restart(int endedRunBest);

  double bestRate() const { return bestRate_; }
  int record() const { return record_; }

 private:
  int patience_;
  int recordPatience_;
  double bestRate_ = 0;
  int flatSamples_ = 0;
  int record_ = 0;
  double startReward_ = -1;  // the reward at the run's first look
};

}  // namespace autoplay
