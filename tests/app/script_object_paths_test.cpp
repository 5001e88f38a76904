/*
 * Runs the script command `print OBJECT` in a new game and checks which full path the printed JSON
 * reports for a short, a full or an unknown object path. PathPrinted builds its own folder, clock
 * and session for each call and plays a two-line script. It hands back either the path or the
 * error text, so the same helper serves the matches and the refusal.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "platform/headless/RecordingAudio.h"
#include "support/TestEngine.h"

namespace {

// `print OBJECT` in a new game; the path it reports, or the runner's complaint.
std::string PathPrinted(const std::string& object) {
  testing_support::TempFolder folder;
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::GameSession session({folder.path(), 7, 2}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  std::ostringstream out;
  std::ostringstream errors;
  app::ScriptRunner runner(session, clock, out, errors);
  std::istringstream input("frame 0.1\nprint " + object + "\n");
  // After a failed run the output is not parsed as JSON; the error text is returned in place of a
  // path, and the last check of the test searches it.
  if (runner.Run(input, "paths.script") != app::ScriptRunner::kSuccess) return errors.str();
  return nlohmann::json::parse(out.str())["path"].get<std::string>();
}

TEST(ScriptObjectPaths, APathStartsAtARootOrElseAtTheFirstObjectOfItsFirstName) {
  const std::string rows = "interface/contentArea/scrollRect/ritualsPanel/ritualRows/";
  EXPECT_EQ(PathPrinted("ritualRow2/beginButton"), rows + "ritualRow2/beginButton");
  EXPECT_EQ(PathPrinted(rows + "ritualRow2/beginButton"), rows + "ritualRow2/beginButton")
      << "a full path still reads from its root";
  EXPECT_EQ(PathPrinted("settingsWindow/settingsFrame/closeButton"),
            "interface/settingsWindow/settingsFrame/closeButton")
      << "an inactive object may start a path";
  EXPECT_NE(PathPrinted("ritualRow2/noSuchButton").find("no object 'ritualRow2/noSuchButton'"),
            std::string::npos);
}

}  // namespace
