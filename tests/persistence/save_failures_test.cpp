#include <sys/stat.h>

#include <functional>
#include <memory>

#include "SaveFixture.h"
#include "core/GameManager.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveManager.h"
#include "platform/BackgroundWriter.h"
#include "platform/FileMessages.h"
#include "support/Deadline.h"
#include "support/WithoutPermissionOverride.h"

namespace {

using nlohmann::json;
using save_testing::GameSceneSave;
using save_testing::ReadFile;
namespace fs = std::filesystem;

constexpr std::chrono::milliseconds kLimit(10000);

bool NoticeOpen(const json& state) {
  for (const json& popup : state["popups"])
    if (popup["name"] == "saveNoticeWindow") return true;
  return false;
}

class SaveFailures : public GameSceneSave {
 protected:
  // Four saves' worth of frames of a second each.
  void Saves(int count) { Frames(4 * count, 1.0f); }
  void CloseNotice() {
    Tap("saveNoticeClose");
    ASSERT_FALSE(NoticeOpen(State()));
  }
};

// The engine's writer thread without the permission override, for the
// lifetime of this object; the override is given back on that same thread.
class WriterWithoutPermissionOverride {
 public:
  explicit WriterWithoutPermissionOverride(engine::BackgroundWriter& writer) : writer_(writer) {
    writer_.Submit(
        "", [this] { lowered_ = std::make_unique<testing_support::WithoutPermissionOverride>(); });
    writer_.Drain();
  }
  ~WriterWithoutPermissionOverride() {
    writer_.Submit("", [this] { lowered_.reset(); });
    writer_.Drain();
  }
  WriterWithoutPermissionOverride(const WriterWithoutPermissionOverride&) = delete;
  WriterWithoutPermissionOverride& operator=(const WriterWithoutPermissionOverride&) = delete;

 private:
  engine::BackgroundWriter& writer_;
  std::unique_ptr<testing_support::WithoutPermissionOverride> lowered_;
};

// A save that cannot be written tells the player once, with the reason and
// that it will be tried again; the saves that fail after it say nothing
// more, and the first that works again says so.
TEST_F(SaveFailures, ASaveThatFailsIsToldOnceRetriedAndToldAgainWhenItWorks) {
  struct Case {
    const char* name;
    std::function<bool(const fs::path& folder)> breakFolder;  // false: cannot here
    std::function<void(const fs::path& folder)> mendFolder;
    const char* reason;
  };
  const Case cases[] = {
      {"a folder in the way of the temporary file",
       [](const fs::path& folder) { return fs::create_directory(folder / "save.sav.tmp"); },
       [](const fs::path& folder) { fs::remove(folder / "save.sav.tmp"); },
       "a folder is in the way of its file"},
      {"a read-only folder",
       [](const fs::path& folder) {
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         return !std::ofstream(folder / "probe").is_open();
       },
       [](const fs::path& folder) { fs::permissions(folder, fs::perms::owner_all); },
       "the folder is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    Saves(1);
    ASSERT_TRUE(State()["save"]["lastError"].is_null());
    const std::string good = ReadFile(SaveFile());
    {
      // Capabilities belong to a thread: the save's writer thread gives them
      // up too, for as long as this one does.
      const testing_support::WithoutPermissionOverride unprivileged;
      const WriterWithoutPermissionOverride writerUnprivileged(engine().writer());
      if (!c.breakFolder(folder.path())) {
        c.mendFolder(folder.path());
        std::cout << "skipped: " << c.name << " does not stop this user's writes\n";
        continue;
      }
      game::GameManager::instance->playerInfo.souls = 777;
      Saves(1);
      json state = State();
      ASSERT_TRUE(state["save"]["lastError"].is_string());
      // Said of the save itself, not of the temporary file it is written through.
      EXPECT_NE(state["save"]["lastError"].get<std::string>().find(engine::QuotedPath(SaveFile())),
                std::string::npos)
          << state["save"]["lastError"];
      EXPECT_EQ(state["save"]["notice"], std::string("Your progress can't be saved: ") + c.reason +
                                             ". The game will keep trying.");
      EXPECT_TRUE(NoticeOpen(state));
      CloseNotice();
      const int errors = engine().log().ErrorCount();
      Saves(2);
      state = State();
      EXPECT_FALSE(NoticeOpen(state)) << "told once";
      EXPECT_EQ(engine().log().ErrorCount(), errors) << "logged once";
      EXPECT_TRUE(state["save"]["lastError"].is_string());
      c.mendFolder(folder.path());
    }
    EXPECT_TRUE(ReadFile(SaveFile()) == good) << "the last good save stays";
    Saves(1);
    const json state = State();
    EXPECT_TRUE(state["save"]["lastError"].is_null());
    EXPECT_EQ(state["save"]["notice"], "Your progress is saved again.");
    EXPECT_TRUE(NoticeOpen(state));
    EXPECT_GE(game::SaveFormat::Read(ReadFile(SaveFile())).data.currencySaveData.mySouls,
              engine::LargeNumber(777))
        << "the souls of the time the saves failed are saved";
    session.Quit();
  }
}

TEST_F(SaveFailures, APreferenceFileThatCannotBeWrittenIsToldOnceAndWhenItIsWrittenAgain) {
  Launch();
  Saves(1);
  const fs::path inTheWay = folder.path() / "preferences.json.tmp";
  // A write of the preferences on its way would have its temporary file there.
  engine().writer().Drain();
  ASSERT_TRUE(fs::create_directory(inTheWay));
  Saves(1);
  json state = State();
  EXPECT_EQ(state["save"]["notice"],
            "Some of your progress can't be saved: a folder is in the way of its file. The game "
            "will keep trying.");
  EXPECT_TRUE(state["save"]["lastError"].is_null()) << "the save itself is written";
  CloseNotice();
  const int errors = engine().log().ErrorCount();
  Saves(3);
  EXPECT_FALSE(NoticeOpen(State()));
  EXPECT_EQ(engine().log().ErrorCount(), errors) << "not at every save";

  fs::remove(inTheWay);
  Saves(1);
  state = State();
  EXPECT_EQ(state["save"]["notice"], "All of your progress is saved again.");
  EXPECT_TRUE(NoticeOpen(state));
}

// A FIFO where the game, or the player's import, expects a file is no
// regular file: it is handled as a damaged file, and nothing waits on it.
// Each game plays in a child process with a deadline.
class NonRegularFiles : public SaveFailures {
 protected:
  // A game with a save of 100 souls, its backups, its preferences, quit.
  void SetUp() override {
    Launch();
    game::GameManager::instance->playerInfo.souls = 100;
    Saves(1);
    session.Quit();
  }
  void Fifo(const fs::path& path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  }
  // The state after a launch, `play` and a save, from a child process, with
  // what `play` returned as "played"; the test fails when it does not come
  // back in time.
  json PlayInChild(const std::function<json()>& play = [] { return json(); }) {
    const auto state = testing_support::WithDeadline(
        [&] {
          Launch();
          Frames(1, 0.02f);
          const json played = play();
          Saves(1);
          json said = State();
          said["played"] = played;
          return said.dump();
        },
        kLimit);
    if (!state) {
      ADD_FAILURE() << "the game did not come back";
      return json();
    }
    return json::parse(*state);
  }
};

TEST_F(NonRegularFiles, AFifoAsTheSaveIsKeptAsideAndTheGameGoesOnFromABackup) {
  Fifo(SaveFile());
  const json state = PlayInChild();
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["souls"], "100") << "restored from the backup";
  const std::string notice = state["save"]["notice"];
  EXPECT_NE(notice.find("is not a regular file"), std::string::npos) << notice;
  ASSERT_EQ(state["save"]["keptAside"].size(), 1u);
  EXPECT_TRUE(fs::is_fifo(folder.path() / state["save"]["keptAside"][0].get<std::string>()));
  EXPECT_TRUE(fs::is_regular_file(SaveFile()));
}

TEST_F(NonRegularFiles, FifosAsABackupOrThePreferenceFileLeaveTheGameToGoOn) {
  Fifo(folder.path() / "backups" / "minute-1.sav");
  Fifo(folder.path() / "preferences.json");
  const json state = PlayInChild();
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["souls"], "100");
  EXPECT_TRUE(state["save"]["lastError"].is_null());
  EXPECT_TRUE(fs::is_fifo(folder.path() / "preferences.json.corrupt"));
  EXPECT_TRUE(fs::is_regular_file(folder.path() / "preferences.json"));
}

TEST_F(NonRegularFiles, TheSettingsWindowImportsNoFifoAndExportsToNone) {
  Fifo(folder.path() / "import.sav");
  Fifo(folder.path() / "export.sav");
  const json state = PlayInChild([&] {
    json notices = json::array();
    Tap("settingsButton");
    Tap("importSaveButton");
    notices.push_back(State()["save"]["notice"]);
    Tap("exportSaveButton");
    notices.push_back(State()["save"]["notice"]);
    return notices;
  });
  ASSERT_TRUE(state.is_object());
  EXPECT_EQ(state["souls"], "100") << "nothing was imported";
  EXPECT_EQ(state["played"][0], "The save could not be imported:\n" +
                                    engine::QuotedPath(folder.path() / "import.sav") +
                                    " is not a regular file");
  EXPECT_EQ(state["played"][1], "The save could not be exported:\n" +
                                    engine::QuotedPath(folder.path() / "export.sav") +
                                    " is not a regular file");
  EXPECT_TRUE(fs::is_fifo(folder.path() / "import.sav"));
  EXPECT_TRUE(fs::is_fifo(folder.path() / "export.sav"));
}

}  // namespace
