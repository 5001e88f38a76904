/*
 * Runs small scripts through app::ScriptRunner against a headless game and checks the status, the
 * output and the error text that come back. RunScript builds a new clock, session and runner for
 * each run, so runs share nothing but the data folder they are given. Many scripts carry their own
 * expect lines, and for those a kSuccess status is already the proof, since an expectation that
 * fails ends the run with kBadScript. The rest compare the printed JSON or look for a message that
 * starts with the script's name and line number.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScriptFile.h"
#include "app/ScriptRunner.h"
#include "platform/headless/RecordingAudio.h"
#include "support/TestEngine.h"

namespace {

struct RunResult {
  int status;
  std::string out;
  std::string errors;
};

// Takes a stream so that a test can also pass one that fails while being read. The fixed start
// time and the seed of 7 make runs repeatable; scene 2 is the game scene, where most commands have
// something to act on.
RunResult RunScript(std::istream& input, const std::filesystem::path& dataDir, int scene = 2) {
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::GameSession session({dataDir, 7, scene}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  std::ostringstream out;
  std::ostringstream errors;
  app::ScriptRunner runner(session, clock, out, errors);
  // This name opens every error message, and the expected texts below spell it out as
  // "test.script:LINE:".
  const int status = runner.Run(input, "test.script");
  return {status, out.str(), errors.str()};
}

// Wraps a script held in a string; the work is done by the overload above.
RunResult RunScript(const std::string& script, const std::filesystem::path& dataDir,
                    int scene = 2) {
  std::istringstream input(script);
  return RunScript(input, dataDir, scene);
}

TEST(ScriptRunner, LinesItCannotCarryOutStopTheRunWithTheirNumber) {
  struct Case {
    std::string line;
    std::string message;
  };
  // Messages are looked for as substrings, so a row may stop early where the rest is long or
  // varies, as after "a span of ". The span rows meet different limits: "run 100 1e-30" needs
  // about 1e32 frames, above the 1e12 allowed, while "frames 1000000000000 1" asks for exactly
  // 1e12 frames and is refused for its length in time instead.
  const std::vector<Case> cases = {
      {"jump", "test.script:2: unknown command 'jump'"},
      {"frame", "test.script:2: usage: frame SECONDS"},
      {"frame soon", "test.script:2: 'soon' is not a frame length"},
      {"frames -1 0.1", "test.script:2: '-1' is not a frame count"},
      {"run 1 0", "test.script:2: the frame length of run must be above 0"},
      {"tap \"nobody here\"", "test.script:2: no object 'nobody here' in the scene"},
      {"clock set 2026-02-30T10:00:00", "test.script:2: '2026-02-30T10:00:00' is not a time"},
      {"clock +later", "test.script:2: '+later' is not a number of seconds"},
      {"pref seti level ten", "test.script:2: 'ten' is not a whole number"},
      {"pref get level", "test.script:2: usage: pref set KEY VALUE"},
      {"give gold 5", "test.script:2: 'gold' is not a balance"},
      {"give souls lots", "test.script:2: 'lots' is not an amount"},
      {"print \"unclosed", "test.script:2: a quoted word is not closed"},
      {"equip Excalibur", "test.script:2: no item 'Excalibur' in the item database"},
      {"equip SoulLantern", "test.script:2: 'SoulLantern' is a relic, not equipment"},
      {"addItem", "test.script:2: usage: addItem UID"},
      {"scroll scrollRect 2", "test.script:2: '2' is not a scroll position"},
      {"scroll header 0.5", "test.script:2: 'header' is not a scroll view"},
      {"slide musicVolume 2", "test.script:2: '2' is not a value of the slider (0 to 1)"},
      {"slide header 0.5", "test.script:2: 'header' is not a slider the player can set"},
      {"state equipment.13", "test.script:2: the state has no key 'equipment.13'"},
      {"expect scene", "test.script:2: usage: expect KEY VALUE"},
      {"expect scene 0", "test.script:2: expected scene to be 0, but it is 2"},
      {"expect equipment.13.uid x", "test.script:2: the state has no key 'equipment.13.uid'"},
      {"expectObject settingsButton active false",
       "test.script:2: settingsButton: expected active to be false, but it is true"},
      {"expectObject nobody text x", "test.script:2: no object 'nobody' in the scene"},
      {"run 1e300", "test.script:2: a span of "},
      {"frames 1000000000000 1", "test.script:2: a span of "},
      {"run 100 1e-30", "test.script:2: the span takes more than 1e12 frames"},
      {"stage 2147483647", "test.script:2: '2147483647' is not a stage number (0 to 1000000000)"},
      {"give souls -5", "test.script:2: a gift must be 0 or more, not '-5'"},
      {"jump" + std::string(5000, 'x'), "test.script:2: unknown command 'jumpxxx"},
  };
  testing_support::TempFolder folder;
  for (const Case& c : cases) {
    // The comment line puts the bad line at number 2, which shows that comments are counted. The
    // state line after it would print JSON if the run went on, so empty output proves that it
    // stopped.
    const RunResult result = RunScript("# a comment\n" + c.line + "\nstate\n", folder.path());
    EXPECT_EQ(result.status, app::ScriptRunner::kBadScript) << c.line;
    EXPECT_NE(result.errors.find(c.message), std::string::npos)
        << c.line << " gave: " << result.errors;
    EXPECT_TRUE(result.out.empty()) << "nothing runs after the bad line";
  }
}

TEST(ScriptRunner, AnErrorQuotesAtMostTwoHundredCharactersOfTheWord) {
  testing_support::TempFolder folder;
  // The closing z makes the word no amount and brings it to 100001 characters, the count the
  // message must give. The bound of 400 leaves room for 200 quoted characters and the wording
  // around them.
  const RunResult result =
      RunScript("give souls " + std::string(100000, '9') + "z\n", folder.path());
  EXPECT_EQ(result.status, app::ScriptRunner::kBadScript);
  EXPECT_LT(result.errors.size(), 400u) << result.errors;
  EXPECT_NE(result.errors.find("...' (100001 characters)"), std::string::npos) << result.errors;
}

TEST(ScriptRunner, AStageSetBeforeTheFirstFrameIsPlayedNotCountedAsWon) {
  testing_support::TempFolder folder;
  // The checks are in the script itself. After two frames the stage is still 5 with no kills and 3
  // souls left to collect, so setting the stage did not pass for winning the ones before it.
  const RunResult result = RunScript(
      "stage 5\nframe 0.02\nframe 0.02\nexpect battle.stageNumber 5\n"
      "expect battle.kills 0\nexpect battle.soulsLeftToCollect 3\n",
      folder.path());
  EXPECT_EQ(result.status, app::ScriptRunner::kSuccess) << result.errors;
}

TEST(ScriptRunner, AScriptThatCannotBeReadFailsRatherThanRunningNothing) {
  testing_support::TempFolder folder;
  std::ifstream file;
  std::string error;
  // A folder and a missing file each get a message of their own, so the user can tell a wrong path
  // from a wrong kind of path.
  EXPECT_FALSE(app::OpenScriptFile(folder.path().string(), file, error));
  EXPECT_NE(error.find("is a folder, not a file"), std::string::npos) << error;
  EXPECT_FALSE(app::OpenScriptFile((folder.path() / "none.script").string(), file, error));
  EXPECT_NE(error.find("cannot open the script"), std::string::npos) << error;

  // A stream that fails while being read (a folder opened anyway) is an error too.
  std::ifstream folderStream(folder.path());
  const RunResult result = RunScript(folderStream, folder.path() / "data");
  EXPECT_EQ(result.status, app::ScriptRunner::kBadScript);
  EXPECT_NE(result.errors.find("test.script:1: the script cannot be read"), std::string::npos)
      << result.errors;
}

TEST(ScriptRunner, ExpectationsThatHoldPrintNothingAndLetTheRunGoOn) {
  testing_support::TempFolder folder;
  const RunResult result = RunScript(
      "frame 0.1\ngive souls 1.5E+21\nexpect scene 2\nexpect souls 1.5E+21\n"
      "expect equipment.1.uid defaultRightHand\nstate scene\n",
      folder.path());
  ASSERT_EQ(result.status, app::ScriptRunner::kSuccess) << result.errors;
  // The exact match shows that the three expect lines and the give printed nothing: the only
  // output is that of the last line.
  EXPECT_EQ(result.out, "{\"scene\":2}\n");
}

// State and expect lines in a row share what they read; any other line may
// change the game and is seen by the next one, even without a frame.
TEST(ScriptRunner, AnExpectationSeesWhatTheLineBeforeItChanged) {
  testing_support::TempFolder folder;
  // The first expect and state may share one reading of the game, but "give souls 7" must discard
  // it, or the next expect would still find 0. The pref line does the same for the last state,
  // with no frame run in between.
  const RunResult result = RunScript(
      "frame 0.1\nexpect souls 0\nstate souls\ngive souls 7\nexpect souls 7\n"
      "pref seti marker 3\nstate prefs.marker\n",
      folder.path());
  ASSERT_EQ(result.status, app::ScriptRunner::kSuccess) << result.errors;
  EXPECT_EQ(result.out, "{\"souls\":\"0\"}\n{\"prefs.marker\":3}\n");
}

TEST(ScriptRunner, CommandsOfAQuitGameAskForALaunchFirst) {
  testing_support::TempFolder folder;
  const RunResult result = RunScript("quit\nstate\n", folder.path());
  EXPECT_EQ(result.status, app::ScriptRunner::kBadScript);
  EXPECT_NE(result.errors.find("test.script:2: the game is not running"), std::string::npos);
}

TEST(ScriptRunner, TheSameSeedAndScriptGiveTheSameOutputByteForByte) {
  const std::string script =
      "pref set soulCounter true\nrun 2.75 0.05\ngive souls 1e300\ngive souls 12.5\n"
      "frames 7 0.3\nstate\ndump\nprint TwoTimeSpeed\n";
  // Each run gets an empty folder of its own; in a shared one the second game could start from
  // what the first had saved.
  testing_support::TempFolder first;
  testing_support::TempFolder second;
  const RunResult a = RunScript(script, first.path());
  const RunResult b = RunScript(script, second.path());
  ASSERT_EQ(a.status, app::ScriptRunner::kSuccess) << a.errors;
  // Two empty outputs would also be equal, so the comparison below needs this check to mean
  // anything.
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
}

TEST(ScriptRunner, RunSplitsTimeIntoWholeFramesAndARemainder) {
  testing_support::TempFolder folder;
  // 1.05 seconds in frames of 0.1 make ten whole frames and one of 0.05. Dropping the remainder
  // would give 1.0 and rounding it up 1.1, both far outside the tolerance, which only allows for
  // rounding in the sum of frame lengths.
  const RunResult result = RunScript("run 1.05 0.1\nstate\n", folder.path());
  ASSERT_EQ(result.status, app::ScriptRunner::kSuccess) << result.errors;
  const auto state = nlohmann::json::parse(result.out);
  EXPECT_NEAR(state["gameTime"].get<double>(), 1.05, 1e-5);
}

}  // namespace
