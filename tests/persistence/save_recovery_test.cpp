/*
 * Checks what loading a game does when the save is good, damaged, too new, dated in the future or
 * missing. The fixture builds a real folder whose save and backups each carry a different number
 * of souls, so that number tells which copy was loaded. The tests change or remove files, call
 * Load, and look at the kind of result, the player's notice, the log and what is left on disk. The
 * clock is fixed, so the names of files kept aside can be foretold.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "items/InventoryDatabase.h"
#include "persistence/SaveChecksum.h"
#include "persistence/SaveRecovery.h"
#include "platform/AtomicFile.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using game::LoadedSave;
using game::SaveFile;
using game::SaveFormat;

// Binary mode keeps the bytes as they are, so texts compare exactly. A file that cannot be opened
// gives an empty text.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Goes through the real writer, so the text carries a checksum that loading accepts; `souls` marks
// the copy.
std::string SaveText(const std::string& savedAt, int souls) {
  SaveFile save;
  save.savedAt = savedAt;
  save.data.currencySaveData.mySouls = souls;
  return SaveFormat::Write(save);
}

// A data folder with a save and backups of three moments: the launch
// backup is the newest, the minute backups older.
class SaveRecoveryTest : public ::testing::Test {
 protected:
  SaveRecoveryTest() : store(folder.path()) {
    log.SetSink({});
    catalogue.items = &database;
    // Two writes in different minutes give two minute backups: 11:59 with 2 souls in minute-1 and
    // 11:58 with 1 in minute-2.
    store.Write(SaveText("2026-01-01T11:58:00.000+00:00", 1), "2026-01-01T11:58:00.000");
    store.Write(SaveText("2026-01-01T11:59:00.000+00:00", 2), "2026-01-01T11:59:00.000");
    store.KeepLaunchBackup(SaveText("2026-01-01T11:59:30.000+00:00", 3));
    // Written past the store, so this save of 12:00 has no backup, and losing it must bring back
    // an older one.
    engine::AtomicFile::Write(store.file(), SaveText("2026-01-01T12:00:00.000+00:00", 4));
  }

  LoadedSave Load() {
    return game::SaveRecovery::Load(store, catalogue, log, now, engine::TimeSpan::Zero());
  }
  int Souls(const LoadedSave& loaded) const {
    return static_cast<int>(loaded.save->data.currencySaveData.mySouls.ToDouble());
  }
  bool Logged(const std::string& part) const {
    for (const auto& entry : log.Entries())
      if (entry.message.find(part) != std::string::npos) return true;
    return false;
  }

  // Members are built in this order, and the store needs the folder's path, so the folder must
  // come first.
  testing_support::TempFolder folder;
  game::SaveStore store;
  game::InventoryDatabase database;
  game::SaveCatalogue catalogue;
  engine::Log log;
  // Fixed at 12:05:00, which gives the stamp 20260101-120500 in the names of files kept aside.
  engine::DateTime now =
      *engine::DateTime::ParseIso("2026-01-01T12:05:00", engine::DateTime::Kind::Local);
};

TEST_F(SaveRecoveryTest, AGoodSaveLoadsAsItIs) {
  const LoadedSave loaded = Load();
  ASSERT_EQ(loaded.kind, LoadedSave::Kind::Loaded);
  EXPECT_EQ(Souls(loaded), 4);
  EXPECT_TRUE(loaded.notice.empty());
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(SaveRecoveryTest, ABadSaveIsKeptAsideAndTheNewestGoodBackupTakesItsPlace) {
  const std::string good = SaveText("2026-01-01T12:00:00.000+00:00", 4);
  nlohmann::json wrongType = nlohmann::json::parse(good);
  wrongType["progressSaveData"]["myKills"] = "many";
  // The old checksum goes and Signed below makes one for the changed text, so the load gets past
  // the checksum and fails on the type of myKills.
  wrongType.erase("checksum");
  std::string changedLetter = good;
  // The fourth letter of the key changes, giving `myStuls`: still valid JSON, but no longer what
  // the checksum was made for.
  changedLetter[good.find("mySouls") + 3] = 't';
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"truncated", good.substr(0, good.size() - 40), "not a readable save"},
      {"empty", "", "the file is empty"},
      {"garbage", "\x89PNG\r\n\x1a\n\x00\x00", "not a readable save"},
      {"a changed letter", changedLetter, "the records do not match it"},
      {"wrong type", game::SaveChecksum::Signed(wrongType.dump()),
       "progressSaveData.myKills: a text instead of a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The round before left the restored save here, so each case puts its own bad text in place.
    ASSERT_FALSE(engine::AtomicFile::Write(store.file(), c.text));
    const LoadedSave loaded = Load();
    ASSERT_EQ(loaded.kind, LoadedSave::Kind::Restored);
    EXPECT_EQ(Souls(loaded), 3) << "the launch backup of 11:59:30 is the newest";
    EXPECT_EQ(Read(store.file()), loaded.text) << "the restored save is the save now";
    EXPECT_NE(loaded.notice.find(c.reason), std::string::npos) << loaded.notice;
    EXPECT_NE(loaded.notice.find("save of 2026-01-01 11:59:30"), std::string::npos)
        << loaded.notice;
    EXPECT_TRUE(Logged(c.reason));
    EXPECT_TRUE(Logged("restored the save of 2026-01-01T11:59:30.000+00:00"));
  }
  // The clock does not move between rounds, so the five names share one stamp and later ones need
  // a suffix; hence the match on the beginning.
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.path().filename().string().starts_with("save.sav.damaged-20260101-120500"))
      kept.push_back(Read(entry.path()));
  ASSERT_EQ(kept.size(), 5u) << "each bad file is kept";
}

TEST_F(SaveRecoveryTest, ASaveDatedAfterNowLoadsAsMadeNowWithANote) {
  ASSERT_FALSE(
      engine::AtomicFile::Write(store.file(), SaveText("2027-06-01T09:00:00.000+00:00", 9)));
  const LoadedSave loaded = Load();
  ASSERT_EQ(loaded.kind, LoadedSave::Kind::Loaded);
  EXPECT_EQ(Souls(loaded), 9);
  EXPECT_EQ(loaded.save->savedAt, "2026-01-01T12:05:00.000+00:00");
  EXPECT_EQ(loaded.notes,
            std::vector<std::string>{"savedAt: the save is dated 2027-06-01 09:00:00, after the "
                                     "clock's time now (2026-01-01 12:05:00); it is taken as made "
                                     "now"});

  // Twenty seconds ahead of the clock is let pass without a note, unlike the date in 2027.
  ASSERT_FALSE(
      engine::AtomicFile::Write(store.file(), SaveText("2026-01-01T12:05:20.000+00:00", 9)));
  EXPECT_EQ(Load().notes, std::vector<std::string>{}) << "a clock set back by seconds";
}

TEST_F(SaveRecoveryTest, ABackupThatDoesNotLoadIsPassedOver) {
  ASSERT_FALSE(engine::AtomicFile::Write(store.file(), "{"));
  // The launch backup is the newest, so it would be chosen if it loaded; spoiled, it must give way
  // to minute-1 with its 2 souls.
  ASSERT_FALSE(engine::AtomicFile::Write(store.backupFolder() / "launch-1.sav", "{\"formatV"));
  const LoadedSave loaded = Load();
  ASSERT_EQ(loaded.kind, LoadedSave::Kind::Restored);
  EXPECT_EQ(Souls(loaded), 2) << "then the newest minute backup";
  EXPECT_TRUE(Logged("launch-1.sav' cannot be loaded either"));
}

TEST_F(SaveRecoveryTest, WhenNoCopyLoadsANewGameBeginsAndEveryFileIsKeptAside) {
  ASSERT_FALSE(engine::AtomicFile::Write(store.file(), "[]"));
  std::map<std::string, std::string> backups;
  for (const fs::path& backup : store.Backups()) {
    // Each backup holds its own name, so the comparison at the end would show a file that was
    // lost, swapped or overwritten.
    const std::string text = "not a save: " + backup.filename().string();
    ASSERT_FALSE(engine::AtomicFile::Write(backup, text));
    backups[backup.filename().string()] = text;
  }
  const LoadedSave loaded = Load();
  EXPECT_EQ(loaded.kind, LoadedSave::Kind::Lost);
  EXPECT_FALSE(loaded.save);
  EXPECT_FALSE(loaded.keepOffDisk);
  EXPECT_NE(loaded.notice.find("a new game begins"), std::string::npos) << loaded.notice;
  EXPECT_NE(loaded.notice.find("save.sav.damaged-20260101-120500"), std::string::npos)
      << loaded.notice;
  EXPECT_NE(loaded.notice.find("backups.damaged-20260101-120500\nin " + folder.path().string()),
            std::string::npos)
      << loaded.notice;
  EXPECT_TRUE(Logged("a new game begins"));
  EXPECT_TRUE(store.Backups().empty()) << "the new game starts its backups afresh";

  // Minutes of the new game, and launches, fill its own chains.
  for (int minute = 10; minute <= 16; ++minute) {
    // Seven minutes and seven launches are more than the five and three backups kept, so both
    // chains turn over fully; old files still in their way would be overwritten.
    const std::string at = "2026-01-01T12:" + std::to_string(minute) + ":00.000";
    store.Write(SaveText(at + "+00:00", minute), at);
    store.KeepLaunchBackup(SaveText(at + "+00:00", minute));
  }
  const fs::path aside = folder.path() / "backups.damaged-20260101-120500";
  std::map<std::string, std::string> kept;
  for (const auto& entry : fs::directory_iterator(aside))
    kept[entry.path().filename().string()] = Read(entry.path());
  EXPECT_EQ(kept, backups);
}

TEST_F(SaveRecoveryTest, ABackupFolderThatCannotBeReadIsToldWithTheReason) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& backups)> spoil;
    const char* reason;
  };
  const Case cases[] = {
      {"a file in its place",
       [](const fs::path& backups) {
         fs::remove_all(backups);
         std::ofstream(backups) << "not a folder";
       },
       "Not a directory"},
      {"a folder without permissions",
       [](const fs::path& backups) { fs::permissions(backups, fs::perms::none); },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::AtomicFile::Write(store.file(), "[]");
    // After the first round the folder has been moved aside, so it has to be made again before it
    // is spoiled.
    fs::create_directories(store.backupFolder());
    c.spoil(store.backupFolder());
    std::error_code unreadable;
    // The overload with an error code reports a refusal instead of throwing, which lets the test
    // find out whether this user is refused at all.
    fs::directory_iterator probe(store.backupFolder(), unreadable);
    if (!unreadable) {
      // This user reads folders of mode 000.
      fs::permissions(store.backupFolder(), fs::perms::owner_all);
      continue;
    }
    const LoadedSave loaded = Load();
    EXPECT_EQ(loaded.kind, LoadedSave::Kind::Lost);
    EXPECT_NE(loaded.notice.find(c.reason), std::string::npos) << loaded.notice;
    EXPECT_TRUE(Logged(c.reason));
    EXPECT_FALSE(fs::exists(store.backupFolder())) << "what stood there is kept aside";
    // A folder moved aside may still have no permissions; without them it could not be listed or
    // cleared away.
    for (const auto& entry : fs::directory_iterator(folder.path()))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
  }
}

TEST_F(SaveRecoveryTest, ASaveOfANewerVersionIsKeptAsideAsNewerAndNotMisread) {
  nlohmann::json newer = nlohmann::json::parse(SaveText("2026-01-01T12:00:00.000+00:00", 99));
  newer["formatVersion"] = SaveFormat::kFormatVersion + 1;
  ASSERT_FALSE(engine::AtomicFile::Write(store.file(), newer.dump()));
  const LoadedSave loaded = Load();
  ASSERT_EQ(loaded.kind, LoadedSave::Kind::Restored);
  // The newer save has 99 souls, so 3 shows that the launch backup was loaded instead.
  EXPECT_EQ(Souls(loaded), 3);
  EXPECT_NE(loaded.notice.find("newer version"), std::string::npos) << loaded.notice;
  EXPECT_TRUE(fs::exists(folder.path() / "save.sav.newer-20260101-120500"));
}

TEST_F(SaveRecoveryTest, AMissingSaveWithBackupsIsRestoredAndWithoutIsAFirstStart) {
  fs::remove(store.file());
  const LoadedSave restored = Load();
  ASSERT_EQ(restored.kind, LoadedSave::Kind::Restored);
  EXPECT_NE(restored.notice.find("was missing"), std::string::npos) << restored.notice;

  // The restore wrote the save again, so it has to go a second time, now along with the backups.
  fs::remove(store.file());
  fs::remove_all(store.backupFolder());
  const LoadedSave fresh = Load();
  EXPECT_EQ(fresh.kind, LoadedSave::Kind::NewGame);
  EXPECT_TRUE(fresh.notice.empty());
}

}  // namespace
