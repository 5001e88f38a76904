/*
 * Builds the timeline, the event list and the summary in memory while a simulation runs, and
 * writes them out at the end. Sample drives it: it compares each snapshot with what the earlier
 * calls left behind, closes the minutes that have passed and updates the stall figures. Purchase,
 * Reseed and Away move the times from which waits and stalls are measured. Finish belongs once,
 * after the last sample and before Write, because it adds the final wait and the last run's stage.
 */
#include "autoplay/RunRecorder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/AtomicFile.h"

namespace autoplay {
namespace {

constexpr double kTwoHours = 2 * 3600.0;

// A field of a CSV line: quoted when it holds a comma, a quote or a break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // A quote inside a quoted field is doubled, so a"b is written as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Seconds as the files write them: whole hundredths, no float noise.
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

// An unset time becomes null, which keeps "never happened" apart from second 0.
nlohmann::json Optional(const std::optional<double>& value) {
  if (!value) return nullptr;
  return std::round(*value * 100) / 100;
}

}  // namespace

void RunRecorder::Purchase(double second, const std::string& event, const std::string& detail,
                           const engine::LargeNumber& soulsSpent) {
  Event(second, event, detail);
  ++summary_.purchases;
  soulsSpentThisMinute_ += soulsSpent;
  if (event == "unlock" && !summary_.firstRitualSecond) summary_.firstRitualSecond = second;
  // The wait must be counted before lastPurchaseSecond_ moves on, or it would be zero. Before the
  // tutorial ends there is nothing to count.
  if (summary_.tutorialOverSecond) CountWait(lastPurchaseSecond_, second);
  lastPurchaseSecond_ = second;
  lastProgressSecond_ = second;
}

void RunRecorder::Event(double second, const std::string& event, const std::string& detail) {
  events_ += Seconds(second) + "," + CsvField(event) + "," + CsvField(detail) + "\n";
}

void RunRecorder::Reseed(double second, const std::string& detail) {
  Event(second, "reseed", detail);
  if (!summary_.firstReseedSecond) summary_.firstReseedSecond = second;
  ++summary_.reseeds;
  // The ended run's best is stored before the reset to 0, from which the next sample above stage 0
  // sets a new best.
  summary_.runHighestStages.push_back(runHighest_);
  runHighest_ = 0;
  lastProgressSecond_ = second;
}

void RunRecorder::FirstRitualOffered(double second) {
  if (!summary_.firstRitualOfferedSecond) summary_.firstRitualOfferedSecond = second;
}

// Needs tutorialOverSecond to be set, as it is read unchecked; both callers test it first. The
// part of a wait that lies before the tutorial's end is cut off.
void RunRecorder::CountWait(double from, double to) {
  const double start = std::max(from, *summary_.tutorialOverSecond);
  if (to <= start) return;
  summary_.longestWaitWithoutPurchaseSeconds =
      std::max(summary_.longestWaitWithoutPurchaseSeconds, to - start);
  // A wait across the two-hour mark counts here up to the mark: from 7000 to 7500 it is 500
  // seconds overall but 200 in this figure. One that starts after the mark is left out.
  const double cappedEnd = std::min(to, kTwoHours);
  if (cappedEnd > start)
    summary_.longestWaitInFirstTwoHoursSeconds =
        std::max(summary_.longestWaitInFirstTwoHoursSeconds, cappedEnd - start);
}

void RunRecorder::Sample(const Snapshot& now) {
  // Away adds no rows before the first sample, so the header comes first.
  if (timeline_.empty())
    timeline_ =
        "minute,souls,ingots,seeds,stage,highestStage,soulsPerSecond,purchases,reseeds,"
        "tutorialStep,playing\n";
  // seenTutorialStep_ starts at -1, so the first sample always enters here. If it already shows
  // step 0, no event is written, but the end of the tutorial is still dated.
  if (now.tutorialStep != seenTutorialStep_) {
    if (seenTutorialStep_ != -1 || now.tutorialStep != 0)
      Event(now.second, "tutorialStep",
            now.tutorialStep == 0 ? "over" : std::to_string(now.tutorialStep));
    if (now.tutorialStep == 0 && !summary_.tutorialOverSecond) {
      summary_.tutorialOverSecond = now.second;
      // Waits start from the tutorial's end, whatever was bought during it.
      lastPurchaseSecond_ = now.second;
    }
    seenTutorialStep_ = now.tutorialStep;
  }
  // The battle's highest stage is the player's best ever; a run's own best
  // is the highest stage it stood on.
  if (now.stage > runHighest_) {
    runHighest_ = now.stage;
    lastProgressSecond_ = now.second;
  }
  summary_.finalHighestStage = std::max(summary_.finalHighestStage, now.highestStage);
  // Runs after the check for a new best, so a sample that makes progress adds a stall of zero.
  summary_.longestStageStallSeconds =
      std::max(summary_.longestStageStallSeconds, now.second - lastProgressSecond_);

  // The first sample has no earlier balance to compare with, so the souls already held are not
  // counted as earned.
  if (!last_) minuteStartSouls_ = now.souls;
  // The slack lets a clock that rounding left just short of 60 still close its minute. When a
  // sample jumps several minutes, each gets a row, and the first carries all the income since the
  // balance and tallies are reset after it.
  while (now.second + 1e-9 >= nextMinute_ * 60.0) {
    // Souls earned this minute: what the balance gained plus what was spent;
    // a reseed's emptying reads as nothing earned.
    // The souls the time away paid are not this minute's income.
    engine::LargeNumber earned =
        now.souls - minuteStartSouls_ + soulsSpentThisMinute_ - soulsFromAwayThisMinute_;
    // A balance that goes from 500 to 300 with 800 spent and 300 paid for time away gives 300
    // earned, or 5 a second. Minute 0 is the starting row and has no income.
    if (earned < engine::LargeNumber(0) || nextMinute_ == 0) earned = 0;
    AddMinuteRow(now, earned / engine::LargeNumber(60.0), true);
    minuteStartSouls_ = now.souls;
  }
  summary_.simulatedSeconds = now.second;
  last_ = now;
}

// The columns must keep the order of the header in Sample. Purchases and reseeds are running
// totals; the two soul tallies start again with each row. The step of nextMinute_ is what ends the
// loops in Sample and Away.
void RunRecorder::AddMinuteRow(const Snapshot& now, const engine::LargeNumber& perSecond,
                               bool playing) {
  timeline_ += std::to_string(nextMinute_) + "," + now.souls.ToString() + "," +
               now.ingots.ToString() + "," + now.seeds.ToString() + "," +
               std::to_string(now.stage) + "," + std::to_string(now.highestStage) + "," +
               perSecond.ToString("F2") + "," + std::to_string(summary_.purchases) + "," +
               std::to_string(summary_.reseeds) + "," + std::to_string(now.tutorialStep) + "," +
               (playing ? "1" : "0") + "\n";
  soulsSpentThisMinute_ = 0;
  soulsFromAwayThisMinute_ = 0;
  ++nextMinute_;
}

void RunRecorder::Away(double from, double to) {
  if (to <= from) return;
  if (last_) {
    Snapshot left = *last_;
    while (to + 1e-9 >= nextMinute_ * 60.0) {
      left.second = nextMinute_ * 60.0;
      AddMinuteRow(left, engine::LargeNumber(0), false);
    }
    minuteStartSouls_ = left.souls;
  }
  // Waits and stalls are measured in time of play.
  const double away = to - from;
  // Shifting both marks by the absence leaves only played time. With a purchase at 100, the game
  // closed at 160 and opened at 1000, the mark moves to 940, so a purchase at 1000 ends a wait of
  // 60 seconds.
  lastPurchaseSecond_ += away;
  lastProgressSecond_ += away;
}

// Call it after Away, whose minute rows clear this tally; Sample would then take the payment for
// income.
void RunRecorder::OfflinePaid(const engine::LargeNumber& souls) {
  soulsFromAwayThisMinute_ += souls;
}

void RunRecorder::Finish() {
  if (!last_) return;
  if (summary_.tutorialOverSecond) CountWait(lastPurchaseSecond_, last_->second);
  summary_.runHighestStages.push_back(runHighest_);
}

std::string RunRecorder::TimelineCsv() const {
  return timeline_;
}

std::string RunRecorder::EventsCsv() const {
  return "second,event,detail\n" + events_;
}

std::string RunRecorder::SummaryJson(double wallSeconds) const {
  // The ordered type keeps the keys in the order they are set here instead of sorting them.
  nlohmann::ordered_json summary;
  summary["simulatedSeconds"] = std::round(summary_.simulatedSeconds * 100) / 100;
  summary["wallSeconds"] = std::round(wallSeconds * 100) / 100;
  summary["firstRitualOfferedSecond"] = Optional(summary_.firstRitualOfferedSecond);
  summary["firstRitualSecond"] = Optional(summary_.firstRitualSecond);
  summary["tutorialOverSecond"] = Optional(summary_.tutorialOverSecond);
  summary["firstReseedSecond"] = Optional(summary_.firstReseedSecond);
  summary["reseeds"] = summary_.reseeds;
  summary["purchases"] = summary_.purchases;
  summary["finalHighestStage"] = summary_.finalHighestStage;
  summary["runHighestStages"] = summary_.runHighestStages;
  summary["longestWaitWithoutPurchaseSeconds"] =
      std::round(summary_.longestWaitWithoutPurchaseSeconds * 100) / 100;
  summary["longestWaitInFirstTwoHoursSeconds"] =
      std::round(summary_.longestWaitInFirstTwoHoursSeconds * 100) / 100;
  summary["longestStageStallSeconds"] = std::round(summary_.longestStageStallSeconds * 100) / 100;
  return summary.dump(2) + "\n";
}

std::optional<std::string> RunRecorder::Write(const std::filesystem::path& folder,
                                              double wallSeconds) const {
  std::error_code error;
  // With an error code the call reports failure instead of throwing; a folder that already exists
  // is no error.
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot make the folder " + folder.string() + ": " + error.message();
  const std::pair<const char*, std::string> files[] = {
      {"timeline.csv", TimelineCsv()},
      {"events.csv", EventsCsv()},
      {"summary.json", SummaryJson(wallSeconds)},
  };
  // Stops at the first failure; files written before it stay in place.
  for (const auto& [name, text] : files)
    if (auto problem = engine::AtomicFile::Write(folder / name, text)) return *problem;
  return std::nullopt;
}

}  // namespace autoplay
