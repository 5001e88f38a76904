#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/LargeNumber.h"

namespace autoplay {

// What the game shows at one moment, as the record reads it.
struct Snapshot {
  double second = 0;  // game time since the simulation began
  engine::LargeNumber souls;
  engine::LargeNumber ingots;
  engine::LargeNumber seeds;
  int stage = 0;
  int highestStage = 0;  // the best ever, kept across reseeds
  int tutorialStep = 0;  // 0 once the tutorial is over
};

// The figures that sum a simulated run up.
struct Summary {
  double simulatedSeconds = 0;
  std::optional<double> firstRitualOfferedSecond;  // its unlock control first shown
  std::optional<double> firstRitualSecond;         // the first ritual unlocked
  std::optional<double> tutorialOverSecond;
  std::optional<double> firstReseedSecond;
  int reseeds = 0;
  int purchases = 0;
  int finalHighestStage = 0;
  std::vector<int> runHighestStages;  // every run's highest stage, the one under way last
  // From the end of the tutorial: the longest time between two purchases
  // (or from the end to the first, or from the last to the simulation's end).
  double longestWaitWithoutPurchaseSeconds = 0;
  // The same, in the first two hours only.
  double longestWaitInFirstTwoHoursSeconds = 0;
  // The longest time with the run's highest stage flat and nothing bought
  // (a reseed starts the run's count anew).
  double longestStageStallSeconds = 0;
};

// Keeps what a simulated run did: every event, a row of figures a minute,
// and the summary; writes them as timeline.csv, events.csv and summary.json.
class RunRecorder {
 public:
  // A bought upgrade, unlock, item or relic; `soulsSpent` counts towards
  // the income figure of its minute.
  void Purchase(double second, const std::string& event, const std::string& detail,
                const engine::LargeNumber& soulsSpent = engine::LargeNumber(0));
  // Anything else worth a line: an achievement, a reseed, a tutorial step.
  void Event(double second, const std::string& event, const std::string& detail);
  void Reseed(double second, const std::string& detail);
  // The first ritual's unlock can be tapped and paid for.
  void FirstRitualOffered(double second);
  // The game as it stands; called every game second, in order.
  void Sample(const Snapshot& now);
  // The player closed the game at `from` and opens it again at `to`
  // (seconds of the player's clock): the timeline's minutes between are
  // written as the game was left, with no play in them, and the time away
  // counts as neither a wait nor a stall.
  void Away(double from, double to);
  // Souls the time away paid on return: they go into the record as what the
  // time away earned, not into the minute's income.
  void OfflinePaid(const engine::LargeNumber& souls);
  // Closes the record at the last sample.
  void Finish();

  const Summary& summary() const { return summary_; }

  // Writes the three files into `folder` (made if missing); the message of
  // what failed, or nothing. `wallSeconds` goes into the summary alone.
  std::optional<std::string> Write(const std::filesystem::path& folder, double wallSeconds) const;

  std::string TimelineCsv() const;
  std::string EventsCsv() const;
  std::string SummaryJson(double wallSeconds) const;

 private:
  void CountWait(double from, double to);
  void AddMinuteRow(const Snapshot& now, const engine::LargeNumber& perSecond, bool playing);

  std::string timeline_;
  std::string events_;
  Summary summary_;
  std::optional<Snapshot> last_;
  engine::LargeNumber minuteStartSouls_;
  engine::LargeNumber soulsSpentThisMinute_;
  engine::LargeNumber soulsFromAwayThisMinute_;
  int nextMinute_ = 0;
  double lastPurchaseSecond_ = 0;
  double lastProgressSecond_ = 0;
  int runHighest_ = 0;
  int seenTutorialStep_ = -1;
};

}  // namespace autoplay
