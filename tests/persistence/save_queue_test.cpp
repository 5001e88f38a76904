/*
 * Checks which saves reach the disk when they come faster than it can write. The queue hands texts
 * to a writer thread, the store writes them through SlowFiles, and two promises between test and
 * thread hold the first write at a known point. The outcomes come back both through a callback and
 * through `last()`. The test then makes the write of the save itself fail, to see that the problem
 * is told and the previous save stays.
 */
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveQueue.h"
#include "platform/MemoryFiles.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::BackgroundWriter;
using game::SaveQueue;
using game::SaveStore;

// The moment goes in unescaped, so it must hold no quotes or backslashes. As it differs for each
// save, the text alone shows which save a file holds.
std::string Save(const std::string& savedAt) {
  return "{\"formatVersion\":2,\"savedAt\":\"" + savedAt + "\"}";
}

// The folder in memory, whose first write of the save waits until the test
// lets it go, as a slow disk does; writes of `failing` fail.
class SlowFiles final : public engine::FileStore {
 public:
  explicit SlowFiles(const fs::path& root) : files_(root, engine::DiskFiles::Flushed()) {}

  std::promise<void> entered;
  std::promise<void> open;
  std::optional<fs::path> failing;
  std::vector<std::string> saves;  // the texts of save.sav, in the order written

  std::optional<std::string> Write(const fs::path& target, std::string_view data) override {
    if (target.filename() == SaveStore::kFileName) {
      // The list is still empty only during the first write, so the promise is set once; setting
      // it again would throw.
      if (saves.empty()) {
        entered.set_value();
        open.get_future().wait();
      }
      // Recorded before the failure check below, so a write that fails is listed too.
      saves.emplace_back(data);
    }
    if (failing && target == *failing) return "cannot write " + target.string() + ": disk full";
    return files_.Write(target, data);
  }
  std::optional<std::string> Read(const fs::path& file, std::string& data,
                                  std::uintmax_t maxBytes) const override {
    return files_.Read(file, data, maxBytes);
  }
  std::optional<std::string> Rename(const fs::path& from, const fs::path& to) override {
    return files_.Rename(from, to);
  }
  Look LookAt(const fs::path& path) const override { return files_.LookAt(path); }
  bool Exists(const fs::path& path) const override { return files_.Exists(path); }
  std::optional<std::string> MakeFolders(const fs::path& folder) override {
    return files_.MakeFolders(folder);
  }
  std::optional<std::string> FollowLinks(const fs::path& path, fs::path& followed) const override {
    return files_.FollowLinks(path, followed);
  }
  std::vector<fs::path> FilesIn(const fs::path& folder) const override {
    return files_.FilesIn(folder);
  }
  void Remove(const fs::path& file) override { files_.Remove(file); }
  bool SameFile(const fs::path& a, const fs::path& b) const override {
    return files_.SameFile(a, b);
  }

 private:
  engine::MemoryFiles files_;
};

// While the disk holds the first write, the saves that come wait; each
// gives way to a newer one, except the first of a minute, which becomes the
// minute backup as it would have without the wait. What became of the
// writes reaches the main loop, and can be read from any thread.
TEST(SaveQueue, SavesWaitingForTheDiskGiveWayToNewerOnesButNotTheFirstOfAMinute) {
  testing_support::TempFolder folder;
  SlowFiles files(folder.path());
  auto store = std::make_shared<SaveStore>(folder.path(), files);
  SaveQueue queue(store);
  BackgroundWriter writer(BackgroundWriter::Mode::Thread);
  std::vector<std::string> told;
  const auto tell = [&told](const SaveQueue::Outcome& outcome) {
    told.push_back(outcome.savedAt + (outcome.problem ? " failed: " + *outcome.problem : ""));
  };
  const std::vector<std::string> moments = {"2026-01-01T12:00:57.000", "2026-01-01T12:00:58.000",
                                            "2026-01-01T12:00:59.000", "2026-01-01T12:01:00.000",
                                            "2026-01-01T12:01:01.000", "2026-01-01T12:01:02.000"};
  std::string text = Save(moments[0]);
  queue.Write(writer, text, moments[0], tell);
  EXPECT_TRUE(text.empty()) << "the text is handed on, not copied";
  // The first write must have begun before more saves come, or what waits would depend on how the
  // threads happen to run.
  files.entered.get_future().wait();
  for (std::size_t i = 1; i < moments.size(); ++i) {
    // Write empties the text it is given, so each save is built anew.
    text = Save(moments[i]);
    queue.Write(writer, text, moments[i], tell);
  }
  EXPECT_EQ(queue.last().number, 0u) << "nothing is written while the disk holds the first";
  files.open.set_value();
  // The checks below read the lists without a lock, so the thread must have finished its writes
  // first.
  writer.Drain();

  // 12:00:59 replaces 12:00:58 and gives way to 12:01:00. That one is the first of its minute and
  // stays, so 12:01:01 waits behind it and is replaced by 12:01:02.
  EXPECT_EQ(files.saves,
            (std::vector<std::string>{Save(moments[0]), Save(moments[3]), Save(moments[5])}));
  EXPECT_EQ(told, (std::vector<std::string>{moments[0], moments[3], moments[5]}));
  std::string minute;
  // An empty optional means success; otherwise it holds the problem.
  ASSERT_FALSE(files.Read(store->backupFolder() / "minute-1.sav", minute, 1 << 20));
  EXPECT_EQ(minute, Save(moments[3])) << "the first save of 12:01";
  ASSERT_FALSE(files.Read(store->backupFolder() / "minute-2.sav", minute, 1 << 20));
  EXPECT_EQ(minute, Save(moments[0]));
  EXPECT_EQ(queue.last().number, 3u);
  EXPECT_EQ(queue.last().savedAt, moments[5]);
  EXPECT_FALSE(queue.last().problem);

  // Set only once the writer has drained, as its thread reads this field without a lock.
  files.failing = store->file();
  text = Save("2026-01-01T12:01:03.000");
  queue.Write(writer, text, "2026-01-01T12:01:03.000", tell);
  writer.Drain();
  ASSERT_TRUE(queue.last().problem);
  EXPECT_EQ(*queue.last().problem, "cannot write " + store->file().string() + ": disk full");
  EXPECT_EQ(told.back(), "2026-01-01T12:01:03.000 failed: cannot write " + store->file().string() +
                             ": disk full");
  std::string kept;
  ASSERT_FALSE(files.Read(store->file(), kept, 1 << 20));
  EXPECT_EQ(kept, Save(moments[5])) << "a failed write leaves the last one";
}

}  // namespace
