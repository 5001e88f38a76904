/*
 * Plays the same game twice, once on the disk and once with its files held in memory, and expects
 * both to leave the same files with the same bytes. Each run uses equal options, a clock with the
 * same start and the same frames, so the file store is the only difference. The memory run must
 * not touch the disk until WriteOut puts its files there, after which both folders are compared.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/GameSession.h"
#include "persistence/SaveFixture.h"
#include "platform/DiskFiles.h"
#include "platform/MemoryFiles.h"

namespace {

namespace fs = std::filesystem;

// Every file under `folder`, by its path inside, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).generic_string()] =
          save_testing::ReadFile(entry.path());
  return files;
}

// Two launches of the same game, the second loading what the first saved.
void PlayTwoLaunches(const fs::path& dataDir, std::shared_ptr<engine::FileStore> files) {
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::SessionOptions options{dataDir, 1, 2};
  options.files = std::move(files);
  app::GameSession session(options, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  for (int launch = 0; launch < 2; ++launch) {
    session.Launch();
    session.engine().log().SetSink({});
    // The tutorial is finished at each launch, before the frames that should bring the saves.
    testing_support::FinishTutorial();
    // Past a minute of play: saves every three seconds and a minute backup.
    for (int frame = 0; frame < 70 * 50; ++frame) {
      // The clock moves by the same 0.02 s as the frame, so 3500 frames make 70 s on both.
      clock.Advance(0.02);
      session.engine().Frame(0.02f);
    }
    session.Quit();
  }
}

TEST(MemoryFolder, AGamePlayedInMemoryLeavesTheFilesItWouldLeaveOnTheDisk) {
  testing_support::TempFolder folder;
  const fs::path onDisk = folder.path() / "disk";
  fs::create_directories(onDisk);
  PlayTwoLaunches(onDisk, nullptr);

  const fs::path inMemory = folder.path() / "memory";
  auto memory = std::make_shared<engine::MemoryFiles>(inMemory, engine::DiskFiles::Flushed());
  PlayTwoLaunches(inMemory, memory);
  EXPECT_FALSE(fs::exists(inMemory)) << "the game wrote to the disk while playing in memory";
  // WriteOut returns a problem or nothing, so false here means that the files are written.
  ASSERT_FALSE(memory->WriteOut(engine::DiskFiles::Flushed()));

  const auto expected = Tree(onDisk);
  EXPECT_TRUE(expected.contains("save.sav"));
  EXPECT_TRUE(expected.contains("backups/launch-1.sav"))
      << "the second launch loaded the first's save";
  EXPECT_TRUE(expected.contains("backups/minute-1.sav"));
  EXPECT_EQ(Tree(inMemory), expected);
}

}  // namespace
