/*
 * Plays 7200 frames of a sixtieth of a second with no player input, while a subscriber to
 * soulCollected keeps its own count and sum. At the end that tally is compared with the kills of
 * the battle manager and the souls of the game manager, so the two must agree through one event.
 */
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/headless/RecordingAudio.h"
#include "support/FinishedTutorial.h"
#include "support/TestEngine.h"

namespace {

// A new game past its tutorial left to itself for two real minutes at game
// speed 1: the hero fights on, and every kill's soul pays the stage it
// arrived in.
TEST(TwoMinutesOfPlay, StagesAdvanceAndKillsAndSoulsAgreeWithThem) {
  testing_support::TempFolder folder;
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::GameSession session({folder.path(), 1, 2}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  session.Launch();
  testing_support::FinishTutorial();
  session.engine().log().SetSink({});

  int collected = 0;
  engine::LargeNumber paid;
  auto counting = game::GameEvents::soulCollected.Subscribe([&] {
    ++collected;
    // The stage is read when the soul is collected, not when its enemy falls. Souls collected at
    // stages 1, 1 and 2 add up to 4.
    paid += game::BattleManager::instance->stageNumber;
  });
  for (int frame = 0; frame < 120 * 60; ++frame) {
    // The clock moves by the same step as the frame, so real time and frame time stay together.
    clock.Advance(1.0 / 60);
    session.engine().Frame(1.0f / 60);
  }

  const game::BattleManager& battle = *game::BattleManager::instance;
  EXPECT_GT(battle.stageNumber, 5) << "the run moved on";
  EXPECT_GE(battle.highestStageReached, battle.stageNumber);
  EXPECT_EQ(battle.kills, collected) << "every kill is a soul that reached the tree";
  EXPECT_GT(collected, battle.stageNumber) << "each stage passed took at least one kill";
  EXPECT_EQ(game::GameManager::instance->playerInfo.souls, paid)
      << "without the souls counter, souls come only from kills, at the stage of each";
  counting.Reset();
  session.Quit();
}

}  // namespace
