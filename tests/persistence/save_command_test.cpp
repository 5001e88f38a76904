/*
 * Runs the save command in process, with string streams in place of the console, and compares its
 * exit status and its words with what is on the disk. Each test works in a temporary folder of its
 * own. One imports the same file twice, so that only the second run has a save to replace; the
 * other exports to targets that cannot take a file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/GameModules.h"
#include "persistence/PersistenceModule.h"
#include "persistence/SaveFormat.h"
#include "platform/FileMessages.h"
#include "support/TestEngine.h"

// `grovewarden save export|import`: what it says it did is what it did.
namespace {

namespace fs = std::filesystem;

struct Said {
  int status;
  std::string out;
  std::string errors;
};

Said SaveCommand(const char* action, const fs::path& file, const fs::path& dataDir) {
  // The input is empty, so a command that asked a question would meet the end of input and not
  // hang the test.
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream errors;
  const int status = game::PersistenceModule::RunSaveCommand(
      action, file, dataDir, app::GameModules::DefaultContentFolder(), in, out, errors);
  return {status, out.str(), errors.str()};
}

std::string ASave(int souls) {
  game::SaveFile save;
  save.savedAt = "2026-01-01T12:00:00.000+00:00";
  save.data.currencySaveData.mySouls = souls;
  return game::SaveFormat::Write(save);
}

TEST(SaveCommandLine, AnImportTellsOfTheBackupOnlyWhenItReplacedASave) {
  testing_support::TempFolder folder;
  const fs::path data = folder.path() / "data";
  const fs::path copy = folder.path() / "copy.sav";
  fs::create_directories(data);
  // The unnamed stream closes at the end of the statement, so the text is on the disk before the
  // import reads it.
  std::ofstream(copy) << ASave(5);

  const Said first = SaveCommand("import", copy, data);
  EXPECT_EQ(first.status, 0) << first.errors;
  EXPECT_EQ(first.out, "imported " + copy.string() + " as the save of " + data.string() + "\n");
  EXPECT_FALSE(fs::exists(data / "backups")) << "there was nothing to keep";

  const Said second = SaveCommand("import", copy, data);
  EXPECT_EQ(second.status, 0) << second.errors;
  EXPECT_EQ(second.out, "imported " + copy.string() + " as the save of " + data.string() +
                            "; the save it replaced is kept in " + (data / "backups").string() +
                            "\n");
  EXPECT_TRUE(fs::exists(data / "backups" / "import-1.sav"));
}

TEST(SaveCommandLine, AnExportThatCannotBeWrittenNamesItsTarget) {
  testing_support::TempFolder folder;
  const fs::path data = folder.path() / "data";
  fs::create_directories(data);
  std::ofstream(data / "save.sav") << ASave(5);
  struct Case {
    const char* what;
    fs::path target;
    const char* reason;  // what follows the quoted target
  };
  const Case cases[] = {
      {"into a missing folder", folder.path() / "nowhere" / "copy.sav",
       ": No such file or directory"},
      {"over a folder", folder.path() / "taken.sav", " is a folder"},
  };
  // The cases hold only paths, so the folder can be made after them; "nowhere" is never made.
  fs::create_directories(folder.path() / "taken.sav" / "inside");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Said said = SaveCommand("export", c.target, data);
    EXPECT_EQ(said.status, 1);
    std::string named = engine::QuotedPath(c.target);
    named.append(c.reason);
    EXPECT_NE(said.errors.find(named), std::string::npos) << said.errors;
    // The error has to name the file the player asked for, not a temporary one.
    EXPECT_EQ(said.errors.find(".tmp"), std::string::npos) << said.errors;
  }
}

}  // namespace
