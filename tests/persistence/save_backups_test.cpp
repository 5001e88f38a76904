#include "SaveFixture.h"
#include "core/GameManager.h"
#include "platform/AtomicFile.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using save_testing::GameSceneSave;

DateTime Local(const char* iso) {
  return *DateTime::ParseIso(iso, DateTime::Kind::Local);
}

TimeSpan Hours(int hours) {
  return TimeSpan::FromTicks(hours * TimeSpan::kTicksPerHour);
}

// A player plays, the device's zone or clock changes, the player plays on,
// and then the save is damaged: the backup that takes its place is the one
// made last in real time, whatever the clocks read.
TEST_F(GameSceneSave, ADamagedSaveIsReplacedByTheBackupMadeLastInRealTime) {
  struct Case {
    const char* what;
    const char* firstLocal;
    int firstOffsetHours;
    const char* laterLocal;
    int laterOffsetHours;
  };
  const Case cases[] = {
      // 12:01 at +05:00 is 07:01 UTC, before 07:12 at +00:00.
      {"a zone left", "2026-01-01T12:00:30", 5, "2026-01-01T07:12:00", 0},
      {"a clock set a year ahead, then right", "2027-01-01T12:00:30", 0, "2026-01-01T12:00:00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder.path() / "backups");
    std::filesystem::remove(SaveFile());
    clock.SetUtcOffset(Hours(c.firstOffsetHours));
    clock.Set(Local(c.firstLocal));
    Launch();
    Frames(1, 0.02f);
    game::GameManager::instance->playerInfo.ingots = 111;
    Frames(60, 1.0f);  // into the next minute, which keeps a backup of its own
    session.Quit();

    clock.SetUtcOffset(Hours(c.laterOffsetHours));
    clock.Set(Local(c.laterLocal));
    Launch();
    Frames(1, 0.02f);
    game::GameManager::instance->playerInfo.ingots = 222;
    Frames(5, 1.0f);
    session.Quit();

    ASSERT_FALSE(engine::AtomicFile::Write(SaveFile(), "{\"formatVersion\""));
    clock.Advance(60);
    Launch();
    Frames(1, 0.02f);
    EXPECT_EQ(State()["ingots"], "222") << State()["save"]["notice"];
    session.Quit();
  }
}

}  // namespace
