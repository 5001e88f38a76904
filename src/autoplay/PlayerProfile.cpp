/*
 * Turns a profile name into a daily timetable, then lays that timetable end to end over a
 * simulated run. Find builds one day's sessions as offsets from the day's start, and
 * SessionsWithin shifts them by whole days and trims them to the run's length.
 */
#include "autoplay/PlayerProfile.h"

#include <algorithm>

namespace autoplay {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// Waking hours in sessions of an hour, each followed by half an hour away,
// from 08:00 until midnight; the last session ends as the day does.
std::vector<PlaySession> EngagedDay() {
  constexpr double kWaking = 16 * kHour;
  constexpr double kSession = kHour;
  constexpr double kBreak = 30 * kMinute;
  std::vector<PlaySession> sessions;
  // Starts fall every 5400 seconds, so the eleventh and last session runs from 54000 to 57600,
  // exactly kWaking.
  for (double start = 0; start < kWaking; start += kSession + kBreak)
    sessions.push_back({start, std::min(start + kSession, kWaking)});
  return sessions;
}

// Ten minutes at 08:00, 12:30, 18:00 and 22:00, the day starting at 08:00.
std::vector<PlaySession> CasualDay() {
  constexpr double kSession = 10 * kMinute;
  std::vector<PlaySession> sessions;
  for (double start : {0.0, 4.5 * kHour, 10 * kHour, 14 * kHour})
    sessions.push_back({start, start + kSession});
  return sessions;
}

}  // namespace

std::optional<PlayerProfile> PlayerProfile::Find(std::string_view name) {
  if (name == "nonstop") return PlayerProfile("nonstop", "12:00:00", std::nullopt);
  if (name == "engaged") return PlayerProfile("engaged", "08:00:00", Day{EngagedDay()});
  if (name == "casual") return PlayerProfile("casual", "08:00:00", Day{CasualDay()});
  return std::nullopt;
}

std::vector<std::string> PlayerProfile::NameList() {
  return {"nonstop", "engaged", "casual"};
}

std::string PlayerProfile::Names() {
  std::string names;
  for (const std::string& name : NameList()) names += (names.empty() ? "" : ", ") + name;
  return names;
}

std::vector<PlaySession> PlayerProfile::SessionsWithin(double total) const {
  // Without a timetable even a zero total yields one session, of no length; with one it yields
  // none.
  if (!day_) return {{0, total}};
  std::vector<PlaySession> sessions;
  for (double dayStart = 0; dayStart < total; dayStart += kDay)
    for (const PlaySession& session : day_->sessions) {
      const double start = dayStart + session.start;
      // Returning here relies on sessions being sorted and ending within their day. With casual
      // and a total of 18000, the sessions at 0 and 16200 are kept and the one at 36000 ends the
      // search.
      if (start >= total) return sessions;
      sessions.push_back({start, std::min(dayStart + session.end, total)});
    }
  return sessions;
}

}  // namespace autoplay
