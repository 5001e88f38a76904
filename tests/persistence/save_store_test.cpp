/*
 * Checks how the store replaces the save, turns over its chains of minute, launch and import
 * backups, moves a save aside and clears temporary files. The tests work on a real temporary
 * folder and read the files back; number 1 in a chain must be the newest. For faults, FaultyFiles
 * stands between the store and the disk and fails one numbered write or rename, so the steps of a
 * turnover can be broken in turn and the chain compared with how it stood before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "persistence/SaveStore.h"
#include "platform/AtomicFile.h"
#include "platform/DiskFiles.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using game::SaveStore;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A save text as the writer lays it out, far enough for the store.
std::string Save(const std::string& savedAt, const std::string& body = "") {
  return "{\"formatVersion\":1,\"savedAt\":\"" + savedAt + "\"" + body + "}";
}

// Sorted, so the checks do not depend on the order in which the store lists its backups.
std::vector<std::string> Names(const std::vector<fs::path>& files) {
  std::vector<std::string> names;
  for (const fs::path& file : files) names.push_back(file.filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(SaveStore, AWriteReplacesTheSaveWholeAndLeavesNoTemporaryFile) {
  testing_support::TempFolder folder;
  SaveStore store(folder.path());
  EXPECT_FALSE(store.Exists());
  // The result has one problem for the save and another for the backup, each empty on success;
  // this looks at the save alone.
  EXPECT_FALSE(
      store.Write(Save("2026-01-01T12:00:00.000", ",\"n\":1"), "2026-01-01T12:00:00.000").save);
  EXPECT_FALSE(
      store.Write(Save("2026-01-01T12:00:03.000", ",\"n\":2"), "2026-01-01T12:00:03.000").save);
  EXPECT_EQ(Read(store.file()), Save("2026-01-01T12:00:03.000", ",\"n\":2"));
  EXPECT_FALSE(fs::exists(engine::AtomicFile::TemporaryFor(store.file())));
  EXPECT_EQ(store.file(), folder.path() / "save.sav");
}

TEST(SaveStore, ThereIsAMinuteBackupForEachOfTheLastFiveDistinctMinutes) {
  testing_support::TempFolder folder;
  SaveStore store(folder.path());
  // Six distinct minutes come in, so the first, 12:00, drops out. The order is that of writing and
  // not of the clock: 12:04, 11:59, 12:03, 12:02 and 12:01 end as minute-1 to minute-5.
  const char* moments[] = {"2026-01-01T12:00:00.000", "2026-01-01T12:00:03.000",
                           "2026-01-01T12:01:00.000", "2026-01-01T12:02:30.000",
                           "2026-01-01T12:03:00.000", "2026-01-01T11:59:00.000",  // clock set back
                           "2026-01-01T12:04:00.000", "2026-01-01T12:04:59.999"};
  for (const char* at : moments) ASSERT_FALSE(store.Write(Save(at), at).backup) << at;
  EXPECT_EQ(Names(store.Backups()),
            (std::vector<std::string>{"minute-1.sav", "minute-2.sav", "minute-3.sav",
                                      "minute-4.sav", "minute-5.sav"}));
  const fs::path& backups = store.backupFolder();
  EXPECT_EQ(Read(backups / "minute-1.sav"), Save("2026-01-01T12:04:00.000"))
      << "the first save of a minute stands for it";
  EXPECT_EQ(Read(backups / "minute-2.sav"), Save("2026-01-01T11:59:00.000"));
  EXPECT_EQ(Read(backups / "minute-5.sav"), Save("2026-01-01T12:01:00.000"));

  SaveStore again(folder.path());  // a new launch reads the newest minute from its backup
  // 12:04:30 lies in the minute that minute-1 already stands for, so a store that forgot would put
  // this later save in its place.
  again.Write(Save("2026-01-01T12:04:30.000"), "2026-01-01T12:04:30.000");
  EXPECT_EQ(Read(backups / "minute-1.sav"), Save("2026-01-01T12:04:00.000"));
}

TEST(SaveStore, LaunchAndImportBackupsKeepTheLastThreeEach) {
  testing_support::TempFolder folder;
  SaveStore store(folder.path());
  // Four of each, taken in turn: each chain drops its own first, and neither pushes out the
  // other's.
  for (int i = 1; i <= 4; ++i) {
    ASSERT_FALSE(store.KeepLaunchBackup("launch " + std::to_string(i)));
    ASSERT_FALSE(store.KeepImportBackup("import " + std::to_string(i)));
  }
  EXPECT_EQ(Names(store.Backups()),
            (std::vector<std::string>{"import-1.sav", "import-2.sav", "import-3.sav",
                                      "launch-1.sav", "launch-2.sav", "launch-3.sav"}));
  EXPECT_EQ(Read(store.backupFolder() / "launch-1.sav"), "launch 4");
  EXPECT_EQ(Read(store.backupFolder() / "launch-3.sav"), "launch 2");
}

// The disk, but the write or rename numbered `failAt` (counting from 1)
// fails as a full disk or a bad folder would make it.
class FaultyFiles : public engine::FileStore {
 public:
  // Zero fails nothing, since the count is at least 1 when the two are compared.
  int failAt = 0;
  // Counts writes and renames together; a test sets it back to 0 so that `failAt` counts from the
  // next call.
  int count = 0;

  std::optional<std::string> Write(const fs::path& target, std::string_view data) override {
    // Fails before the disk is touched, so the target stays as it was. Just the call whose number
    // equals `failAt` fails; what the store does after it reaches the disk again.
    if (++count == failAt) return "cannot write " + target.string() + ": injected";
    return disk_.Write(target, data);
  }
  std::optional<std::string> Rename(const fs::path& from, const fs::path& to) override {
    if (++count == failAt) return "cannot rename " + from.string() + ": injected";
    return disk_.Rename(from, to);
  }
  std::optional<std::string> Read(const fs::path& file, std::string& data,
                                  std::uintmax_t maxBytes) const override {
    return disk_.Read(file, data, maxBytes);
  }
  Look LookAt(const fs::path& path) const override { return disk_.LookAt(path); }
  bool Exists(const fs::path& path) const override { return disk_.Exists(path); }
  std::optional<std::string> MakeFolders(const fs::path& folder) override {
    return disk_.MakeFolders(folder);
  }
  std::optional<std::string> FollowLinks(const fs::path& path, fs::path& followed) const override {
    return disk_.FollowLinks(path, followed);
  }
  std::vector<fs::path> FilesIn(const fs::path& folder) const override {
    return disk_.FilesIn(folder);
  }
  void Remove(const fs::path& file) override { disk_.Remove(file); }
  bool SameFile(const fs::path& a, const fs::path& b) const override {
    return disk_.SameFile(a, b);
  }

 private:
  engine::DiskFiles disk_;
};

// The texts of minute-1.sav to minute-5.sav; "" for a missing one.
std::vector<std::string> MinuteChain(const SaveStore& store) {
  std::vector<std::string> chain;
  for (int i = 1; i <= SaveStore::kMinuteBackups; ++i) {
    const fs::path file = store.backupFolder() / ("minute-" + std::to_string(i) + ".sav");
    chain.push_back(fs::exists(file) ? Read(file) : "");
  }
  return chain;
}

// A fault at each step of keeping a backup, tried again at every save of
// the minute, leaves every backup in its place but the oldest, which was
// about to go; the first save that succeeds then moves the chain down by one.
TEST(SaveStore, ABackupThatFailsAtAnyStepLeavesTheChainAsItWas) {
  // Calls 2 to 7 belong to keeping the backup once the chain of five is full. Each of them is made
  // to fail in a fresh folder of its own.
  for (int failAt = 2; failAt <= 7; ++failAt) {
    SCOPED_TRACE(failAt);
    testing_support::TempFolder folder;
    FaultyFiles files;
    SaveStore store(folder.path(), files);
    // Five saves in five minutes fill the chain, so the next one has an oldest to drop.
    for (int minute = 1; minute <= 5; ++minute) {
      const std::string at = "2026-01-01T12:0" + std::to_string(minute) + ":00.000+00:00";
      ASSERT_FALSE(store.Write(Save(at), at).backup);
    }
    const std::vector<std::string> before = MinuteChain(store);
    const std::string at = "2026-01-01T12:06:00.000+00:00";
    // Trying again matters: if a failed try moved the chain by one, four tries would push out four
    // good backups.
    for (int attempt = 0; attempt < 4; ++attempt) {
      files.count = 0;
      files.failAt = failAt;  // the first call is the write of save.sav itself
      const SaveStore::WriteResult result = store.Write(Save(at), at);
      EXPECT_FALSE(result.save);
      ASSERT_TRUE(result.backup);
      std::vector<std::string> now = MinuteChain(store);
      EXPECT_EQ(std::vector(now.begin(), now.begin() + 4),
                std::vector(before.begin(), before.begin() + 4));
    }
    files.failAt = 0;
    EXPECT_FALSE(store.Write(Save(at), at).backup);
    const std::vector<std::string> after = MinuteChain(store);
    // The chain was 12:05 down to 12:01; now 12:06 leads, 12:05 to 12:02 each stand one lower and
    // 12:01 is gone.
    EXPECT_EQ(after[0], Save(at));
    EXPECT_EQ(std::vector(after.begin() + 1, after.end()),
              std::vector(before.begin(), before.begin() + 4));
    EXPECT_EQ(Names(store.Backups()).size(), 5u);
  }
}

// No save.sav is written here, so the count starts with the backup itself, and calls 1 to 4 are
// made to fail in turn. The third backup is not checked, since it is the one about to go.
TEST(SaveStore, ALaunchBackupThatFailsLeavesTheLaunchChainAsItWas) {
  for (int failAt = 1; failAt <= 4; ++failAt) {
    SCOPED_TRACE(failAt);
    testing_support::TempFolder folder;
    FaultyFiles files;
    SaveStore store(folder.path(), files);
    for (const char* text : {"launch 1", "launch 2", "launch 3"})
      ASSERT_FALSE(store.KeepLaunchBackup(text));
    for (int attempt = 0; attempt < 3; ++attempt) {
      files.count = 0;
      files.failAt = failAt;
      EXPECT_TRUE(store.KeepLaunchBackup("launch 4"));
      EXPECT_EQ(Read(store.backupFolder() / "launch-1.sav"), "launch 3");
      EXPECT_EQ(Read(store.backupFolder() / "launch-2.sav"), "launch 2");
    }
  }
}

// A folder where a backup's temporary file would go, left by who knows
// what, once cost a backup at every save.
TEST(SaveStore, AFolderInTheWayOfABackupCostsNoOtherBackup) {
  testing_support::TempFolder folder;
  SaveStore store(folder.path());
  // A folder cannot be opened as a file, so a write to this name fails. Eight minutes then come,
  // and the chain must still hold 12:07 down to 12:03.
  fs::create_directories(store.backupFolder() / "minute-1.sav.tmp");
  for (int minute = 0; minute < 8; ++minute) {
    const std::string at = "2026-01-01T12:0" + std::to_string(minute) + ":00.000+00:00";
    store.Write(Save(at), at);
  }
  EXPECT_EQ(MinuteChain(store)[0], Save("2026-01-01T12:07:00.000+00:00"));
  EXPECT_EQ(MinuteChain(store)[4], Save("2026-01-01T12:03:00.000+00:00"));
}

TEST(SaveStore, ASaveMovedAsideIsNamedForWhyAndWhenAndNeverOverwritesAnother) {
  testing_support::TempFolder folder;
  SaveStore store(folder.path());
  const auto now =
      *engine::DateTime::ParseIso("2026-02-03T04:05:06", engine::DateTime::Kind::Local);
  std::vector<fs::path> aside;
  for (const char* text : {"first", "second"}) {
    // The move took the file away, so the second round writes a new one. Both rounds use the same
    // `now`, so their names would be equal but for the `.1` added to the second.
    ASSERT_FALSE(engine::AtomicFile::Write(store.file(), text));
    std::string problem;
    const auto moved = store.MoveAside("damaged", now, problem);
    ASSERT_TRUE(moved) << problem;
    aside.push_back(*moved);
  }
  EXPECT_EQ(aside[0].filename(), "save.sav.damaged-20260203-040506");
  EXPECT_EQ(aside[1].filename(), "save.sav.damaged-20260203-040506.1");
  EXPECT_EQ(Read(aside[0]), "first");
  EXPECT_EQ(Read(aside[1]), "second");
  EXPECT_FALSE(store.Exists());
}

TEST(SaveStore, TheTemporaryFilesOfACutWriteAreRemovedAtTheNextStart) {
  testing_support::TempFolder folder;
  SaveStore store(folder.path());
  fs::create_directories(store.backupFolder());
  // Half a text each, as a process that stops in the middle of a write would leave them.
  std::ofstream(engine::AtomicFile::TemporaryFor(store.file())) << "{\"formatVer";
  std::ofstream(store.backupFolder() / "minute-1.sav.tmp") << "{";
  store.RemoveLeftovers();
  EXPECT_TRUE(fs::is_empty(folder.path() / "backups"));
  EXPECT_FALSE(fs::exists(engine::AtomicFile::TemporaryFor(store.file())));
}

}  // namespace
