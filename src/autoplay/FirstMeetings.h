#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace autoplay {

// Something a player meets for the first time: a ritual unlocked, a relic
// or a piece of gear worn, a gear tier, a tree picture, an achievement
// completed, a relic slot opened, a window seen.
struct FirstMeeting {
  std::string
      kind;  // "ritual", "relic", "gear", "tier", "tree", "achievement", "relicSlot", "window"
  std::string what;  // its name, id or number
};

// Reads the game's `state` (as the runner prints it) now and then and tells
// what appears in it for the first time. What the player has from the
// start (the starting gear, the first relic slots, the first tree picture)
// is met when the record begins.
class FirstMeetings {
 public:
  // The things in `state` not seen in any earlier call, in the order the
  // state lists them.
  std::vector<FirstMeeting> Look(const nlohmann::json& state);

  std::size_t count() const { return met_.size(); }

 private:
  void Meet(const std::string& kind, const std::string& what, std::vector<FirstMeeting>& found);

  std::set<std::pair<std::string, std::string>> met_;
};

}  // namespace autoplay
