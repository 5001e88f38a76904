/*
 * Hands one FirstMeetings a JSON game state, edits that state in place and hands it over again,
 * comparing what is reported as new with the expected list in order. The same instance serves
 * every look, since what it has met is carried from one look to the next. The last look checks an
 * empty object.
 */
#include <gtest/gtest.h>

#include "autoplay/FirstMeetings.h"

namespace autoplay {
namespace {

using nlohmann::json;

// Joins kind and what into one string, so a single vector comparison checks content and order
// together: kind "tier" and what "1" become "tier 1".
std::vector<std::string> Names(const std::vector<FirstMeeting>& met) {
  std::vector<std::string> names;
  for (const FirstMeeting& m : met) names.push_back(m.kind + " " + m.what);
  return names;
}

TEST(FirstMeetings, TellsEachThingOnceWhenTheStateFirstShowsIt) {
  json state = json::parse(R"({
    "rituals": [{"ritualName": "Whispered Offering", "isUnlocked": true},
                {"ritualName": "Moonlit Vigil", "isUnlocked": false}],
    "equipment": [{"uid": "defaultBattery", "tier": 0}, null],
    "relics": {"currentArtifacts": [null, null], "maxArtifacts": 2},
    "tree": {"activePicture": 0},
    "achievements": [{"ID": "ritualUnlocked0", "completed": false}],
    "popups": []
  })");
  FirstMeetings meetings;
  // The locked ritual, the null entries and the uncompleted achievement are absent from the list,
  // while maxArtifacts 2 gives one meeting for each slot, 1 and 2.
  EXPECT_EQ(Names(meetings.Look(state)),
            (std::vector<std::string>{"ritual Whispered Offering", "gear defaultBattery", "tier 0",
                                      "relicSlot 1", "relicSlot 2", "tree 0"}));
  EXPECT_TRUE(meetings.Look(state).empty()) << "nothing new the second time";

  state["rituals"][1]["isUnlocked"] = true;
  state["equipment"][1] = {{"uid", "RootsplitterAxe"}, {"tier", 1}};
  state["relics"]["currentArtifacts"][0] = {{"uid", "SoulLantern"}};
  // Bought and kept: met as well; gear kept is met when worn.
  state["inventory"] = json::parse(R"([{"uid": "MinersMole", "level": 0},
                                       {"uid": "ThornedgeBlade", "tier": 1, "permaLevel": "0"}])");
  // Going from 2 slots to 3 tells slot 3 alone, and the picture going from 0 to 2 below tells
  // "tree 2" with nothing for the 1 passed over.
  state["relics"]["maxArtifacts"] = 3;
  state["tree"]["activePicture"] = 2;
  state["achievements"][0]["completed"] = true;
  state["popups"].push_back({{"name", "offlineWindow"}});
  EXPECT_EQ(
      Names(meetings.Look(state)),
      (std::vector<std::string>{"ritual Moonlit Vigil", "gear RootsplitterAxe", "tier 1",
                                "relic SoulLantern", "relic MinersMole", "relicSlot 3", "tree 2",
                                "achievement ritualUnlocked0", "window offlineWindow"}));
  // A state without a subsystem's key (another scene) meets nothing.
  EXPECT_TRUE(meetings.Look(json::object()).empty());
}

}  // namespace
}  // namespace autoplay
