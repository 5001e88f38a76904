#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "support/ChildProcess.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProcess;
using namespace std::chrono_literals;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The program run with its data folder and the other files of a test in
// folders of their own, each run's output in a folder of its own.
class DataFolder : public ::testing::Test {
 protected:
  DataFolder() { fs::create_directories(data); }

  ChildProcess Start(std::vector<std::string> arguments, const fs::path& input = {},
                     const fs::path& dataDir = {}) {
    arguments.insert(arguments.end(), {"--data-dir", (dataDir.empty() ? data : dataDir).string()});
    const fs::path output = folder.path() / ("run" + std::to_string(++runs));
    fs::create_directories(output);
    return ChildProcess(output, arguments, {}, input);
  }
  fs::path File(const std::string& name) const { return folder.path() / name; }
  // A new game played for four seconds, so that the data folder holds a save.
  void Play() {
    std::ofstream(File("play.script")) << "frame 4\n";
    ChildProcess game = Start({"script", File("play.script").string(), "--scene", "2"});
    ASSERT_EQ(game.Wait(), 0) << game.err();
    ASSERT_TRUE(fs::is_regular_file(data / "save.sav"));
  }
  std::set<std::string> Names(const fs::path& dir) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    return names;
  }

  testing_support::TempFolder folder;
  fs::path data = folder.path() / "data";
  int runs = 0;
};

// A game that plays its script from a FIFO holds the folder for as long as
// it runs: an import, an export and a second game are refused and change
// nothing, and once the game is killed outright the folder is free again.
TEST_F(DataFolder, OneGameAtATimePlaysAFolderAndAKilledOneLeavesItFree) {
  const fs::path script = File("script.fifo");
  ASSERT_EQ(::mkfifo(script.c_str(), 0644), 0);
  // Read and write: the game's open of the other end does not wait for us.
  const int feed = ::open(script.c_str(), O_RDWR);
  ASSERT_GE(feed, 0);
  ChildProcess game = Start({"script", "-", "--scene", "2"}, script);
  const std::string lines = "frame 4\nstate save\n";
  ASSERT_EQ(::write(feed, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!Has(game.out(), "lastSaveGameTime") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(20ms);
  ASSERT_TRUE(Has(game.out(), "lastSaveGameTime")) << game.err();
  fs::copy_file(data / "save.sav", File("other.sav"));
  const std::string save = ReadFile(data / "save.sav");
  const std::set<std::string> names = Names(data);

  ChildProcess import = Start({"save", "import", File("other.sav").string()});
  EXPECT_EQ(import.Wait(), 1);
  EXPECT_EQ(import.err(),
            "grovewarden: nothing imported: the game is running on this folder: close it first\n");
  ChildProcess exported = Start({"save", "export", File("out.sav").string()});
  EXPECT_EQ(exported.Wait(), 1);
  EXPECT_TRUE(Has(exported.err(), "nothing exported: the game is running on this folder"));
  EXPECT_FALSE(fs::exists(File("out.sav")));
  std::ofstream(File("second.script")) << "frame 4\n";
  ChildProcess second = Start({"script", File("second.script").string(), "--scene", "2"});
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(second.err(), "grovewarden: " + data.string() +
                              ": the game is running on this folder: close it first\n");
  ChildProcess simulated =
      Start({"simulate", "--hours", "0.01", "--quiet", "--out", File("simulated").string()});
  EXPECT_EQ(simulated.Wait(), 1);
  EXPECT_TRUE(Has(simulated.err(), "the game is running on this folder")) << simulated.err();
  EXPECT_EQ(Names(data), names);
  EXPECT_TRUE(ReadFile(data / "save.sav") == save);

  game.Signal(SIGKILL);
  game.Wait();
  ::close(feed);
  ChildProcess later = Start({"save", "import", File("other.sav").string()});
  EXPECT_EQ(later.Wait(), 0) << later.err();
}

TEST_F(DataFolder, TheSaveGoesToStandardOutputAndComesFromStandardInput) {
  Play();
  const std::string save = ReadFile(data / "save.sav");
  ChildProcess exported = Start({"save", "export", "-"});
  ASSERT_EQ(exported.Wait(), 0) << exported.err();
  EXPECT_TRUE(exported.out() == save) << "the save itself, and nothing more";
  EXPECT_EQ(exported.err(), "");

  const fs::path other = File("other");
  fs::create_directories(other);
  std::ofstream(File("copy.sav"), std::ios::binary) << exported.out();
  ChildProcess imported = Start({"save", "import", "-"}, File("copy.sav"), other);
  ASSERT_EQ(imported.Wait(), 0) << imported.err();
  EXPECT_TRUE(Has(imported.out(), "imported standard input as the save of"));
  EXPECT_TRUE(ReadFile(other / "save.sav") == save);

  std::ofstream(File("junk.sav")) << "not a save";
  ChildProcess junk = Start({"save", "import", "-"}, File("junk.sav"), other);
  EXPECT_EQ(junk.Wait(), 1);
  EXPECT_TRUE(Has(junk.err(), "nothing imported: standard input is not a save this game can load"))
      << junk.err();
  EXPECT_TRUE(ReadFile(other / "save.sav") == save);
}

// An export writes through a link to the file it names, and refuses to put
// a file in place of a FIFO or a folder; an import of a FIFO is refused at
// once instead of waiting for someone to write into it.
TEST_F(DataFolder, AnExportWritesThroughALinkAndNoCopyIsTakenFromOrPutInPlaceOfAFifo) {
  Play();
  const std::string save = ReadFile(data / "save.sav");
  fs::create_directories(File("real"));
  fs::create_symlink(File("real") / "kept.sav", File("link.sav"));
  ChildProcess linked = Start({"save", "export", File("link.sav").string()});
  ASSERT_EQ(linked.Wait(), 0) << linked.err();
  EXPECT_TRUE(fs::is_symlink(File("link.sav")));
  EXPECT_TRUE(ReadFile(File("real") / "kept.sav") == save);

  const fs::path fifo = File("pipe.sav");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  ChildProcess toFifo = Start({"save", "export", fifo.string()});
  EXPECT_EQ(toFifo.Wait(10s), 1);
  EXPECT_TRUE(Has(toFifo.err(), "is not a regular file")) << toFifo.err();
  EXPECT_TRUE(fs::is_fifo(fifo));
  fs::create_directories(File("folder.sav"));
  ChildProcess toFolder = Start({"save", "export", File("folder.sav").string()});
  EXPECT_EQ(toFolder.Wait(10s), 1);
  EXPECT_TRUE(Has(toFolder.err(), "is a folder")) << toFolder.err();

  ChildProcess fromFifo = Start({"save", "import", fifo.string()});
  EXPECT_EQ(fromFifo.Wait(10s), 1) << "-1: it waited on the FIFO until it was killed";
  EXPECT_TRUE(Has(fromFifo.err(), "is not a regular file")) << fromFifo.err();
  EXPECT_TRUE(ReadFile(data / "save.sav") == save);
}

}  // namespace
