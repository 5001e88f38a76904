#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

// A stretch of time with the game open, in seconds of the player's clock
// from the start of the simulation.
struct PlaySession {
  double start = 0;
  double end = 0;
};

// When a simulated player has the game open: `nonstop` never leaves;
// `engaged` plays waking days of 16 hours in sessions of an hour with half an
// hour away between them, and sleeps 8 hours; `casual` plays four sessions
// of 10 minutes a day, at 08:00, 12:30, 18:00 and 22:00.
class PlayerProfile {
 public:
  static std::optional<PlayerProfile> Find(std::string_view name);
  // The names, for help texts and messages: "nonstop, engaged, casual".
  static std::string Names();
  static std::vector<std::string> NameList();

  const std::string& name() const { return name_; }
  // The local time of day the player's clock starts at, as HH:MM:SS: the
  // start of the player's first session.
  const std::string& dayStart() const { return dayStart_; }
  // The sessions that begin within `total` seconds of the start, in order,
  // the last one cut at `total`.
  std::vector<PlaySession> SessionsWithin(double total) const;

 private:
  // One day's sessions, as offsets in seconds from the day's start.
  struct Day {
    std::vector<PlaySession> sessions;
  };

  PlayerProfile(std::string name, std::string dayStart, std::optional<Day> day)
      : name_(std::move(name)), dayStart_(std::move(dayStart)), day_(std::move(day)) {}

  std::string name_;
  std::string dayStart_;
  std::optional<Day> day_;  // none: one session as long as the whole run
};

}  // namespace autoplay
