#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "SaveFixture.h"
#include "achievements/AchievementContent.h"
#include "app/GameModules.h"
#include "items/InventoryDatabase.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveRecovery.h"
#include "platform/AtomicFile.h"
#include "rituals/RitualContent.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 100;

// A day apart: a frame that never waits for the disk takes microseconds, so
// a run of 150 ms plays well over an hour of its clock.
engine::DateTime Start(int run) {
  return engine::DateTime::FromTicks(
      engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local)->Ticks() +
          run * engine::TimeSpan::kTicksPerDay,
      engine::DateTime::Kind::Local);
}

// The game of the data folder, run as fast as frames go until the process
// is killed; it never returns.
[[noreturn]] void PlayUntilKilled(const fs::path& dataDir, int run, bool durableWrites) {
  try {
    engine::FakeClock clock(Start(run), engine::TimeSpan::Zero());
    app::GameSession session({dataDir, static_cast<uint64_t>(run + 1), 2, durableWrites}, clock,
                             [] { return std::make_unique<engine::RecordingAudio>(); });
    session.Launch();
    session.engine().log().SetSink({});
    for (;;) {
      clock.Advance(0.02);
      session.engine().Frame(0.02f);
    }
  } catch (...) {
    _exit(3);
  }
}

// What a save file holds when it is whole and loads; otherwise the test fails.
std::string SavedAt(const fs::path& file, const game::SaveCatalogue& catalogue) {
  std::string text;
  if (auto problem = engine::AtomicFile::Read(file, text, game::SaveFormat::kMaxBytes)) {
    ADD_FAILURE() << *problem;
    return "";
  }
  try {
    std::vector<std::string> notes;
    return game::SaveRecovery::Decode(text, catalogue, notes).savedAt;
  } catch (const game::SaveFormatError& e) {
    ADD_FAILURE() << file << " is not whole: " << e.what();
    return "";
  }
}

// A game at game speed 10 is killed at random moments, also while it starts
// and while it writes; after every kill the save on the disk is whole and no
// older than the last one seen complete, every backup loads, nothing had to
// be kept aside, and the next start carries on from it. Writes that skip the
// disk flushes (a throwaway data folder) must hold up to a kill all the same.
class SaveCrash : public testing::TestWithParam<bool> {};

TEST_P(SaveCrash, AKillAtAnyMomentLeavesTheLastCompletedSaveWhole) {
  testing_support::TempFolder folder;
  const fs::path save = folder.path() / "save.sav";
  const fs::path content = app::GameModules::DefaultContentFolder();
  const game::InventoryDatabase items = game::InventoryDatabase::Load(content);
  game::SaveCatalogue catalogue;
  catalogue.items = &items;
  catalogue.ritualCount = game::RitualContent::Load(content).rituals.size();
  for (const game::Achievements& goal : game::AchievementContent::Load(content).achievements)
    catalogue.achievementIDs.push_back(goal.ID);
  {
    // A game of speed 10 for a long while: its save is the one every run loads.
    engine::FakeClock clock(Start(0), engine::TimeSpan::Zero());
    app::GameSession session({folder.path(), 1, 2}, clock,
                             [] { return std::make_unique<engine::RecordingAudio>(); });
    session.Launch();
    session.engine().log().SetSink({});
    session.engine().Frame(0.02f);
    session.Quit();
    std::string text;
    ASSERT_FALSE(engine::AtomicFile::Read(save, text, game::SaveFormat::kMaxBytes));
    game::SaveFile file = game::SaveFormat::Read(text);
    file.data.gameSpeedData = {1e7f, 10, true};
    ASSERT_FALSE(engine::AtomicFile::Write(save, game::SaveFormat::Write(file)));
  }

  std::mt19937 random(15);
  std::uniform_int_distribution<int> delayMs(0, 150);
  int killedWhileStarting = 0;
  int savesSeen = 0;
  int newerThanSeen = 0;
  for (int run = 1; run <= kKills; ++run) {
    SCOPED_TRACE(run);
    std::string seen = SavedAt(save, catalogue);
    const std::string before = seen;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayUntilKilled(folder.path(), run, GetParam());

    const auto until = Clock::now() + std::chrono::milliseconds(delayMs(random));
    while (Clock::now() < until) {
      const std::string now = SavedAt(save, catalogue);
      if (now != seen) {
        EXPECT_GT(now, seen) << "a save went back in time while the game ran";
        seen = now;
        ++savesSeen;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game ended by itself with status " << status;

    const std::string after = SavedAt(save, catalogue);
    EXPECT_GE(after, seen) << "the save is older than the last one seen complete";
    if (after > seen) ++newerThanSeen;
    if (after == before) ++killedWhileStarting;
    for (const auto& entry : fs::directory_iterator(folder.path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with("save.sav.damaged"))
          << "a save had to be kept aside: " << entry.path();
    for (const auto& entry : fs::directory_iterator(folder.path() / "backups"))
      if (entry.path().extension() == ".sav") SavedAt(entry.path(), catalogue);
  }

  RecordProperty("kills", kKills);
  RecordProperty("savesSeenDuringRuns", savesSeen);
  std::cout << "[ crash    ] " << kKills << " kills; " << savesSeen
            << " saves seen complete while the game ran; after " << newerThanSeen
            << " kills the save was newer than the last one seen (written between the last "
               "look and the kill); "
            << killedWhileStarting << " kills came before the run's first save; "
            << (HasFailure() ? "SAVES WERE LOST OR TORN" : "no save lost or torn") << "\n";

  // The last save still starts the game as it is.
  engine::FakeClock clock(Start(kKills + 1), engine::TimeSpan::Zero());
  app::GameSession session({folder.path(), 1, 2}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  session.Launch();
  session.engine().log().SetSink({});
  session.engine().Frame(0.02f);
  const nlohmann::json state = session.modules().State(session.engine());
  EXPECT_TRUE(state["save"]["notice"].is_null()) << state["save"]["notice"];
  EXPECT_EQ(state["gameSpeed"], 10.0);
}

INSTANTIATE_TEST_SUITE_P(Writes, SaveCrash, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "Flushed" : "Unflushed";
                         });

}  // namespace
