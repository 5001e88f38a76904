/*
 * Plays one script of file operations twice, first on a DiskFiles and then on a MemoryFiles rooted
 * at the same path, and compares the two lists of answers, so the real disk supplies the expected
 * values. The order inside the script matters, because each operation works on what the earlier
 * ones left behind. The other tests cover what the script cannot show: when contents reach the
 * disk, where paths outside the root go, and how relative paths are matched to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/DiskFiles.h"
#include "platform/MemoryFiles.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::DiskFiles;
using engine::FileStore;
using engine::MemoryFiles;

// Plays the same operations on a store rooted at `root` and writes down
// every answer, so that the disk and the memory can be held side by side.
std::vector<std::string> Transcript(FileStore& files, const fs::path& root) {
  std::vector<std::string> lines;
  // An operation answers with a problem or with nothing. The problem's text goes into the line, so
  // the memory has to match the disk's wording and not just its success or failure.
  const auto note = [&](const std::string& what, const std::optional<std::string>& problem) {
    lines.push_back(what + ": " + problem.value_or("ok"));
  };
  const auto look = [&](const fs::path& path) {
    const FileStore::Look seen = files.LookAt(path);
    lines.push_back("look " + path.filename().string() + ": kind " +
                    std::to_string(static_cast<int>(seen.kind)) + " size " +
                    std::to_string(seen.size) + (files.Exists(path) ? " taken" : " free"));
  };
  const auto read = [&](const fs::path& path, std::uintmax_t maxBytes) {
    // Starts non-empty so that the transcript shows what a failed read does to the caller's
    // string.
    std::string text = "left over";
    const auto problem = files.Read(path, text, maxBytes);
    note("read " + path.filename().string() + " [" + text + "]", problem);
  };
  const auto list = [&](const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::path& file : files.FilesIn(folder)) names.push_back(file.filename().string());
    // Sorted because a folder's entries come off a disk in no fixed order.
    std::sort(names.begin(), names.end());
    std::string line = "in " + folder.filename().string() + ":";
    for (const std::string& name : names) line += " " + name;
    lines.push_back(line);
  };

  const fs::path save = root / "save.sav";
  const fs::path backups = root / "backups";
  // Has to run before the folders are made: backups does not exist at this point.
  note("write into a missing folder", files.Write(backups / "minute-1.sav", "x"));
  note("make folders", files.MakeFolders(backups / "deeper"));
  note("make them again", files.MakeFolders(backups));
  note("write", files.Write(save, "first"));
  note("write over", files.Write(save, "second, longer"));
  // The save now holds "second, longer", 14 bytes: the limit of 100 is above its size, the limit
  // of 5 below it.
  read(save, 100);
  read(save, 5);
  read(root / "missing.sav", 100);
  read(backups, 100);
  look(save);
  look(backups);
  look(root / "missing.sav");
  note("rename into the folder", files.Rename(save, backups / "minute-1.sav"));
  // The rename above took save.sav away, so this one has no source.
  note("rename what is gone", files.Rename(save, backups / "minute-2.sav"));
  note("rename into a missing folder",
       files.Rename(backups / "minute-1.sav", root / "none" / "x.sav"));
  note("write over a folder", files.Write(backups / "deeper", "x"));
  // minute-1.sav is a file by now, so this asks for a folder below a file.
  note("folder over a file", files.MakeFolders(backups / "minute-1.sav" / "inside"));
  note("write", files.Write(backups / "minute-2.sav", "two"));
  note("rename over a file", files.Rename(backups / "minute-2.sav", backups / "minute-1.sav"));
  read(backups / "minute-1.sav", 100);
  list(root);
  list(backups);
  list(root / "none");
  // The first pair spells one file in two ways; the second sets it against save, which was renamed
  // away above.
  lines.push_back(
      std::string("same file: ") +
      (files.SameFile(backups / "minute-1.sav", backups / "." / "minute-1.sav") ? "yes" : "no") +
      (files.SameFile(backups / "minute-1.sav", save) ? " yes" : " no"));
  files.Remove(backups / "minute-1.sav");
  files.Remove(backups / "never.sav");
  list(backups);

  // A folder moves whole, as the backups of a lost save are kept aside.
  note("write", files.Write(backups / "deeper" / "old.sav", "old"));
  note("write", files.Write(backups / "kept.sav", "kept"));
  note("make folders", files.MakeFolders(root / "full"));
  note("write", files.Write(root / "full" / "x.sav", "x"));
  // Three targets unfit for a folder: one that holds x.sav, a file, and a place inside the moved
  // folder itself. The move after them needs backups to be still whole.
  note("folder over a full folder", files.Rename(backups, root / "full"));
  note("folder over a file", files.Rename(backups, root / "full" / "x.sav"));
  note("folder into itself", files.Rename(backups, backups / "deeper" / "inner"));
  note("folder aside", files.Rename(backups, root / "backups.aside"));
  list(root / "backups.aside");
  read(root / "backups.aside" / "deeper" / "old.sav", 100);
  look(backups);
  std::vector<fs::path> found;
  // ListFiles answers with a problem, where FilesIn above gave only the paths.
  note("list a file", files.ListFiles(root / "full" / "x.sav", found));
  note("list a missing folder", files.ListFiles(backups, found));
  return lines;
}

TEST(MemoryFiles, AnswersEveryOperationAsTheDiskDoes) {
  testing_support::TempFolder folder;
  const fs::path root = folder.path() / "data";
  fs::create_directories(root);
  DiskFiles disk(engine::Durability::Unflushed);
  const std::vector<std::string> onDisk = Transcript(disk, root);
  // Clears the first run's leftovers. The second run uses the same root, so problems that quote a
  // path can be compared word for word.
  fs::remove_all(root);

  MemoryFiles memory(root, disk);
  const std::vector<std::string> inMemory = Transcript(memory, root);
  EXPECT_EQ(inMemory, onDisk);
  EXPECT_FALSE(fs::exists(root)) << "nothing of the memory's reaches the disk before WriteOut";
}

TEST(MemoryFiles, WriteOutPutsTheFolderOnTheDiskAndPathsOutsideGoThere) {
  testing_support::TempFolder folder;
  const fs::path root = folder.path() / "data";
  DiskFiles disk(engine::Durability::Unflushed);
  MemoryFiles memory(root, disk);
  ASSERT_FALSE(memory.MakeFolders(root / "backups" / "empty"));
  ASSERT_FALSE(memory.Write(root / "save.sav", "the save"));
  ASSERT_FALSE(memory.Write(root / "backups" / "minute-1.sav", "a backup"));

  // Outside its folder the store is the disk's.
  ASSERT_FALSE(memory.Write(folder.path() / "export.sav", "a copy"));
  std::string text;
  ASSERT_FALSE(disk.Read(folder.path() / "export.sav", text, 100));
  EXPECT_EQ(text, "a copy");
  // The refused rename must leave save.sav in the memory, as the read after WriteOut checks.
  EXPECT_TRUE(memory.Rename(root / "save.sav", folder.path() / "moved.sav"))
      << "a rename cannot leave the memory for the disk";

  // The root was not created on the disk in this test, so WriteOut has to make it as well as what
  // lies below.
  ASSERT_FALSE(memory.WriteOut(disk));
  ASSERT_FALSE(disk.Read(root / "save.sav", text, 100));
  EXPECT_EQ(text, "the save");
  ASSERT_FALSE(disk.Read(root / "backups" / "minute-1.sav", text, 100));
  EXPECT_EQ(text, "a backup");
  EXPECT_TRUE(fs::is_directory(root / "backups" / "empty"));
}

TEST(MemoryFiles, ARelativeRootAndRelativePathsMeanTheSameFolder) {
  DiskFiles disk;
  MemoryFiles memory("some/where", disk);
  // Written under an absolute path and read under a relative one with a "." in it: both have to
  // lead to the same entry.
  ASSERT_FALSE(memory.Write(fs::absolute("some/where/save.sav"), "kept"));
  std::string text;
  EXPECT_FALSE(memory.Read("some/./where/save.sav", text, 100));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(memory.FilesIn("some/where").size(), 1u);
  EXPECT_FALSE(fs::exists("some/where"));
}

}  // namespace
