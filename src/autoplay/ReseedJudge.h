#pragma once

namespace autoplay {

// Decides when a run has given what it will: it watches the ingots a
// reseed would pay per minute of the run, and calls for the reseed once
// that rate has stopped growing for `patienceMinutes` samples in a row.
class ReseedJudge {
 public:
  explicit ReseedJudge(int patienceMinutes = 3) : patience_(patienceMinutes) {}

  // One sample: `runMinutes` into the run, a reseed would pay `reward`
  // ingots. True when the reseed should be taken now.
  bool Observe(double runMinutes, double reward);
  // A new run starts.
  void Restart();

  double bestRate() const { return bestRate_; }

 private:
  int patience_;
  double bestRate_ = 0;
  int flatSamples_ = 0;
};

}  // namespace autoplay
