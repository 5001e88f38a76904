#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "core/Notations.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"
#include "support/IntroScript.h"
#include "support/TestEngine.h"
#include "ui/UI.h"

// Every road a player takes into the game scene brings the whole save with
// it: a rich game is saved once, then played into by each road in a copy of
// its data folder, quit, and its save compared record by record.
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr uint64_t kSeed = 3;

// A game with something in every record: rituals unlocked, one at level 10
// that runs by itself; a blade levelled both ways kept in the inventory
// beside a relic, an axe levelled both ways and a hood worn; a relic worn and
// levelled; the shop's stock; a goal completed and one collected; the music
// and effect switches; and ten seconds of battle for the statistics. The
// intro has been watched.
constexpr const char* kRichGame = R"(finishTutorial
pref set introSceneWatched true
frame 0.1
give souls 575
tap ritualRow0/unlockButton
tap ritualAmountx10
frame 0.25
tap ritualRow0/upgradeButton
frame 0.25
tap ritualAmountx1
give souls 300
tap ritualRow1/unlockButton
frame 0.25
equip ThornedgeBlade
addItem RootsplitterAxe
tap equipmentTab
frame 0.02
give souls 1000
give ingots 1000
tap interface/contentArea/scrollRect/equipmentPanel/equipmentRows/equipmentRow1/upgradeButton
frame 0.02
tap interface/contentArea/scrollRect/equipmentPanel/equipmentRows/equipmentRow1/detailsButton
frame 0.02
tap permaUpgradeButton
frame 0.02
tap itemWindows/equippedItemPopupWindow/equippedItemPopupWindowFrame/closeButton
frame 0.02
tap interface/contentArea/scrollRect/equipmentPanel/equipmentRows/equipmentRow1/compareButton
frame 0.02
tap itemSlot0
frame 0.02
tap equipButton
frame 0.02
tap interface/contentArea/scrollRect/equipmentPanel/equipmentRows/equipmentRow1/upgradeButton
frame 0.02
tap interface/contentArea/scrollRect/equipmentPanel/equipmentRows/equipmentRow1/upgradeButton
frame 0.02
tap interface/contentArea/scrollRect/equipmentPanel/equipmentRows/equipmentRow1/detailsButton
frame 0.02
tap permaUpgradeButton
frame 0.02
tap itemWindows/equippedItemPopupWindow/equippedItemPopupWindowFrame/closeButton
frame 0.02
equip MossfeltHood
give seeds 650
tap shopTab
frame 0.02
tap interface/contentArea/scrollRect/shopPanel/shopOffers/shopOffer5/purchaseButton
frame 0.02
tap interface/contentArea/scrollRect/shopPanel/shopOffers/shopOffer5/purchaseButton
frame 0.02
tap relicsTab
frame 0.02
tap interface/contentArea/scrollRect/artifactPanel/artifactRow0/compareButton
frame 0.02
tap itemSlot0
frame 0.02
tap equipButton
frame 0.02
tap interface/contentArea/scrollRect/artifactPanel/artifactRow0/upgradeButton
frame 0.02
tap achievementsButton
run 0.1
tap achievementRow0/collectButton
run 0.1
tap achievementsClose
run 0.1
tap settingsButton
frame 0.02
tap sfxButton
frame 0.02
tap closeButton
frame 0.02
run 10 0.1
expect equipment.1.permaLevel 1
expect inventory.0.permaLevel 1
expect relics.currentArtifacts.0.level 1
expect rituals.0.currentRitualLevel 10
expect achievements.0.collected true
quit
)";

// From the title, once its fade allows a tap, through the loader (three
// build steps) into the game scene.
constexpr const char* kThroughTheTitle = R"(run 3
tap tapCanvas
frames 4 0.1
expect scene 2
)";

// The intro, from its first message to the tap that ends it.
const std::string kThroughTheIntro = std::string(R"(run 3
pref del introSceneWatched
tap tapCanvas
frames 4 0.1
expect scene 1
)") + testing_support::kIntroReadToItsEnd;

// What a start after time away pays and counts.
const std::vector<std::string> kEarnedAway = {"/currencySaveData/mySouls",
                                              "/statisticsSaveData/myRun/mySoulsEarned",
                                              "/statisticsSaveData/myRun/myTimeAway",
                                              "/statisticsSaveData/myRun/mySoulsEarnedAway",
                                              "/statisticsSaveData/myAllTime/mySoulsEarned",
                                              "/statisticsSaveData/myAllTime/myTimeAway",
                                              "/statisticsSaveData/myAllTime/mySoulsEarnedAway"};

struct Road {
  const char* name;
  int startScene;
  std::string script;
  // Readies the copy of the data folder the road plays in (`saved` is the
  // rich game's); may be empty.
  std::function<void(const fs::path& dataDir, const fs::path& saved)> prepare;
  // Members of the save the road's play may change besides the moment:
  // JSON pointers.
  std::vector<std::string> changedByPlay;
  // What must hold of those members, the save before and after; may be empty.
  std::function<void(const json& before, const json& after)> changes;
};

void PrintTo(const Road& road, std::ostream* out) {
  *out << road.name;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

double Amount(const json& number) {
  return number["mantissa"].get<double>() * std::pow(10.0, number["exponent"].get<double>());
}

engine::DateTime Start() {
  return *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local);
}

// Plays `script` in `dataDir` from `scene` on a clock at `now`; fails the
// test with the runner's errors when a line cannot be carried out. Returns
// the clock's time at the end.
engine::DateTime Play(const fs::path& dataDir, int scene, engine::DateTime now,
                      const std::string& script) {
  engine::FakeClock clock(now, engine::TimeSpan::Zero());
  app::GameSession session({dataDir, kSeed, scene}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  std::ostringstream out;
  std::ostringstream errors;
  app::ScriptRunner runner(session, clock, out, errors);
  std::istringstream input(script);
  EXPECT_EQ(runner.Run(input, "road.script"), app::ScriptRunner::kSuccess) << errors.str();
  return clock.LocalNow();
}

// What a save holds that a road must keep: all but its moment and what the
// road's own play may change.
json Kept(const fs::path& saveFile, const std::vector<std::string>& changedByPlay) {
  json save = json::parse(ReadFile(saveFile));
  json flat = save.flatten();
  // Every start goes on to the next stage and every frame counts as played;
  // the checksum sums all of it, the moment included.
  std::vector<std::string> changed = {"/savedAt",
                                      "/checksum",
                                      "/progressSaveData/myStageNumber",
                                      "/progressSaveData/myHighestStageReached",
                                      "/statisticsSaveData/myRun/myTimePlayed",
                                      "/statisticsSaveData/myRun/myHighestStage",
                                      "/statisticsSaveData/myAllTime/myTimePlayed",
                                      "/statisticsSaveData/myAllTime/myHighestStage"};
  changed.insert(changed.end(), changedByPlay.begin(), changedByPlay.end());
  const auto within = [](const std::string& key, const std::string& pointer) {
    return key == pointer || key.starts_with(pointer + "/");
  };
  for (const std::string& pointer : changed)
    for (auto it = flat.begin(); it != flat.end();)
      it = within(it.key(), pointer) ? flat.erase(it) : std::next(it);
  return flat.unflatten();
}

// The rich game, saved once for every test of a suite.
class RichSave : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    built_ = new testing_support::TempFolder;
    savedAt_ = Play(built_->path(), 2, Start(), kRichGame);
  }
  static void TearDownTestSuite() {
    delete built_;
    built_ = nullptr;
  }

  static fs::path Saved() { return built_->path() / "save.sav"; }
  // A copy of the rich game's data folder, for a test to play in.
  fs::path CopyOfTheSave() {
    const fs::path data = folder_.path() / "data";
    fs::copy(built_->path(), data, fs::copy_options::recursive);
    return data;
  }

  static testing_support::TempFolder* built_;
  static engine::DateTime savedAt_;
  testing_support::TempFolder folder_;
};

testing_support::TempFolder* RichSave::built_ = nullptr;
engine::DateTime RichSave::savedAt_;

class RoadsIntoTheGame : public RichSave, public ::testing::WithParamInterface<Road> {};

TEST_P(RoadsIntoTheGame, KeepEveryRecordOfTheSave) {
  const Road& road = GetParam();
  ASSERT_TRUE(fs::exists(Saved()));
  const fs::path data = CopyOfTheSave();
  if (road.prepare) road.prepare(data, Saved());

  Play(data, road.startScene, savedAt_, road.script + "quit\n");

  const json before = Kept(Saved(), road.changedByPlay);
  const json after = Kept(data / "save.sav", road.changedByPlay);
  for (const auto& [member, value] : before.items())
    EXPECT_EQ(after.value(member, json()), value) << member;
  const json progress = json::parse(ReadFile(data / "save.sav"))["progressSaveData"];
  const json saved = json::parse(ReadFile(Saved()))["progressSaveData"];
  EXPECT_GE(progress["myStageNumber"], saved["myStageNumber"]);
  EXPECT_GE(progress["myHighestStageReached"], saved["myHighestStageReached"]);
  if (road.changes)
    road.changes(json::parse(ReadFile(Saved())), json::parse(ReadFile(data / "save.sav")));
}

const Road kRoads[] = {
    {"TheTitleTap", 0, std::string(kThroughTheTitle) + "frame 0.02\n", {}, {}, {}},
    // The intro takes minutes, which the game counts as time away.
    {"TheTitleAndTheIntro", 0, kThroughTheIntro + "frame 0.02\n", {}, kEarnedAway, {}},
    // Closed while the loader builds the game scene, and opened again.
    {"TheTitleTapLeftWhileLoading",
     0,
     "run 3\ntap tapCanvas\nframes 2 0.1\nexpect scene 0\nquit\nlaunch\n" +
         std::string(kThroughTheTitle) + "frame 0.02\n",
     {},
     {},
     {}},
    {"TheGameSceneAtLaunch", 2, "frame 0.02\n", {}, {}, {}},
    {"ALaunchAfterAQuit", 2, "frame 0.02\nquit\nlaunch\nframe 0.02\n", {}, {}, {}},
    // A new game on another device takes the save in through the settings'
    // Import, and the game scene starts again from it.
    {"AnImportInTheGame",
     2,
     "frame 0.02\n"
     "expect inventory []\n"
     "tap settingsButton\n"
     "frame 0.02\n"
     "tap importSaveButton\n"
     "frames 4 0.02\n"
     "expect inventory.0.uid ThornedgeBlade\n",
     [](const fs::path& data, const fs::path& saved) {
       fs::remove_all(data);
       fs::create_directories(data);
       fs::copy_file(saved, data / "import.sav");
     },
     {},
     {}},
    // save.sav is found damaged at the next start: the backup of the launch
    // before, which is the save as it was then, takes its place.
    {"ABackupRestoredAfterDamage",
     0,
     std::string(kThroughTheTitle) + "frame 0.02\ncorruptSave garbage\nquit\nlaunch\n" +
         kThroughTheTitle + "expect popups \"[{\\\"name\\\":\\\"saveNoticeWindow\\\"}]\"\n",
     {},
     {},
     {}},
    // Two hours away: the ritual at level 10 paid while the game was closed.
    {"TheOfflineWindow",
     0,
     std::string("clock +7200\n") + kThroughTheTitle +
         "expect popups \"[{\\\"name\\\":\\\"offlineWindow\\\"}]\"\n",
     {},
     kEarnedAway,
     [](const json& before, const json& after) {
       EXPECT_GT(Amount(after["currencySaveData"]["mySouls"]),
                 Amount(before["currencySaveData"]["mySouls"]) + 1000);
       // Two hours, and the seconds on the title.
       EXPECT_NEAR(after["statisticsSaveData"]["myAllTime"]["myTimeAway"].get<double>(), 7203.4,
                   0.01);
     }},
};

INSTANTIATE_TEST_SUITE_P(, RoadsIntoTheGame, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                           return std::string(info.param.name);
                         });

// The frame in which the game scene first runs, the one first drawn, shows
// the restored game, not a new one for a moment.
TEST_F(RichSave, TheFirstFrameOfTheGameSceneShowsTheRestoredGame) {
  const json saved = json::parse(ReadFile(Saved()));
  const fs::path data = CopyOfTheSave();
  engine::FakeClock clock(savedAt_, engine::TimeSpan::Zero());
  app::GameSession session({data, kSeed, 0}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  session.Launch();
  session.engine().log().SetSink({});
  const auto frame = [&](float seconds) {
    clock.Advance(seconds);
    session.engine().Frame(seconds);
  };
  for (int i = 0; i < 30; ++i) frame(0.1f);
  engine::GameObject* title = session.engine().Find("tapCanvas");
  ASSERT_NE(title, nullptr);
  session.engine().Tap(*title);
  int frames = 0;
  do {
    frame(0.1f);
  } while (session.engine().activeScene()->number() != 2 && ++frames < 10);
  ASSERT_EQ(session.engine().activeScene()->number(), 2);

  const json state = session.modules().State(session.engine());
  const json& currency = saved["currencySaveData"];
  EXPECT_EQ(state["souls"], engine::LargeNumber(Amount(currency["mySouls"])).ToString());
  EXPECT_EQ(state["ingots"], engine::LargeNumber(Amount(currency["myIngots"])).ToString());
  EXPECT_GE(state["battle"]["stageNumber"], saved["progressSaveData"]["myStageNumber"]);
  EXPECT_EQ(state["equipment"][1]["uid"], "RootsplitterAxe");
  const game::UI* header = session.engine().FindObjectOfType<game::UI>();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->souls->text,
            game::Notations::Notation(engine::LargeNumber(Amount(currency["mySouls"]))));
  EXPECT_EQ(header->stageNumberText->text,
            std::to_string(state["battle"]["stageNumber"].get<int>()));
  session.Quit();
}

}  // namespace
