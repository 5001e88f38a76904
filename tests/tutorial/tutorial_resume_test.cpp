/*
 * Plays the tutorial by script, quits in the middle of a step, launches again and checks that the
 * step can still be finished. The steps before it are played in order from kWalk, because each
 * starts from the state the one before left. A row of kMidSteps then supplies the scripts up to
 * the quit, after the launch and to the step's end. Cases runs each row by both roads, the title
 * and the game scene. What the save must keep is compared right after the launch, so a lost save
 * is reported as one and not as a failed tap.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ads/AdsModule.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "platform/headless/RecordingAudio.h"
#include "support/IntroScript.h"
#include "support/TestEngine.h"

namespace {

// The tutorial as a player plays it, by taps, each step from where the one
// before left the game to the step's end; the battle is shortened with the
// stage command. Index 0 is step 2.
const char* const kWalk[] = {
    // Step 2: three sentences, the gravestone, and 25 souls.
    R"(run 1.1
tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap gravestone
run 7.1
expect tutorial.step 3
)",
    // Step 3: the first ritual unlocked, run and brought to level 10.
    R"(run 1.1
tap tutorialAccept
frame 0.1
tap ritualRow0/unlockButton
frame 0.1
tap ritualRow0/beginButton
tap ritualAmountx10
run 110
tap ritualRow0/upgradeButton
frame 0.1
tap tutorialAccept
frame 0.1
expect tutorial.step 4
)",
    // Step 4: the portal, the first enemy, the wave and kills, the equipment tab.
    R"(run 7
tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap equipmentTab
frame 0.1
expect tutorial.step 5
)",
    // Step 5: up to wave 50, then the reseed.
    R"(tap tutorialAccept
frame 0.1
run 6
stage 49
run 65
expect battle.stageNumber 50
tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap reseedButton
frame 0.1
tap reseedConfirm
frame 0.1
expect tutorial.step 6
)",
    // Step 6: ingots and seeds, the shop's one offer, and its Level button.
    R"(tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap shopTab
frame 0.1
tap shopOffer0/purchaseButton
frame 0.1
tap tutorialAccept
frame 0.1
tap equipmentRow1/upgradeButton
frame 0.1
expect tutorial.step 7
)",
    // Step 7: wave 100, the reseed, the wave's achievement, a relic, the relics tab.
    R"(stage 100
frame 0.1
tap tutorialAccept
frame 0.1
tap tutorialAccept
frame 0.1
tap reseedButton
frame 0.1
tap reseedConfirm
frame 0.1
tap tutorialAccept
frame 0.1
tap achievementsButton
frame 0.1
tap achievementCategoryWave
frame 0.1
tap achievementRow0/collectButton
frame 0.1
frame 0.1
tap tutorialAccept
frame 0.1
tap shopRelicsButton
frame 0.1
tap {relicOffer}/purchaseButton
frame 0.1
tap relicsTab
frame 0.1
expect tutorial.step 8
)",
    // Step 8: the relic worn and levelled, and the speed boost.
    R"(tap tutorialAccept
frame 0.1
tap artifactRow0/compareButton
frame 0.1
tap itemSlot0
frame 0.1
tap equipButton
frame 0.1
tap tutorialAccept
frame 0.1
tap artifactRow0/upgradeButton
frame 0.1
tap tutorialAccept
frame 0.1
tap gameSpeedButton
frame 0.1
tap gameSpeedWatch
frame 0.1
frame 0.1
expect tutorial.step 0
)",
};

// A first launch: the title's fade, the tap, and the intro to its end.
const std::string kFirstLaunch = std::string(R"(run 1.7
tap tapCanvas
frames 3 0.1
expect scene 1
)") + testing_support::kIntroReadToItsEnd;
// A later launch: from the title straight into the game.
constexpr const char* kLaterLaunch = R"(run 1.7
tap tapCanvas
frames 4 0.1
expect scene 2
frame 0.1
)";

// Where the player comes back in: the title, or the game scene at once.
enum class Road { Title, Game };

// A step left in the middle: played from its start to `before`, then
// quit and launched; `after` must hold once the game is back, and
// `finish` plays the step to its end from there.
struct MidStep {
  // Goes into the name of the test, where GoogleTest takes only letters, digits and underscores,
  // and must be unique together with the step and the road.
  const char* name;
  // From 2 to 8. The steps below it are played to their ends first.
  int step;
  // Must stop short of the step's end. The walk lets 7.1 seconds pass after the tap on the
  // gravestone to gather the 25 souls; the first row quits after 1.5, with step 2 still running.
  const char* before;
  // Some rows begin with a frame or more of their own, to give the game time to bring its markers
  // back.
  const char* after;
  // Need not check for the next step, as the test does that itself. A row may use the step's whole
  // walk from kWalk where the state it comes back to allows it.
  const char* finish;
};

// The rows follow the order of the steps. Not every quit resumes at the sentence it was made on:
// SecondSentence comes back at sentence 0 and plays kWalk[0] from the top, while
// WaveFiftyReseedMarked comes back at sentence 2 and plays only the rest. A walk's index is the
// step less 2, so step 6 uses kWalk[4]. A value with quotes in it is escaped twice, once for C++
// and once for the script.
const MidStep kMidSteps[] = {
    {"GravestoneTappedTwentyFiveSoulsNotYet", 2,
     "run 1.1\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "tap tutorialAccept\nframe 0.1\ntap gravestone\nrun 1.5\n",
     "expect tutorial.step 2\nexpectObject soulsCurrency active true\n"
     "expectObject gravestone active false\nexpectObject soulArrow active true\n",
     "run 8\nexpect tutorial.shown \"[\\\"soulsCurrency\\\"]\"\n"},
    {"SecondSentence", 2, "run 1.1\ntap tutorialAccept\nframe 0.1\n",
     "expect tutorial.sentence 0\nexpectObject soulsCurrency active false\n", kWalk[0]},
    {"RitualUnlockedBelowLevelTen", 3,
     "run 1.1\ntap tutorialAccept\nframe 0.1\ntap ritualRow0/unlockButton\nframe 0.1\n"
     "tap ritualRow0/beginButton\nrun 110\n",
     "expect tutorial.step 3\nexpect rituals.0.isUnlocked true\n",
     "run 1.1\ntap tutorialAccept\nframe 0.1\ntap ritualAmountx10\n"
     "tap ritualRow0/upgradeButton\nframe 0.1\nexpect rituals.0.currentRitualLevel 10\n"
     "tap tutorialAccept\nframe 0.1\n"},
    {"LevelTenSentenceNotAccepted", 3,
     "run 1.1\ntap tutorialAccept\nframe 0.1\ntap ritualRow0/unlockButton\nframe 0.1\n"
     "tap ritualRow0/beginButton\ntap ritualAmountx10\nrun 110\n"
     "tap ritualRow0/upgradeButton\nframe 0.1\nexpect tutorial.sentence 1\n",
     "frame 0.1\nexpect tutorial.sentence 1\nexpectObject tutorialStep3/tutorialWindow active "
     "true\n",
     "tap tutorialAccept\nframe 0.1\n"},
    {"PortalOpenFirstSentence", 4, "run 7\nexpect battle.kills 1\n",
     "run 7\nexpect tutorial.step 4\nexpectObject portal active true\n"
     "expectObject tutorialStep4/tutorialWindow active true\n",
     "tap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\n"
     "frame 0.1\ntap equipmentTab\nframe 0.1\n"},
    {"EquipmentTabMarked", 4,
     "run 7\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "expectObject equipmentTap active true\n",
     "run 7\nexpect tutorial.sentence 0\n",
     "tap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\n"
     "frame 0.1\ntap equipmentTab\nframe 0.1\n"},
    {"WaitingForWaveFifty", 5, "tap tutorialAccept\nframe 0.1\nrun 6\nstage 40\nframe 0.1\n",
     "frame 0.1\nexpect tutorial.sentence 0\nexpectObject tutorialStep5/tutorialWaveGoal text "
     "\"Wave 41 / 50\"\n",
     "tap tutorialAccept\nframe 0.1\nstage 50\nrun 1\nexpect tutorial.sentence 2\n"
     "expectObject tutorialStep5/tutorialWaveGoal active false\ntap tutorialAccept\nframe 0.1\n"
     "tap tutorialAccept\nframe 0.1\ntap reseedButton\nframe 0.1\ntap reseedConfirm\nframe 0.1\n"},
    {"WaveFiftyReseedMarked", 5,
     "tap tutorialAccept\nframe 0.1\nrun 6\nstage 49\nrun 65\nexpect tutorial.sentence 2\n",
     "frame 0.1\nexpect battle.stageNumber 50\nexpect tutorial.sentence 2\n"
     "expectObject seedTap active true\n",
     "tap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\ntap reseedButton\n"
     "frame 0.1\ntap reseedConfirm\nframe 0.1\n"},
    {"ShopOpenOfferNotBought", 6,
     "tap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\n"
     "frame 0.1\ntap shopTab\nframe 0.1\n",
     "expect tutorial.sentence 0\nexpectObject ingotsCurrency active false\n", kWalk[4]},
    {"OfferBoughtLevelNotTapped", 6,
     "tap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\n"
     "frame 0.1\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "tap shopTab\nframe 0.1\ntap shopOffer0/purchaseButton\nframe 0.1\n",
     "expect tutorial.sentence 5\nexpectObject ingotsCurrency active true\n"
     "expectObject shopTab active true\nexpectObject equipmentArrow active true\n",
     "tap tutorialAccept\nframe 0.1\ntap equipmentRow1/upgradeButton\nframe 0.1\n"},
    {"TreeGrownReseedMarked", 7,
     "stage 100\nframe 0.1\ntap tutorialAccept\nframe 0.1\nexpectObject reseedTap active true\n",
     "frame 0.1\nexpect tutorial.sentence 1\nexpectObject treeProgress active true\n", kWalk[5]},
    {"ReseededAchievementNotCollected", 7,
     "stage 100\nframe 0.1\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "tap reseedButton\nframe 0.1\ntap reseedConfirm\nframe 0.1\n",
     "frame 0.1\nexpectObject treeProgress active true\nexpectObject achievementsTap active true\n"
     "expectObject tutorialStep7/tutorialWindow active true\n",
     "tap tutorialAccept\nframe 0.1\ntap achievementsButton\nframe 0.1\n"
     "tap achievementCategoryWave\nframe 0.1\ntap achievementRow0/collectButton\nframe 0.1\n"
     "frame 0.1\ntap tutorialAccept\nframe 0.1\ntap shopRelicsButton\nframe 0.1\n"
     "tap {relicOffer}/purchaseButton\nframe 0.1\ntap relicsTab\nframe 0.1\n"},
    {"AchievementCollectedNoRelicYet", 7,
     "stage 100\nframe 0.1\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "tap reseedButton\nframe 0.1\ntap reseedConfirm\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "tap achievementsButton\nframe 0.1\ntap achievementCategoryWave\nframe 0.1\n"
     "tap achievementRow0/collectButton\nframe 0.1\nframe 0.1\n",
     "frames 3 0.1\nexpectObject tutorialStep7/tutorialWindow active true\n"
     "expectObject relicsTab active true\nexpectObject relicTabTap active true\n"
     "expectObject relicTap active true\nexpectObject treeProgress active true\n",
     "tap tutorialAccept\nframe 0.1\ntap shopRelicsButton\nframe 0.1\n"
     "tap {relicOffer}/purchaseButton\nframe 0.1\ntap relicsTab\nframe 0.1\n"},
    {"RelicBoughtRelicsTabNotTapped", 7,
     "stage 100\nframe 0.1\ntap tutorialAccept\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "tap reseedButton\nframe 0.1\ntap reseedConfirm\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "tap achievementsButton\nframe 0.1\ntap achievementCategoryWave\nframe 0.1\n"
     "tap achievementRow0/collectButton\nframe 0.1\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "tap shopRelicsButton\nframe 0.1\ntap {relicOffer}/purchaseButton\nframe 0.1\n"
     "expect relics.artifactsOwned 1\n",
     "frames 3 0.1\nexpectObject relicsTab active true\nexpectObject relicTabTap active true\n",
     "tap tutorialAccept\nframe 0.1\ntap relicsTab\nframe 0.1\n"},
    {"SwapTappedRelicNotOn", 8,
     "tap tutorialAccept\nframe 0.1\ntap artifactRow0/compareButton\nframe 0.1\n",
     "expect tutorial.sentence 1\nexpectObject tutorialClosingWindow/tutorialWindow active true\n",
     kWalk[6]},
    {"RelicOnNotLevelled", 8,
     "tap tutorialAccept\nframe 0.1\ntap artifactRow0/compareButton\nframe 0.1\n"
     "tap itemSlot0\nframe 0.1\ntap equipButton\nframe 0.1\n",
     "frame 0.1\nexpect relics.currentArtifacts.0.level 0\nexpectObject upgradeRelicTap active "
     "true\n",
     "tap tutorialAccept\nframe 0.1\ntap artifactRow0/upgradeButton\nframe 0.1\n"
     "tap tutorialAccept\nframe 0.1\ntap gameSpeedButton\nframe 0.1\ntap gameSpeedWatch\n"
     "frame 0.1\nframe 0.1\n"},
    {"RelicLevelledBoostNotTaken", 8,
     "tap tutorialAccept\nframe 0.1\ntap artifactRow0/compareButton\nframe 0.1\n"
     "tap itemSlot0\nframe 0.1\ntap equipButton\nframe 0.1\ntap tutorialAccept\nframe 0.1\n"
     "tap artifactRow0/upgradeButton\nframe 0.1\n",
     "frame 0.1\nexpectObject clockTap active true\nexpectObject gameSpeedButton active true\n",
     "tap tutorialAccept\nframe 0.1\ntap gameSpeedButton\nframe 0.1\ntap gameSpeedWatch\n"
     "frame 0.1\nframe 0.1\n"},
};

struct Case {
  // Points into kMidSteps, which lives as long as the program, so cases can be copied freely.
  const MidStep* midStep;
  // Decides both the scene the session starts in and the launch scripts that are played.
  Road road;
};

// GoogleTest finds this by its name and the type of its argument, and uses it to describe the
// parameter in its output. It has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) {
  *out << "step " << c.midStep->step << " " << c.midStep->name
       << (c.road == Road::Title ? " by the title" : " in the game");
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  // A reference, not a copy: the address of the row is kept in the case.
  for (const MidStep& midStep : kMidSteps)
    for (Road road : {Road::Title, Road::Game}) cases.push_back({&midStep, road});
  return cases;
}

class TutorialLeftMidStep : public ::testing::TestWithParam<Case> {
 protected:
  // The parameter is already set when a fixture is constructed, so GetParam can choose the
  // starting scene here: 0 for the title, 2 for the game itself. The clock starts at a fixed local
  // time, which keeps the runs independent of the day and hour of the machine.
  TutorialLeftMidStep()
      : clock(*engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
              engine::TimeSpan::Zero()),
        session({folder.path(), 2, GetParam().road == Road::Title ? 0 : 2}, clock,
                [] { return std::make_unique<engine::RecordingAudio>(); }),
        runner(session, clock, out, errors) {
    // Handed over before Launch, so that the ads are in place when the game comes up; step 8 ends
    // by watching one for the speed boost.
    session.UseAds([] { return game::AdsModule::MakeRewardBreak(true); });
    session.Launch();
  }
  ~TutorialLeftMidStep() override {
    // A failed assertion can leave the test between the quit and the launch, when there is nothing
    // left to quit.
    if (session.running()) session.Quit();
  }

  // What the save must bring back: the balances, the best wave, the gear
  // of the slot the tutorial fills and the relics owned.
  nlohmann::json Kept() {
    nlohmann::json state = session.modules().State(session.engine());
    // The souls are read as text, which is why the test compares them with "0" in quotes.
    return {{"souls", state["souls"]},
            {"highestStageReached", state["battle"]["highestStageReached"]},
            {"gear", state["equipment"][1]["uid"]},
            {"relics", state["relics"]["artifactsOwned"]}};
  }
  // The first relic offer on show, as the purchase marker finds it.
  std::string RelicOffer() {
    const nlohmann::json offers = session.modules().State(session.engine())["shop"]["offers"];
    // The place in the list is also the number in the object's name: with gear at 0 and the first
    // relic at 1, the result is shopOffer1.
    for (std::size_t i = 0; i < offers.size(); ++i)
      if (offers[i]["kind"] == "relic") return "shopOffer" + std::to_string(i);
    // Belongs to no offer, so the tap fails and the reported line shows why.
    return "noRelicOffer";
  }
  // Carries out `lines`; false, with the section and the line, at the first
  // one that fails.
  bool Play(const std::string& section, const std::string& lines) {
    std::istringstream in(lines);
    std::string line;
    // Counts from 1, so a reported number is the line's place within its own script and not within
    // the whole run.
    for (int number = 1; std::getline(in, line); ++number) {
      // Filled in just before the line runs, because the relic's place depends on what the shop
      // shows at that moment. 12 is the length of the placeholder with its braces, and only the
      // first one in a line is replaced.
      if (const auto at = line.find("{relicOffer}"); at != std::string::npos)
        line.replace(at, 12, RelicOffer());
      std::string error;
      if (!runner.Execute(line, error)) {
        // This failure alone would not end the test. The false returned with it does, through the
        // caller's ASSERT_TRUE, since later lines build on the earlier ones.
        ADD_FAILURE() << section << " line " << number << " (" << line << "): " << error;
        return false;
      }
    }
    return true;
  }

  // Members are built in the order they are declared: the session needs the folder's path and the
  // clock, and the runner needs the session, the clock and both streams. Moving one up or down can
  // hand over something not yet built.
  testing_support::TempFolder folder;
  engine::FakeClock clock;
  app::GameSession session;
  std::ostringstream out;
  std::ostringstream errors;
  app::ScriptRunner runner;
};

TEST_P(TutorialLeftMidStep, ComesBackToAStepThatCanBeFinished) {
  const MidStep& row = *GetParam().midStep;
  const bool title = GetParam().road == Road::Title;
  if (title) {
    // Only the title's road has the intro to read; the other one starts in the game scene.
    ASSERT_TRUE(Play("the first launch", kFirstLaunch));
  }
  // Plays nothing for a row of step 2; a row of step 5 plays kWalk[0] to kWalk[2].
  for (int step = 2; step < row.step; ++step)
    ASSERT_TRUE(Play("step " + std::to_string(step), kWalk[step - 2]));
  ASSERT_TRUE(Play("before the quit", row.before));
  // One more frame before the values are read, so that what the last line set off can still take
  // effect.
  ASSERT_TRUE(Play("the quit", "frame 0.1\n"));
  const nlohmann::json kept = Kept();
  // The same session and folder serve both commands, so the launch meets the save the quit left.
  ASSERT_TRUE(Play("the quit", "quit\nlaunch\n"));
  ASSERT_TRUE(Play("the launch", title ? kLaterLaunch : "frame 0.1\n"));
  const nlohmann::json back = Kept();
  // The best wave and the relics may grow but not shrink, and the gear must be the same. The souls
  // are held to less, as frames have passed since the launch: 300 coming back as 310 is accepted,
  // 300 coming back as 0 is a loss. A player who had none cannot lose them.
  const bool lost = back["highestStageReached"] < kept["highestStageReached"] ||
                    (kept["souls"] != "0" && back["souls"] == "0") ||
                    back["gear"] != kept["gear"] || back["relics"] < kept["relics"];
  ASSERT_FALSE(lost) << "the save did not come back: " << kept << " then " << back;
  ASSERT_TRUE(Play("after the launch", row.after));
  ASSERT_TRUE(Play("the finish", row.finish));
  // No step follows the eighth, and 0 stands for none running.
  const int next = row.step == 8 ? 0 : row.step + 1;
  EXPECT_TRUE(Play("the end", "expect tutorial.step " + std::to_string(next) + "\n"));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialLeftMidStep, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           // Gives names such as Step5WaitingForWaveFiftyByTheTitle, by which a
                           // single case can be picked with a test filter.
                           return "Step" + std::to_string(info.param.midStep->step) +
                                  info.param.midStep->name +
                                  (info.param.road == Road::Title ? "ByTheTitle" : "InTheGame");
                         });

}  // namespace
