#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "platform/FakeClock.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/sdl/FramePacer.h"
#include "support/TestEngine.h"

namespace {

using engine::sdl::FramePacer;

TEST(GameSteps, AFrameIsHandedToTheGameInStepsOfAboutASixtiethOfASecond) {
  struct Case {
    float elapsed;
    int steps;
  };
  for (const Case& c : {Case{1.0f / 60, 1}, Case{0.02f, 1}, Case{0.005f, 1}, Case{0.0f, 1},
                        Case{1.0f / 30, 2}, Case{0.1f, 6}, Case{FramePacer::kLongestFrame, 15}})
    EXPECT_EQ(FramePacer::GameStepsFor(c.elapsed), c.steps) << c.elapsed;
}

// The game's whole state after a minute of the game scene, played as the
// window plays it: frames of `frame` real seconds, each handed to the game
// in its steps, with the battery saver switched on or off first.
nlohmann::json StateAfterAMinute(bool saver, const std::string& frame) {
  testing_support::TempFolder folder;
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::GameSession session({folder.path(), 7, 2}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  std::ostringstream out;
  std::ostringstream errors;
  app::ScriptRunner runner(session, clock, out, errors);
  runner.SetFrameDriver([&session, &clock](float seconds) {
    // The runner moved the clock by the whole frame; a real one moves on
    // while the steps run.
    clock.Advance(-seconds);
    const int steps = FramePacer::GameStepsFor(seconds);
    for (int step = 0; step < steps; ++step) {
      clock.Advance(seconds / steps);
      session.engine().Frame(seconds / static_cast<float>(steps));
    }
  });
  std::istringstream script("finishTutorial\npref seti batterySaver " +
                            std::string(saver ? "1" : "0") + "\nquit\nlaunch\nrun 60 " + frame +
                            "\nstate\n");
  EXPECT_EQ(runner.Run(script, "minute"), app::ScriptRunner::kSuccess) << errors.str();
  nlohmann::json state = nlohmann::json::parse(out.str());
  EXPECT_EQ(state["frameRateCap"], saver ? 30 : 60);
  // What tells the two apart by design.
  for (const char* key : {"frameRateCap", "reducedEffects", "batterySaver"}) state.erase(key);
  state["prefs"].erase("batterySaver");
  return state;
}

TEST(GameSteps, TheBatterySaversThirtyFramesASecondPlayTheSameGameAsSixty) {
  const nlohmann::json full = StateAfterAMinute(false, "0.016666666667");
  const nlohmann::json saver = StateAfterAMinute(true, "0.033333333333");
  EXPECT_GT(full["battle"]["stageNumber"].get<int>(), 3) << "the battle went on";
  EXPECT_TRUE(full == saver) << "from 60 a second to 30: "
                             << nlohmann::json::diff(full, saver).dump();
}

}  // namespace
