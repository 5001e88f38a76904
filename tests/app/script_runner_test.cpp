#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "platform/headless/RecordingAudio.h"
#include "support/TestEngine.h"

namespace {

struct RunResult {
  int status;
  std::string out;
  std::string errors;
};

RunResult RunScript(const std::string& script, const std::filesystem::path& dataDir,
                    int scene = 2) {
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::GameSession session({dataDir, 7, scene}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  std::ostringstream out;
  std::ostringstream errors;
  app::ScriptRunner runner(session, clock, out, errors);
  std::istringstream input(script);
  const int status = runner.Run(input, "test.script");
  return {status, out.str(), errors.str()};
}

TEST(ScriptRunner, LinesItCannotCarryOutStopTheRunWithTheirNumber) {
  struct Case {
    std::string line;
    std::string message;
  };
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
  };
  testing_support::TempFolder folder;
  for (const Case& c : cases) {
    const RunResult result = RunScript("# a comment\n" + c.line + "\nstate\n", folder.path());
    EXPECT_EQ(result.status, app::ScriptRunner::kBadScript) << c.line;
    EXPECT_NE(result.errors.find(c.message), std::string::npos)
        << c.line << " gave: " << result.errors;
    EXPECT_TRUE(result.out.empty()) << "nothing runs after the bad line";
  }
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
  testing_support::TempFolder first;
  testing_support::TempFolder second;
  const RunResult a = RunScript(script, first.path());
  const RunResult b = RunScript(script, second.path());
  ASSERT_EQ(a.status, app::ScriptRunner::kSuccess) << a.errors;
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
}

TEST(ScriptRunner, RunSplitsTimeIntoWholeFramesAndARemainder) {
  testing_support::TempFolder folder;
  const RunResult result = RunScript("run 1.05 0.1\nstate\n", folder.path());
  ASSERT_EQ(result.status, app::ScriptRunner::kSuccess) << result.errors;
  const auto state = nlohmann::json::parse(result.out);
  EXPECT_NEAR(state["gameTime"].get<double>(), 1.05, 1e-5);
}

}  // namespace
