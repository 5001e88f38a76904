#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/GameSession.h"
#include "platform/DateTime.h"
#include "platform/FakeClock.h"
#include "platform/TimeSpan.h"
#include "platform/headless/RecordingAudio.h"
#include "support/FinishedTutorial.h"
#include "support/TestEngine.h"

namespace testing_support {

// The game scene as the application starts it, launched and quit in one
// data folder as processes are, on a fake clock that the test moves.
class GameSceneRun : public ::testing::Test {
 protected:
  GameSceneRun()
      : clock(*engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
              engine::TimeSpan::Zero()),
        session({folder.path(), 1, 2}, clock,
                [] { return std::make_unique<engine::RecordingAudio>(); }) {}

  // A new launch, its log silent, past the tutorial; its start-up runs in
  // the first frame.
  void LaunchPastTutorial() {
    session.Launch();
    session.engine().log().SetSink({});
    FinishTutorial();
  }
  // `count` frames of `seconds` each, the clock moving with every one.
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(seconds);
      session.engine().Frame(seconds);
    }
  }

  TempFolder folder;
  engine::FakeClock clock;
  app::GameSession session;
};

}  // namespace testing_support
