/*
 * Checks what GameView reads from a live scene, with and without a SumsAndFinds that outlives the
 * single view. Two tests build a small scene of managers, run a frame and then set the battle and
 * relic fields directly; the third lets the bot play a whole session and compares a keeping view
 * with a fresh one after each frame. The views are made anew around the kept data, so a stale sum
 * or pointer would show as a difference.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "autoplay/AutoPlayer.h"
#include "autoplay/GameView.h"
#include "battle/BattleManager.h"
#include "core/GameManager.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactStats.h"
#include "platform/headless/RecordingAudio.h"
#include "progress/ReseedManager.h"
#include "progress/ReseedWindow.h"
#include "support/TestEngine.h"

namespace {

// What the views keep of the scene between them must follow it: a reseed
// manager removed and built again is the new one, and none is none.
TEST(GameViewSumsAndFinds, AReseedManagerRemovedIsLookedForAgain) {
  testing_support::TestEngine test;
  engine::Scene& scene = test.scene();
  scene.CreateObject("GameManager").AddComponent<game::GameManager>();
  auto& battle = scene.CreateObject("BattleManager").AddComponent<game::BattleManager>();
  scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
  game::ReseedManager* first = &game::BuildReseed(scene, nullptr);
  test.Frames(1, 0.02f);
  // Set after the frame has run; this stage is what gives the reseed a reward above zero, without
  // which the zero expected further down would prove nothing.
  battle.stageNumber = 40;

  autoplay::GameView::SumsAndFinds kept;
  const engine::LargeNumber reward = autoplay::GameView(test.engine(), &kept).ReseedReward();
  EXPECT_GT(reward, engine::LargeNumber(0));
  EXPECT_EQ(kept.reseed, first);

  // The kept data still holds the first manager's address when the next view is built, so that
  // view has to notice the removal before using it.
  test.engine().DestroyImmediate(first->gameObject());
  EXPECT_EQ(autoplay::GameView(test.engine(), &kept).ReseedReward(), engine::LargeNumber(0));

  game::ReseedManager* second = &game::BuildReseed(scene, nullptr);
  test.Frames(1, 0.02f);
  // The stage is still 40, so the new manager must give the very reward the first one gave.
  EXPECT_EQ(autoplay::GameView(test.engine(), &kept).ReseedReward(), reward);
  EXPECT_EQ(kept.reseed, second);
  test.Reset();
}

// A launch closes the slots past the third until the stage passes their
// threshold again; the player counts them from the best stage all the same.
TEST(GameViewRelics, SlotsPastTheThirdCountFromTheBestStage) {
  testing_support::TestEngine test;
  engine::Scene& scene = test.scene();
  scene.CreateObject("GameManager").AddComponent<game::GameManager>();
  auto& battle = scene.CreateObject("BattleManager").AddComponent<game::BattleManager>();
  auto& relics = scene.CreateObject("ArtifactManager").AddComponent<game::ArtifactManager>();
  test.Frames(1, 0.02f);
  // Built once, before the loop changes the fields, so the answers must come from the managers at
  // the time of the call.
  const autoplay::GameView view(test.engine());
  // The threshold has to be passed, not just reached: 5000 earns three slots and 5001 a fourth.
  // The last two rows share the stage 12000, which earns five with three open, but six open slots
  // count as six.
  for (const auto& [best, open, earned] : std::vector<std::tuple<int, int, int>>{
           {5000, 3, 3}, {5001, 3, 4}, {12000, 3, 5}, {12000, 6, 6}}) {
    battle.highestStageReached = best;
    relics.maxArtifacts = open;
    EXPECT_EQ(view.RelicSlotsEarned(), earned) << best << " " << open;
  }
  test.Reset();
}

// The sums kept from one view to the next are what a view without them
// works out, frame after frame, while the bot's purchases change prices,
// incomes, gear and the hero's stats.
TEST(GameViewSumsAndFinds, SoulPurchasesAreWhatAViewWorksOutAfresh) {
  // The folder and the clock are declared before the session that uses them, so they are destroyed
  // after it.
  testing_support::TempFolder folder;
  engine::FakeClock clock(
      *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
      engine::TimeSpan::Zero());
  app::GameSession session({folder.path(), 1, 2}, clock,
                           [] { return std::make_unique<engine::RecordingAudio>(); });
  std::ostringstream out;
  std::ostringstream errors;
  app::ScriptRunner runner(session, clock, out, errors);
  std::istringstream setup("finishTutorial\nframe 0.1\ngive souls 1e7\ngive ingots 1e6\n");
  ASSERT_EQ(runner.Run(setup, "setup.script"), app::ScriptRunner::kSuccess) << errors.str();

  autoplay::RunRecorder record;
  autoplay::AutoPlayer bot(
      autoplay::Strategies().front(), record,
      [&session](engine::Engine& engine) { return session.modules().GoBack(engine); });
  engine::Engine& engine = session.engine();
  autoplay::GameView::SumsAndFinds kept;
  bool gearWeighed = false;
  // 2400 frames of a sixtieth of a second make 40 seconds of play. The bot acts before the two
  // views are built, so whatever it buys in a frame must already show in that frame's comparison.
  for (int frame = 1; frame <= 40 * 60; ++frame) {
    clock.Advance(1.0 / 60);
    engine.Frame(1.0f / 60);
    bot.AfterFrame(engine, frame / 60.0);
    const autoplay::GameView fresh(engine);
    const autoplay::GameView keeping(engine, &kept);
    const engine::LargeNumber income = fresh.income();
    ASSERT_EQ(keeping.income(), income) << "frame " << frame;
    // Both views get the same income, so a difference in the lists comes from the options
    // themselves.
    const auto expected = fresh.SoulPurchases(income);
    const auto got = keeping.SoulPurchases(income);
    // Stops the test on a mismatch, because the loop below indexes both lists by the size of one.
    ASSERT_EQ(got.size(), expected.size()) << "frame " << frame;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, expected[i].kind);
      EXPECT_EQ(got[i].row, expected[i].row);
      // Compared exactly, with no tolerance: kept sums have to give the same number as a fresh
      // calculation, not a close one.
      EXPECT_EQ(got[i].log10Price, expected[i].log10Price) << "frame " << frame << ", option " << i;
      EXPECT_EQ(got[i].gain, expected[i].gain) << "frame " << frame << ", option " << i;
      gearWeighed = gearWeighed || got[i].kind == autoplay::PurchaseOption::Kind::GearLevel;
    }
  }
  // Matching lists would say nothing about gear if no gear level had ever been offered, nor about
  // changing prices if the bot had bought nothing, so both are required to have happened.
  EXPECT_TRUE(gearWeighed);
  EXPECT_NE(record.EventsCsv().find("purchase,"), std::string::npos);
}

}  // namespace
