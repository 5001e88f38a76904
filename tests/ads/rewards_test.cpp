/*
 * Checks what watching an ad gives the player and when the seed gift is offered. The first fixture
 * builds the ads over a bare scene and scripts each break's result; the second runs a whole
 * session again and again in one data folder, to show what survives a restart. In both, time moves
 * only by the frames and clock steps a test makes, so durations can be checked closely.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ads/AdManager.h"
#include "ads/AdsModule.h"
#include "ads/AdsWindows.h"
#include "ads/RewardBreak.h"
#include "app/GameSession.h"
#include "core/GameManager.h"
#include "platform/FakeClock.h"
#include "platform/StoredMoment.h"
#include "platform/headless/RecordingAudio.h"
#include "support/TestEngine.h"

namespace {

using engine::AdResult;
using game::RewardBreak;

// The rewards as the game builds them over a bare scene with the balances,
// served by a scripted reward break.
class Rewards : public ::testing::Test {
 protected:
  Rewards() : test(std::make_unique<RewardBreak>(RewardBreak::Pacing::Script)) {
    service = dynamic_cast<RewardBreak*>(&test.engine().ads());
    gm = &test.scene().CreateObject("GameManager").AddComponent<game::GameManager>();
    parts.emplace(game::BuildAds(test.scene(), nullptr));
    test.Frames(1, 0.02f);
  }
  ~Rewards() override { test.Reset(); }

  // A break of `placement` that ends with `result`.
  void Watch(const std::string& placement, AdResult result) {
    // The result has to be set before Show starts the break that will end with it. The frames
    // afterwards let it take effect before the caller looks.
    service->SetNextResult(result);
    service->Show(placement);
    test.Frames(2, 0.02f);
  }
  std::string Seeds() const { return gm->playerInfo.seeds.ToString(); }

  testing_support::TestEngine test;
  RewardBreak* service = nullptr;
  game::GameManager* gm = nullptr;
  std::optional<game::AdParts> parts;
};

TEST_F(Rewards, TheSpeedAdReplacesARunningTenfoldBoostWithDoubleSpeedFor900RealSeconds) {
  parts->speed.IncreaseGameSpeedTen();
  test.Frames(100, 1.0f);
  ASSERT_EQ(gm->gameSpeed, 10);
  // The first frame still ran at speed 1 and counts a tenth of its second.
  ASSERT_NEAR(gm->gameSpeedDuration, 800.9, 0.01);

  parts->speed.IncreaseGameSpeedTwo();
  test.Frames(1, 0.02f);
  test.engine().Frame(0.02f);
  EXPECT_EQ(gm->gameSpeed, 2);
  EXPECT_TRUE(gm->gameSpeedActive);
  EXPECT_NEAR(gm->gameSpeedDuration, 900, 0.05) << "the boost's time starts again";
  EXPECT_EQ(test.engine().time().timeScale(), 2) << "at once";

  // About one second is left after these 899 frames, so the boost still runs and the next two end
  // it. Counted in game time at double speed, it would have been over after about 450.
  test.Frames(899, 1.0f);
  EXPECT_EQ(gm->gameSpeed, 2);
  test.Frames(2, 1.0f);
  EXPECT_EQ(gm->gameSpeed, 1) << "900 real seconds, not game seconds";
  EXPECT_FALSE(gm->gameSpeedActive);
}

// The offer says what a break would do to a boost already running, in the
// words every duration of the game is written in.
TEST_F(Rewards, TheSpeedOfferTellsHowLongTheBoostRunningHasLeft) {
  parts->speed.ShowIncreaseGameSpeedWindow();
  EXPECT_EQ(parts->speed.boostLeftText->text, "") << "no boost runs";
  parts->speed.IncreaseGameSpeedTen();
  test.Frames(1, 0.02f);
  // 754 = 12 * 60 + 34, hence "12m 34s". The 3.2 set further down shows as "3s", without minutes
  // or a fraction.
  gm->gameSpeedDuration = 754;
  test.Frames(1, 0.02f);
  EXPECT_EQ(parts->speed.boostLeftText->text, "The boost running has 12m 34s left");
  gm->gameSpeedDuration = 3.2f;
  test.Frames(1, 0.02f);
  EXPECT_EQ(parts->speed.boostLeftText->text, "The boost running has 3s left");
}

TEST_F(Rewards, EachRewardAnswersOnlyItsOwnPlacementAndAnyResultOfIt) {
  // A finished break of a placement that belongs to neither reward must change neither speed nor
  // seeds.
  Watch("offlineReward", AdResult::Finished);
  EXPECT_EQ(gm->gameSpeed, 1);
  EXPECT_EQ(Seeds(), "0");

  Watch("gameSpeedReward", AdResult::Failed);
  EXPECT_EQ(gm->gameSpeed, 2) << "even a failed ad boosts";
  EXPECT_EQ(Seeds(), "0");

  // Set far below 900, so a boost wrongly started again by the seed break would show. The two
  // frames of that break use up only 0.04 seconds, within the tolerance of 0.1.
  gm->gameSpeedDuration = 30;
  Watch("seedClickReward", AdResult::Skipped);
  EXPECT_EQ(Seeds(), "100") << "even a skipped ad pays";
  EXPECT_NEAR(gm->gameSpeedDuration, 30, 0.1) << "the seeds leave the boost alone";
}

TEST_F(Rewards, NotReadyTheOffersShowNothing) {
  // Both offers are tried while the service is not ready; the service's list of shown breaks must
  // stay empty, and no reward may be given without one.
  service->SetReady(false);
  parts->speed.IncreaseGameSpeedTwo();
  parts->seeds.ShowSeedRewardAd();
  test.Frames(3, 0.02f);
  EXPECT_TRUE(service->shown().empty());
  EXPECT_EQ(gm->gameSpeed, 1);
  EXPECT_EQ(Seeds(), "0");
}

TEST_F(Rewards, WithoutTheLastTutorialStepTheSeedButtonStaysHiddenWhateverTheTime) {
  game::SeedButtonAd& gift = parts->seeds;
  EXPECT_EQ(gift.nextRefreshTime, test.clock().LocalNow() + engine::TimeSpan::FromSeconds(900))
      << "with no gift yet it waits 15 minutes from the launch";
  // A whole day is far beyond the 900 seconds, so from here only the missing tutorial step can
  // keep the button hidden. Once that is set, one frame is enough to show it.
  test.clock().Advance(24 * 3600);
  test.Frames(2, 0.02f);
  EXPECT_FALSE(gift.seedRewardObject->activeSelf());
  test.engine().preferences().SetInt("tutorial8", 1);
  test.Frames(1, 0.02f);
  EXPECT_TRUE(gift.seedRewardObject->activeSelf());
}

TEST_F(Rewards, TheNoAdsMessageReplacesTheOfflineWindow) {
  game::AdManager& messages = parts->messages;
  // A plain object serves as the offline window, and the message must switch it off while
  // switching its own window on.
  engine::GameObject& offline = test.scene().CreateObject("offlineWindow");
  messages.offlineWindow = &offline;
  messages.LoadRewardedAd(game::AdManager::RewardType::GAMESPEED);
  EXPECT_TRUE(messages.errorWindow->activeSelf());
  EXPECT_FALSE(offline.activeSelf());
  EXPECT_EQ(messages.errorText->text, game::AdManager::kNoAdsMessage);
}

// The application run after run in one data folder, on a clock the test moves.
class SeedGiftAcrossLaunches : public ::testing::Test {
 protected:
  SeedGiftAcrossLaunches()
      : clock(*engine::DateTime::ParseIso("2026-03-01T10:00:00", engine::DateTime::Kind::Local),
              engine::TimeSpan::FromSeconds(3600)),
        session({folder.path(), 1, 2}, clock,
                [] { return std::make_unique<engine::RecordingAudio>(); }) {
    // Chosen before a test calls Launch, so that the launched game gets these ads.
    session.UseAds([] { return game::AdsModule::MakeRewardBreak(true); });
  }

  // Looked up at each call instead of being kept, since a Quit and Launch come between uses. The
  // result is dereferenced unchecked, so the session must be launched first.
  game::SeedButtonAd& Gift() { return *session.engine().FindObjectOfType<game::SeedButtonAd>(); }
  // Moves the clock and the engine by the same 0.05 seconds a frame, so 200 frames are 10 seconds
  // on both.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(0.05);
      session.engine().Frame(0.05f);
    }
  }
  bool Shown() { return Gift().seedRewardObject->activeSelf(); }

  // The order of these members matters: the session is built from the folder and the clock, so
  // they must exist before it and outlive it.
  testing_support::TempFolder folder;
  engine::FakeClock clock;
  app::GameSession session;
};

TEST_F(SeedGiftAcrossLaunches, AGiftAtTenReturnsAtAQuarterPastAlsoWhenTheGameWasClosedBetween) {
  session.Launch();
  session.engine().preferences().SetInt("tutorial8", 1);
  // The first gift comes 15 minutes after the launch, so it has to fall due before it can be
  // taken.
  clock.Advance(15 * 60);
  Run(2);
  ASSERT_TRUE(Shown());
  // Back to ten exactly, so that the gift is taken at a round time and the next one is due at
  // 10:15:00.
  clock.Set(*engine::DateTime::ParseIso("2026-03-01T10:00:00", engine::DateTime::Kind::Local));
  Gift().ShowSeedRewardAd();
  Run(2);
  EXPECT_EQ(game::GameManager::instance->playerInfo.seeds.ToString(), "100");
  EXPECT_FALSE(Shown());
  const auto stored =
      engine::StoredMoment::Read(session.engine().preferences().GetString("seedReward"), clock);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->ToIso(), "2026-03-01T10:00:00");

  session.Quit();
  // Ten seconds before the gift is due, with the game closed for nearly all of the wait.
  clock.Set(*engine::DateTime::ParseIso("2026-03-01T10:14:50", engine::DateTime::Kind::Local));
  session.Launch();
  Run(2);
  EXPECT_EQ(Gift().nextRefreshTime.ToIso(), "2026-03-01T10:15:00");
  EXPECT_FALSE(Shown());
  // With the two frames above, these 200 bring the clock to 10:14:50 + 202 * 0.05 s = 10:15:00.1,
  // just past the due time.
  Run(200);
  EXPECT_TRUE(Shown()) << "at 10:15 the gift is back";
}

TEST_F(SeedGiftAcrossLaunches, AValueThatIsNoStoredMomentIsReportedAndTheGiftWaitsAFullCooldown) {
  session.Launch();
  // Written during one run and read in the next: the Quit and Launch make the game meet the bad
  // value as it starts.
  session.engine().preferences().SetString("seedReward", "yesterday");
  session.Quit();
  session.Launch();
  Run(1);
  // Run(1) has moved the clock by 0.05 seconds since the launch. Taking that off gives the moment
  // of the launch, from which the 900 seconds count.
  EXPECT_EQ(Gift().nextRefreshTime, clock.LocalNow() - engine::TimeSpan::FromSeconds(0.05) +
                                        engine::TimeSpan::FromSeconds(900));
  bool reported = false;
  // Searches the whole log, as other entries may come before or after the report.
  for (const engine::LogEntry& entry : session.engine().log().Entries())
    reported = reported || entry.message.find("seedReward holds 'yesterday'") != std::string::npos;
  EXPECT_TRUE(reported);
}

}  // namespace
