#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "persistence/SaveStore.h"
#include "platform/AtomicFile.h"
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
  again.Write(Save("2026-01-01T12:04:30.000"), "2026-01-01T12:04:30.000");
  EXPECT_EQ(Read(backups / "minute-1.sav"), Save("2026-01-01T12:04:00.000"));
}

TEST(SaveStore, LaunchAndImportBackupsKeepTheLastThreeEach) {
  testing_support::TempFolder folder;
  SaveStore store(folder.path());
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

TEST(SaveStore, ASaveMovedAsideIsNamedForWhyAndWhenAndNeverOverwritesAnother) {
  testing_support::TempFolder folder;
  SaveStore store(folder.path());
  const auto now =
      *engine::DateTime::ParseIso("2026-02-03T04:05:06", engine::DateTime::Kind::Local);
  std::vector<fs::path> aside;
  for (const char* text : {"first", "second"}) {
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
  std::ofstream(engine::AtomicFile::TemporaryFor(store.file())) << "{\"formatVer";
  std::ofstream(store.backupFolder() / "minute-1.sav.tmp") << "{";
  store.RemoveLeftovers();
  EXPECT_TRUE(fs::is_empty(folder.path() / "backups"));
  EXPECT_FALSE(fs::exists(engine::AtomicFile::TemporaryFor(store.file())));
}

}  // namespace
