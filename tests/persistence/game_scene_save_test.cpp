/*
 * Runs the whole game scene frame by frame in a folder of its own and checks what reaches the save
 * file and what a later launch makes of it. A typical test calls Launch, runs one frame so that
 * the loaded state takes effect, changes the managers directly, calls Quit, which writes the save,
 * and launches again to compare. Results are read from the JSON that State() gives or from the
 * files themselves. The managers are reached through global instances, so they can be used only
 * after a Launch. Other tests cover the timed saves, failing writes, export and import, and
 * damaged files.
 */
#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "SaveFixture.h"
#include "achievements/AchievementManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveManager.h"
#include "platform/FileMessages.h"
#include "rituals/RitualManager.h"
#include "rituals/RitualProgressBar.h"
#include "ui/Settings.h"

namespace {

using engine::LargeNumber;
using nlohmann::json;
using save_testing::GameSceneSave;
using save_testing::ReadFile;
namespace fs = std::filesystem;

// Gives a test its own clone of the database item with this uid, so that levels and costs can be
// set on it for one test. It needs a launched game, because the database is reached through
// GameManager::instance. T must be the item's real class, since static_pointer_cast checks nothing
// at run time.
template <class T>
std::shared_ptr<T> Copy(const std::string& uid) {
  const game::Item* definition = game::GameManager::instance->inventoryDatabase->FindItem(uid);
  EXPECT_NE(definition, nullptr) << uid;
  return std::static_pointer_cast<T>(definition->Clone());
}

// The ritual is looked up through the manager's instance at every call, so after another Launch
// the same index gives the ritual of the new scene. An index out of range makes at() throw.
game::RitualDisplay& Ritual(int index) {
  return *game::RitualManager::instance->ritualDisplays.at(index);
}

// The bar is found by the name of a child of the ritual's game object, so renaming that child in
// the scene breaks the tests that use it.
game::RitualProgressBar& Bar(int index) {
  return *Ritual(index)
              .gameObject()
              .FindChild("progressBar")
              ->GetComponent<game::RitualProgressBar>();
}

TEST_F(GameSceneSave, AFirstStartWearsTheStartingGearStocksTheShopAndSavesAfterThreeSeconds) {
  Launch();
  Frames(1, 0.02f);
  const json state = State();
  for (const json& slot : state["equipment"]) {
    // A null entry is an empty slot. The assert ends the test there, because the next check reads
    // the slot's fields.
    ASSERT_FALSE(slot.is_null());
    EXPECT_EQ(slot["tier"], 0) << slot["uid"];
  }
  EXPECT_GT(state["shop"]["offers"].size(), 0u);
  EXPECT_FALSE(state["offline"]["shown"]);
  EXPECT_EQ(state["popups"], json::array());
  // Only 0.02 s have been played: the shop is stocked already, but no save is due, so there is
  // neither a file nor a time of a last save.
  EXPECT_FALSE(state["save"]["exists"]);
  EXPECT_TRUE(state["save"]["lastSaveGameTime"].is_null());

  Frames(148, 0.02f);  // 2.98 s in all
  EXPECT_FALSE(State()["save"]["exists"]);
  // These are frames 150 and 151, which bring the game time to 3.00 s and 3.02 s. The save comes
  // with the second of them, hence the 3.02 checked below.
  Frames(2, 0.02f);
  EXPECT_TRUE(State()["save"]["exists"]);
  EXPECT_NEAR(State()["save"]["lastSaveGameTime"].get<double>(), 3.02, 1e-4);
  EXPECT_EQ(State()["save"]["backups"], 1) << "the first minute of play";
}

TEST_F(GameSceneSave, WithFramesOfASecondTheFourthFrameSavesAndTheCountStartsAgain) {
  Launch();
  std::vector<double> saves;
  for (int frame = 1; frame <= 8; ++frame) {
    Frames(1, 1.0f);
    const json last = State()["save"]["lastSaveGameTime"];
    // A save shows here only as a change of lastSaveGameTime, so a time is noted when it differs
    // from the last one noted. Null means that nothing has been saved yet.
    if (!last.is_null() && (saves.empty() || saves.back() != last.get<double>()))
      saves.push_back(last.get<double>());
  }
  // Three frames make exactly 3 s and do not save yet; the fourth goes past it and does. The count
  // then starts from zero. If the extra second were carried over, the next save would come at 7
  // instead of 8.
  EXPECT_EQ(saves, (std::vector<double>{4, 8}));
}

TEST_F(GameSceneSave, AtGameSpeedTwoTheSavesComeTwiceAsOftenInRealTime) {
  Launch();
  Frames(1, 0.02f);
  game::GameManager& manager = *game::GameManager::instance;
  manager.gameSpeed = 2;
  manager.gameSpeedActive = true;
  manager.gameSpeedDuration = 900;
  Frames(1, 0.02f);  // the time scale follows from the next frame
  std::vector<double> realTimes;
  double last = -1;
  const float frame = 1.0f / 60;
  // Seven real seconds at double speed are about fourteen seconds of game time, which leaves room
  // for the four saves asked for below.
  for (int i = 0; i < 60 * 7; ++i) {
    Frames(1, frame);
    const json saved = State()["save"]["lastSaveGameTime"];
    if (!saved.is_null() && saved.get<double>() != last) {
      last = saved.get<double>();
      // lastSaveGameTime is in game time, which the speed stretches, so the real moment of the
      // save is taken from the unscaled clock.
      realTimes.push_back(engine().time().unscaledTime());
    }
  }
  ASSERT_GE(realTimes.size(), 4u);
  // Three game seconds at speed 2 pass in 1.5 real seconds. A save can only fall on a frame, so
  // the gap may be off by one frame, 1/60 s, plus a little for rounding.
  for (std::size_t i = 1; i < realTimes.size(); ++i)
    EXPECT_NEAR(realTimes[i] - realTimes[i - 1], 1.5, frame + 1e-4) << i;
}

TEST_F(GameSceneSave, RestoredRitualsAtLevelTenStartTheirRunsAndUnlockedOnesHideTheirButton) {
  Launch();
  Frames(1, 0.02f);
  // The levels are 10, 10, 10 and 9, which puts the limit between the third and the fourth ritual.
  // Ritual 4 is left locked for the last check.
  for (int i = 0; i < 4; ++i) {
    Ritual(i).isUnlocked = true;
    Ritual(i).currentRitualLevel = i < 3 ? 10 : 9;
  }
  // No timed save has come after a single frame, so it is the quit that writes what the next
  // launch loads.
  session.Quit();

  Launch();
  int raised = 0;
  // The subscription has to stand between Launch and the first frame, because the restored rituals
  // raise the event during that frame.
  auto counting = game::GameEvents::autoUpgradeEvent.Subscribe([&] { ++raised; });
  Frames(1, 0.02f);
  EXPECT_EQ(raised, 3) << "once for each ritual at level 10 or more";
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Bar(i).isUpgrading, i < 3);
    EXPECT_FALSE(Ritual(i).unlockButton->activeSelf());
    EXPECT_EQ(Ritual(i).currentRitualLevel, LargeNumber(i < 3 ? 10 : 9));
  }
  EXPECT_EQ(Bar(0).timeToUpgrade, Ritual(0).currentRitualTime) << "a full run";
  EXPECT_TRUE(Ritual(4).unlockButton->activeSelf()) << "a locked ritual keeps its button";
}

TEST_F(GameSceneSave, RelicsInTheInventoryAndWornCountAsOwnedAfterALoad) {
  Launch();
  Frames(1, 0.02f);
  game::Inventory::Instance()->Add(Copy<game::Artifact>("SoulLantern"));
  game::Inventory::Instance()->Add(Copy<game::Artifact>("MinersMole"));
  game::ArtifactManager::Instance()->Equip(Copy<game::Artifact>("HeartOfTheGrove"), nullptr);
  session.Quit();
  Launch();
  Frames(1, 0.02f);
  // The first session never set artifactsOwned itself, so the 3 comes from the load: two relics in
  // the inventory and one worn.
  EXPECT_EQ(game::ArtifactManager::Instance()->artifactsOwned, 3);
}

TEST_F(GameSceneSave, OnlyRestoredGearAboveTheStartingTierAnnouncesItself) {
  Launch();
  Frames(1, 0.02f);
  game::EquipmentManager::Instance()->Equip(Copy<game::Equipment>("MossfeltHood"));
  session.Quit();
  Launch();
  std::vector<std::string> announced;
  auto listening = game::GameEvents::loadEquipmentEvent.Subscribe(
      [&](game::Equipment* eq) { announced.push_back(eq->UID); });
  Frames(1, 0.02f);
  // The starting gear is of tier 0 and is worn after the load as well, but it must not appear in
  // this list.
  EXPECT_EQ(announced, (std::vector<std::string>{"MossfeltHood"}));
}

// Returns the live list, so a test can set flags or take goals out in place. It belongs to the
// engine passed in and is fetched again after each Launch.
std::vector<game::Achievements>& Goals(engine::Engine& engine) {
  return game::AchievementManager::Instance(engine)->achievementList;
}

// What each achievement of the list holds, by id: "+" completed, "$" collected.
std::map<std::string, std::string> FlagsById(const std::vector<game::Achievements>& goals) {
  // Keyed by id, the flags of two lists compare equal whatever the order of the goals. A goal with
  // neither flag gives an empty string, and an id listed twice would keep only the flags of its
  // last entry.
  std::map<std::string, std::string> flags;
  for (const game::Achievements& goal : goals)
    flags[goal.ID] = std::string(goal.completed ? "+" : "") + (goal.collected ? "$" : "");
  return flags;
}

// Another version's list, longer or in another order, loses no goal: each
// record finds its achievement by id, and the records of achievements the
// list no longer holds wait in the save until a list holds them again.
TEST_F(GameSceneSave, AchievementRecordsFindTheirGoalsByIdInAShorterListAndComeBackInALongerOne) {
  Launch();
  Frames(1, 0.02f);
  std::vector<game::Achievements>& goals = Goals(engine());
  // The goals taken out further down reach index 10, so a shorter list would make those erases
  // invalid.
  ASSERT_GE(goals.size(), 12u);
  // Every second goal is completed and every fourth is collected too, so all three cases occur:
  // index 0 gives "+$", index 2 gives "+" and index 1 gives nothing.
  for (std::size_t i = 0; i < goals.size(); i += 2) goals[i].completed = true;
  for (std::size_t i = 0; i < goals.size(); i += 4) goals[i].collected = true;
  const std::map<std::string, std::string> played = FlagsById(goals);
  const std::size_t count = goals.size();
  session.Quit();

  // A version whose list is reversed and lacks five goals, flagged and not.
  Launch();
  // The list is changed after Launch but before the first frame, so that the records are matched
  // against the shorter list when the save takes effect in that frame.
  std::vector<game::Achievements>& fewer = Goals(engine());
  std::vector<std::string> removed;
  // The indices run downwards so that an erase does not shift the goals still to be removed. Of
  // these, 10 is completed, 8 and 4 are completed and collected, and 5 and 1 are neither.
  for (std::size_t i : {10u, 8u, 5u, 4u, 1u}) {
    removed.push_back(fewer[i].ID);
    fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::reverse(fewer.begin(), fewer.end());
  Frames(1, 0.02f);
  ASSERT_EQ(Goals(engine()).size(), count - 5);
  for (const auto& [id, flags] : FlagsById(Goals(engine()))) EXPECT_EQ(flags, played.at(id)) << id;
  std::vector<std::string> order;
  for (const game::Achievements& goal : Goals(engine())) order.push_back(goal.ID);
  session.Quit();

  const json saved = json::parse(ReadFile(SaveFile()));
  std::vector<std::string> written;
  for (const json& r : saved["achievementsSaveData"]) written.push_back(r["myAchievementID"]);
  EXPECT_EQ(written, order) << "one record per goal of the list, in its order";
  std::vector<std::string> kept;
  for (const json& r : saved["keptSaveData"]["achievementsSaveData"])
    kept.push_back(r["myAchievementID"]);
  // Sorting both sides checks which records are kept and leaves open the order in which they wait.
  std::sort(kept.begin(), kept.end());
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(kept, removed);

  // The whole list again: every goal has what it had when it was played.
  Launch();
  Frames(1, 0.02f);
  EXPECT_EQ(FlagsById(Goals(engine())), played);
  // Every waiting record has found its goal again, so the save written by this quit must have
  // nothing left in the kept list.
  session.Quit();
  EXPECT_EQ(json::parse(ReadFile(SaveFile()))["keptSaveData"]["achievementsSaveData"],
            json::array());
}

// The parts of the state a save carries.
json Kept(const json& state) {
  // The stage numbers are left out on purpose: the first frame after a start goes on to the next
  // stage, so they would differ between the two launches.
  json kept;
  for (const char* key : {"souls", "seeds", "ingots", "inventory", "equipment", "relics",
                          "settings", "gameSpeed", "achievements"})
    kept[key] = state[key];
  kept["kills"] = state["battle"]["kills"];
  for (const json& row : state["rituals"])
    kept["rituals"].push_back({row["currentRitualLevel"], row["currentIncomeAmount"],
                               row["currentUnlockCost"], row["currentRitualTime"],
                               row["isUnlocked"]});
  // Only the equipment on offer is compared, because the shop does not keep relics in the save.
  // With no such offer the "shop" key is missing on both sides, which still compares equal.
  for (const json& offer : state["shop"]["offers"])
    if (offer["kind"] == "equipment") kept["shop"].push_back(offer["uid"]);
  return kept;
}

TEST_F(GameSceneSave, AGameComesBackAsItWasQuit) {
  Launch();
  Frames(1, 0.02f);
  game::GameManager& manager = *game::GameManager::instance;
  // 4.25 times ten to the 5000th is far beyond the range of a double, so the amount survives only
  // if mantissa and exponent are both saved.
  manager.playerInfo = game::PlayerInfo(LargeNumber::FromComponents(4.25, 5000), 77, 1234);
  auto hood = Copy<game::Equipment>("MossfeltHood");
  // The four values all differ, so a field that is lost or swapped with another on the way through
  // the save shows in the comparison.
  hood->tempLevel = 12;
  hood->permaLevel = 3;
  hood->tempUpgradeCost = 999;
  hood->permaUpgradeCost = 4321;
  game::EquipmentManager::Instance()->Equip(hood);
  game::Inventory::Instance()->Add(Copy<game::Equipment>("ThornedgeBlade"));
  auto lamp = Copy<game::Artifact>("SoulLantern");
  lamp->level = 5;
  lamp->upgradeCost = 650;
  game::ArtifactManager::Instance()->Equip(lamp, nullptr);
  game::ArtifactManager::Instance()->artifactsOwned += 1;  // as its purchase would
  Ritual(0).isUnlocked = true;
  Ritual(0).currentRitualLevel = 3;
  game::Settings::Instance(engine())->SfxToggle();
  game::GameEvents::achievementCompleteEvent.Raise("ritualUnlocked0");
  Frames(1, 0.02f);
  const json before = Kept(State());
  EXPECT_TRUE(before["achievements"][0]["completed"]);
  const json battle = State()["battle"];
  session.Quit();
  // The stages are taken from the file, because by the time the next launch can be asked, its
  // first frame has already moved the battle on.
  const game::ProgressSaveData progress =
      game::SaveFormat::Read(ReadFile(SaveFile())).data.progressSaveData;
  EXPECT_EQ(progress.myStageNumber, battle["stageNumber"]);
  EXPECT_EQ(progress.myHighestStageReached, battle["highestStageReached"]);

  Launch();
  Frames(1, 0.02f);
  const json after = Kept(State());
  EXPECT_EQ(after, before) << "before: " << before.dump(1) << "\nafter: " << after.dump(1);
  // The goal completed in the first session comes back completed without being announced a second
  // time.
  EXPECT_EQ(State()["popups"], json::array());
  // The battle's first frame goes on to the next stage, as at every start.
  EXPECT_EQ(State()["battle"]["stageNumber"], progress.myStageNumber + 1);
}

// A save the game wrote before the moment carried its offset from UTC.
TEST_F(GameSceneSave, ASaveOfAnEarlierFormatLoadsAndIsSavedAgainInTheNewOne) {
  // The fixture is found beside this source file, so the test does not depend on the folder it is
  // run from. It has to be copied before Launch, which is when the game looks for a save.
  const fs::path fixture = fs::path(__FILE__).parent_path() / "fixtures/format-2-game.sav";
  fs::copy_file(fixture, SaveFile());
  clock.Set(*engine::DateTime::ParseIso("2026-03-02T08:00:00", engine::DateTime::Kind::Local));
  Launch();
  Frames(1, 0.02f);
  EXPECT_EQ(State()["save"]["notice"], nullptr);
  EXPECT_EQ(State()["ingots"], "1E+40");
  EXPECT_EQ(State()["battle"]["highestStageReached"], 141) << "140, and the first frame's stage";
  const json state = State();
  std::vector<std::string> items;
  for (const json& item : state["inventory"]) items.push_back(item["uid"]);
  EXPECT_EQ(items, (std::vector<std::string>{"ThornedgeBlade", "MinersMole", "GlowwormLantern",
                                             "SoulLantern"}));
  const std::size_t goals = state["achievements"].size();
  EXPECT_EQ(state["achievements"].back()["ID"], "reachWave100");
  EXPECT_TRUE(state["achievements"].back()["completed"]) << "found by id at its new place";
  session.Quit();
  const json saved = json::parse(ReadFile(SaveFile()));
  EXPECT_EQ(saved["formatVersion"], game::SaveFormat::kFormatVersion);
  // The date and time with three decimals, as in 2026-03-02T08:00:00.000, take 23 characters, so
  // what is left from index 23 on is the offset.
  EXPECT_EQ(saved["savedAt"].get<std::string>().substr(23), "+00:00");
  // The goals this version no longer lists wait in the save, not lost.
  const std::size_t records = json::parse(ReadFile(fixture))["achievementsSaveData"].size();
  // Each goal of the current list has one record and the rest of the fixture's records are in the
  // kept part, so the two sizes add up to the fixture's count: none is dropped or doubled.
  EXPECT_EQ(saved["achievementsSaveData"].size(), goals);
  EXPECT_EQ(saved["keptSaveData"]["achievementsSaveData"].size() + goals, records);
}

TEST_F(GameSceneSave, AStateThatWouldNotLoadBackIsNotWrittenAndTheLastGoodSaveStays) {
  Launch();
  Frames(1, 0.02f);
  game::SaveManager& saves = *game::SaveManager::instance;
  // SaveAndWait returns once the write is over, so the file can be read on the next line. Save
  // alone leaves the writing to another thread.
  ASSERT_TRUE(saves.SaveAndWait());
  const std::string good = ReadFile(SaveFile());
  // A negative amount fails the check before a write is started, so Save itself returns false and
  // the file keeps its bytes.
  game::GameManager::instance->playerInfo.souls = -5;
  EXPECT_FALSE(saves.Save());
  EXPECT_TRUE(ReadFile(SaveFile()) == good);
  EXPECT_TRUE(Logged("currencySaveData.mySouls: -5 is below 0; the last good save is kept"));
  const int errors = engine().log().ErrorCount();
  EXPECT_FALSE(saves.Save());
  EXPECT_EQ(engine().log().ErrorCount(), errors) << "the same failure is told once";
  EXPECT_TRUE(ReadFile(SaveFile()) == good);

  game::GameManager::instance->playerInfo.souls = 5;
  EXPECT_TRUE(saves.SaveAndWait()) << "the game saves again once its state is sound";
  EXPECT_FALSE(ReadFile(SaveFile()) == good);
}

// The write runs on the writer's thread while the frames go on; what became
// of it can be read at once from any thread, and a failure reaches the log
// on the main loop with the next frame, once, until a save is written again.
TEST_F(GameSceneSave, AWriteThatFailsOffTheMainLoopIsToldOnItAndTheNextSaveWritesAgain) {
  Launch();
  Frames(1, 0.02f);
  game::SaveManager& saves = *game::SaveManager::instance;
  // The temporary file the write goes through cannot be made.
  const fs::path blocker = folder.path() / "save.sav.tmp";
  // A folder stands where the temporary file should go. With something inside, it can be neither
  // opened as a file nor cleared away by a plain remove.
  fs::create_directories(blocker / "inside");
  // Failed writes are numbered too, so a test can wait for a given attempt. 20000 rounds of at
  // least 100 microseconds give the writer two seconds or more before the assert fails.
  const auto waitForWrite = [&](std::uint64_t number) {
    for (int i = 0; i < 20000 && saves.lastWrite().number < number; ++i)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    ASSERT_EQ(saves.lastWrite().number, number);
  };
  // A save is due once more than three seconds are counted. 151 frames of 0.02 s make 3.02 s, so
  // each such batch brings one write.
  Frames(151, 0.02f);
  waitForWrite(1);
  ASSERT_TRUE(saves.lastWrite().problem);
  EXPECT_NE(saves.lastWrite().problem->find("cannot write"), std::string::npos)
      << *saves.lastWrite().problem;
  EXPECT_FALSE(Logged("cannot save the game")) << "told on the main loop, not the writer's";
  // A failed write is not a save, so there is still no time of a last one.
  EXPECT_FALSE(saves.lastSaveGameTime());
  Frames(1, 0.02f);
  EXPECT_TRUE(Logged("cannot save the game: " + *saves.lastWrite().problem));
  const int errors = engine().log().ErrorCount();
  Frames(151, 0.02f);
  waitForWrite(2);
  Frames(1, 0.02f);
  EXPECT_EQ(engine().log().ErrorCount(), errors) << "the same failure is told once";
  EXPECT_FALSE(fs::exists(SaveFile()));

  fs::remove_all(blocker);
  Frames(151, 0.02f);
  waitForWrite(3);
  EXPECT_FALSE(saves.lastWrite().problem);
  Frames(1, 0.02f);
  EXPECT_TRUE(saves.lastSaveGameTime());
  EXPECT_TRUE(fs::exists(SaveFile()));
  EXPECT_EQ(game::SaveFormat::Read(ReadFile(SaveFile())).savedAt, saves.lastWrite().savedAt);
}

TEST_F(GameSceneSave, TheSettingsWindowExportsTheSaveAndImportsAnotherInItsPlace) {
  Launch();
  Frames(1, 0.02f);
  game::GameManager::instance->playerInfo.souls = 500;
  Tap("settingsButton");
  const fs::path exported = folder.path() / "export.sav";
  // A folder that is not empty takes the place of the export file, so the export must fail.
  fs::create_directories(exported / "in the way");
  Tap("exportSaveButton");
  const std::string refused = State()["save"]["notice"];
  EXPECT_NE(refused.find(engine::QuotedPath(exported).append(" is a folder")), std::string::npos)
      << refused;
  // The notice has to name the file the player asked for, not a temporary one used on the way to
  // it.
  EXPECT_EQ(refused.find(".tmp"), std::string::npos) << refused;
  fs::remove_all(exported);
  Tap("exportSaveButton");
  EXPECT_EQ(State()["save"]["notice"], "The save is exported to\n" + exported.string());
  // The 500 souls were set after the only frame and no save has been made since, so the export
  // takes the game as it is at that moment.
  const game::SaveFile copy = game::SaveFormat::Read(ReadFile(exported));
  EXPECT_EQ(copy.data.currencySaveData.mySouls, LargeNumber(500));

  Tap("importSaveButton");
  EXPECT_NE(State()["save"]["notice"].get<std::string>().find("put it at"), std::string::npos)
      << "no import.sav yet";

  // Three amounts tell the games apart: 500 in the exported copy, 12345 in the save to import and
  // 600 in the game running when the import is tapped.
  game::SaveFile other = copy;
  other.data.currencySaveData.mySouls = 12345;
  std::ofstream(folder.path() / "import.sav") << game::SaveFormat::Write(other);
  game::GameManager::instance->playerInfo.souls = 600;
  Tap("importSaveButton");
  Frames(5, 0.02f);  // the game scene starts again
  EXPECT_EQ(State()["souls"], "12345");
  // The scene has started again, so the settings window is opened once more for the second import
  // below.
  Tap("settingsButton");
  const game::SaveFile kept =
      game::SaveFormat::Read(ReadFile(folder.path() / "backups/import-1.sav"));
  EXPECT_EQ(kept.data.currencySaveData.mySouls, LargeNumber(600))
      << "the game of the moment of the import";

  std::ofstream(folder.path() / "import.sav") << "not a save";
  Tap("importSaveButton");
  EXPECT_NE(State()["save"]["notice"].get<std::string>().find("could not be imported"),
            std::string::npos);
  // An import that is refused leaves the running game as it was.
  EXPECT_EQ(State()["souls"], "12345");
}

TEST_F(GameSceneSave, ALostSaveAndItsBackupsStayAsideWhileANewGamePlaysOn) {
  Launch();
  Frames(480, 0.5f);  // four minutes, a backup for each
  session.Quit();
  std::map<fs::path, std::string> damaged;
  for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
    const fs::path file = entry.path();
    if (file.extension() != ".sav") continue;
    // Each file gets a text made from its own name, so the comparison at the end also notices
    // files that were swapped.
    damaged[fs::relative(file, folder.path())] = "damaged " + file.filename().string();
    std::ofstream(file) << damaged[fs::relative(file, folder.path())];
  }
  ASSERT_GE(damaged.size(), 4u);

  Launch();
  Frames(1, 0.02f);
  const std::string notice = State()["save"]["notice"];
  EXPECT_NE(notice.find("a new game begins"), std::string::npos) << notice;
  // The suffix is a date and a time of day, 12:04:00, which the clock shows after the four minutes
  // played.
  EXPECT_NE(notice.find("save.sav.damaged-20260101-120400"), std::string::npos) << notice;
  EXPECT_NE(notice.find("backups.damaged-20260101-120400"), std::string::npos) << notice;
  Frames(720, 0.5f);  // six minutes of the new game fill its backup chains
  session.Quit();

  std::map<fs::path, std::string> kept;
  for (const auto& [file, text] : damaged) {
    // save.sav lies at the top of the folder, so its relative path has no parent. The other files
    // are in backups, which is moved aside as a whole with the names inside unchanged.
    const std::string name = file.parent_path().empty()
                                 ? "save.sav.damaged-20260101-120400"
                                 : "backups.damaged-20260101-120400/" + file.filename().string();
    kept[file] = ReadFile(folder.path() / name);
  }
  EXPECT_EQ(kept, damaged);
}

}  // namespace
