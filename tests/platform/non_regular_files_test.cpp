/*
 * Puts FIFOs, folders, links and held locks where the file code expects a plain, free file, and
 * checks that it answers with a problem instead of waiting or replacing what is there. Calls that
 * could block on a FIFO run inside WithDeadline, whose empty result means the call did not come
 * back, so a hang becomes a failed test. The lock is tried from the same process and from a forked
 * child. The last test checks how a problem's text becomes a reason in plain words.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/DiskFiles.h"
#include "platform/FileLock.h"
#include "platform/FileMessages.h"
#include "support/Deadline.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::FileLock;
using std::chrono::milliseconds;

constexpr milliseconds kLimit(5000);

// An ASSERT in a helper ends the helper alone: if mkfifo fails, the test is marked as failed but
// its body runs on.
void MakeFifo(const fs::path& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << std::strerror(errno);
}

// Whatever stands at a path that should hold a file, a read or a write of
// it answers at once: a FIFO is no regular file, and an open of it must not
// wait for the other end, nor may a write replace it or a folder.
TEST(NonRegularFiles, ReadsAndWritesAnswerAtOnceWhateverStandsInTheWay) {
  testing_support::TempFolder folder;
  const fs::path fifo = folder.path() / "save.sav";
  MakeFifo(fifo);
  const auto read = testing_support::WithDeadline(
      [&] {
        std::string text;
        // "read" stands for success, which leaves the outer optional free to mean that the
        // deadline passed.
        return AtomicFile::Read(fifo, text, 1000).value_or("read");
      },
      kLimit);
  ASSERT_TRUE(read) << "the read of a FIFO did not come back";
  EXPECT_EQ(*read, engine::QuotedPath(fifo) + " is not a regular file");

  // Each case blocks the path of the temporary, not the target, and names a part of the problem
  // expected.
  struct Case {
    const char* name;
    std::function<void(const fs::path& temporary)> inTheWay;
    const char* said;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& temporary) { MakeFifo(temporary); }, "is not a regular file"},
      {"a folder", [](const fs::path& temporary) { fs::create_directory(temporary); },
       "Is a directory"},
      {"a link", [](const fs::path& temporary) { fs::create_symlink("elsewhere.txt", temporary); },
       "symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path target = folder.path() / (std::string(c.name) + ".json");
    std::ofstream(target) << "before";
    const fs::path temporary = AtomicFile::TemporaryFor(target);
    c.inTheWay(temporary);
    const auto written = testing_support::WithDeadline(
        [&] { return AtomicFile::Write(target, "after").value_or("written"); }, kLimit);
    ASSERT_TRUE(written) << "the write did not come back";
    EXPECT_NE(written->find(c.said), std::string::npos) << *written;
    // symlink_status looks at the link itself; a plain exists would follow it to the missing
    // elsewhere.txt and answer false.
    EXPECT_TRUE(fs::exists(fs::symlink_status(temporary))) << "what was in the way stays";
    // The link of the third case points here, so a write that followed it would have created this
    // file.
    EXPECT_FALSE(fs::exists(folder.path() / "elsewhere.txt"));
    std::ifstream in(target);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "before");
  }
}

TEST(NonRegularFiles, TheFilesOfAFolderIncludeWhatIsNoRegularFileButNoFolder) {
  testing_support::TempFolder folder;
  std::ofstream(folder.path() / "plain.sav") << "x";
  MakeFifo(folder.path() / "fifo.sav");
  // Nothing stands at the link's end, so a listing that judged entries by what they lead to would
  // have no file to report here.
  fs::create_symlink("gone.sav", folder.path() / "dangling.sav");
  fs::create_directory(folder.path() / "folder.sav");
  std::vector<std::string> names;
  for (const fs::path& file : engine::DiskFiles().FilesIn(folder.path()))
    names.push_back(file.filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"dangling.sav", "fifo.sav", "plain.sav"}));
}

TEST(NonRegularFiles, LinksAreFollowedToTheNameAtTheirEndAndALoopIsRefused) {
  testing_support::TempFolder folder;
  const fs::path& dir = folder.path();
  fs::create_directory(dir / "sub");
  // Two hops: first leads to sub/second, read relative to the link's own folder, and that leads by
  // an absolute path to target.sav, which does not exist.
  fs::create_symlink("sub/second", dir / "first");
  fs::create_symlink(dir / "target.sav", dir / "sub" / "second");
  fs::create_symlink("loop-b", dir / "loop-a");
  fs::create_symlink("loop-a", dir / "loop-b");
  const engine::DiskFiles files;
  fs::path followed;
  EXPECT_EQ(files.FollowLinks(dir / "first", followed), std::nullopt);
  EXPECT_EQ(followed, dir / "target.sav") << "a link to a name that is not there yet";
  // A path that is no link comes back as it was given, though nothing stands there.
  EXPECT_EQ(files.FollowLinks(dir / "plain", followed), std::nullopt);
  EXPECT_EQ(followed, dir / "plain");
  const auto loop = files.FollowLinks(dir / "loop-a", followed);
  ASSERT_TRUE(loop);
  EXPECT_NE(loop->find("loop of links"), std::string::npos) << *loop;
}

TEST(FileLock, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
  testing_support::TempFolder folder;
  const fs::path file = folder.path() / "game.lock";
  {
    // Held until the inner scope closes, so the take below meets a live holder.
    const FileLock first = FileLock::Take(file);
    ASSERT_TRUE(first.held()) << first.problem();
    EXPECT_EQ(FileLock::Take(file).outcome(), FileLock::Outcome::Taken)
        << "a second take in the same process";
  }
  // This lock is a temporary, dropped at the end of the statement, so the child forked below finds
  // the file free.
  EXPECT_TRUE(FileLock::Take(file).held()) << "free again once dropped";

  // A holder killed outright leaves no stale lock behind.
  int ready[2];
  // The pipe makes the parent wait until the child has tried the lock; otherwise the parent's own
  // take could come first.
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    const FileLock held = FileLock::Take(file);
    const char said = held.held() ? 'y' : 'n';
    (void)::write(ready[1], &said, 1);
    ::pause();
    // Ends the child without the exit handlers and buffered output it inherited from the test
    // program.
    _exit(0);
  }
  char said = 0;
  ASSERT_EQ(::read(ready[0], &said, 1), 1);
  ASSERT_EQ(said, 'y');
  EXPECT_EQ(FileLock::Take(file).outcome(), FileLock::Outcome::Taken) << "held by another process";
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // kill merely sends the signal. The waitpid after it returns once the child is dead, and by then
  // the system has closed the child's files.
  EXPECT_TRUE(FileLock::Take(file).held());
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(FileLock, ALockFileThatIsNoRegularFileIsUnavailableAtOnce) {
  testing_support::TempFolder folder;
  const fs::path file = folder.path() / "game.lock";
  MakeFifo(file);
  const auto outcome = testing_support::WithDeadline(
      [&] {
        const FileLock lock = FileLock::Take(file);
        // Outcome and problem travel in one string, since the deadline hands back a single result.
        return std::to_string(static_cast<int>(lock.outcome())) + " " + lock.problem();
      },
      kLimit);
  ASSERT_TRUE(outcome) << "taking the lock did not come back";
  EXPECT_EQ(*outcome, std::to_string(static_cast<int>(FileLock::Outcome::Unavailable)) + " " +
                          engine::QuotedPath(file) + " is not a regular file");
}

TEST(FileMessages, TheReasonInPlainWordsComesFromTheSystemsWordsAtTheEnd) {
  // Asking strerror for the words keeps the cases independent of how the C library phrases them.
  const auto said = [](int error) { return std::string(std::strerror(error)); };
  const struct {
    std::string problem;
    std::string plain;
  } cases[] = {
      {"cannot write 'a/save.sav.tmp': " + said(ENOSPC), "the disk is full"},
      {"cannot create 'a/save.sav.tmp': " + said(EACCES), "the folder is read-only"},
      {"cannot create 'a/save.sav.tmp': " + said(EROFS), "the disk is read-only"},
      {"cannot create 'a/save.sav.tmp': " + said(EISDIR), "a folder is in the way of its file"},
      {"'a/save.sav' is not a regular file", "something other than a file is in the way"},
      // The path may hold any words: only the system's, after it, count.
      {"cannot create '" + said(ENOSPC) + "/x.tmp': " + said(EACCES), "the folder is read-only"},
      {"cannot close 'x': " + said(EBADF),
       [&] {
         // EBADF has no phrase of its own: its system words come back with a small first letter,
         // as "Bad file descriptor" would become "bad file descriptor".
         std::string words = said(EBADF);
         words[0] = static_cast<char>(std::tolower(words[0]));
         return words;
       }()},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::PlainReason(c.problem), c.plain) << c.problem;
}

}  // namespace
