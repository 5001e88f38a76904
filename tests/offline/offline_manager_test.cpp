/*
 * Checks how an absence is measured, paid out, shown in a window and optionally paid a second time
 * after a rewarded ad. The fixture builds one scene on a fake clock, so an absence is simply a
 * stored moment written some seconds before that clock's present. A test adds ritual rows, sets
 * the stage and relic stats, stores the moment and then calls StartOfflineManager, which reads all
 * of these. Balances, window texts, the battle's stage and published events are then compared with
 * hand-computed numbers. For the ad path a test taps the watch button and delivers the result
 * itself through the scripted ad service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ads/AdManager.h"
#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "core/RunScope.h"
#include "items/ArtifactStats.h"
#include "offline/OfflineManager.h"
#include "offline/OfflineWindow.h"
#include "platform/Engine.h"
#include "platform/FakeClock.h"
#include "platform/StoredMoment.h"
#include "platform/headless/RecordingAudio.h"
#include "support/TestEngine.h"
#include "ui/PopupWindow.h"

namespace {

using engine::AdResult;
using engine::LargeNumber;
using engine::TimeSpan;

// An ad service whose readiness and results the test decides.
class ScriptedAds : public engine::AdService {
 public:
  void Initialize(const std::string&, bool) override {}
  void AddListener(engine::AdListener& listener) override { listeners.push_back(&listener); }
  void RemoveListener(engine::AdListener& listener) override { std::erase(listeners, &listener); }
  bool IsReady(const std::string&) const override { return ready; }
  // Showing an ad only records its placement. The result arrives when a test calls Finish, which
  // leaves room to check the state while the ad is still open.
  void Show(const std::string& placement) override { shown.push_back(placement); }
  void Finish(const std::string& placement, AdResult result) {
    // Each registered listener hears each result whatever the placement, so a listener has to
    // filter by placement itself.
    for (engine::AdListener* listener : listeners) listener->OnAdFinished(placement, result);
  }

  bool ready = false;
  std::vector<std::string> shown;
  std::vector<engine::AdListener*> listeners;
};

// The offline manager and its window over the few objects it reads: the
// balances, the relic stats, the battle's stages and ritual rows of
// authored definitions.
class OfflineTest : public ::testing::Test {
 protected:
  OfflineTest() {
    auto clock = std::make_unique<engine::FakeClock>(
        *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
        TimeSpan::Zero());
    // The raw pointer is taken before ownership moves into the engine setup. It stays usable only
    // as long as the engine keeps the clock, and the same holds for ads_.
    clock_ = clock.get();
    auto ads = std::make_unique<ScriptedAds>();
    ads_ = ads.get();
    engine::EngineSetup setup;
    setup.dataDir = folder_.path();
    setup.clock = std::move(clock);
    setup.audio = std::make_unique<engine::RecordingAudio>();
    setup.ads = std::move(ads);
    engine_ = std::make_unique<engine::Engine>(std::move(setup));
    engine_->log().SetSink({});
    engine_->RegisterScene(0, {"offline", {}});
    engine_->LoadScene(0);

    engine::Scene& scene = *engine_->activeScene();
    game_ = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    stats_ = &scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
    battle_ = &scene.CreateObject("BattleManager").AddComponent<game::BattleManager>();
    rows_ = &scene.CreateObject("rituals");
    manager_ = &scene.CreateObject("OfflineManager").AddComponent<game::OfflineManager>();
    manager_->ritualsParent = rows_;
    // Needs the manager to exist already. The tests reach the window and its texts through the
    // manager's fields.
    game::BuildOfflineWindow(scene, *manager_);
    // The ads' message window, which the offline window shares.
    ads_manager_ = &scene.CreateObject("AdManager").AddComponent<game::AdManager>();
    engine::GameObject& message = scene.CreateObject("adErrorWindow");
    message.AddComponent<game::PopupWindow>();
    ads_manager_->errorWindow = &message;
    ads_manager_->errorText = &message.CreateChild("adErrorText").AddComponent<engine::Text>();
    // Starts hidden, so finding it active later means that a message was really opened.
    message.SetActive(false);
  }
  ~OfflineTest() override {
    // The engine must go first, because its ritual rows hold raw pointers into definitions_. That
    // member is declared after engine_, so the default reverse order would destroy the definitions
    // while the rows still existed. The run scope was set up before the engine and ends after it.
    engine_.reset();
    run_.reset();
  }

  // A ritual row with a definition of `seconds` a run, paying `income`.
  game::RitualDisplay& AddRitual(int seconds, LargeNumber income, int level = 10,
                                 bool unlocked = true) {
    // Held by unique_ptr so that a definition keeps its address when the vector grows, since each
    // row stores a plain pointer to it. The default level 10 and unlocked state are just enough
    // for a row to earn.
    auto& ritual = definitions_.emplace_back(std::make_unique<game::Ritual>());
    ritual->ritualTime = seconds;
    auto& row = rows_->CreateChild("row").AddComponent<game::RitualDisplay>();
    row.ritual = ritual.get();
    row.currentIncomeAmount = income;
    row.currentRitualLevel = level;
    row.isUnlocked = unlocked;
    return row;
  }
  void AwayFor(double seconds) {
    // Moves the stored moment, not the clock. Negative seconds put the moment in the future, as if
    // the clock had been set back since.
    engine_->preferences().SetString(
        game::OfflineManager::kOfflineProgressKey,
        engine::StoredMoment::Write(clock_->LocalNow().AddSeconds(-seconds), *clock_));
  }
  // Returns a reference so that tests can also set the balance.
  LargeNumber& Souls() { return game_->playerInfo.souls; }
  std::string Text(const engine::Text* field) const { return field->text; }

  testing_support::TempFolder folder_;
  std::optional<game::RunScope> run_{std::in_place};
  engine::FakeClock* clock_ = nullptr;
  ScriptedAds* ads_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::unique_ptr<game::Ritual>> definitions_;
  game::GameManager* game_ = nullptr;
  game::ArtifactStats* stats_ = nullptr;
  game::BattleManager* battle_ = nullptr;
  engine::GameObject* rows_ = nullptr;
  game::OfflineManager* manager_ = nullptr;
  game::AdManager* ads_manager_ = nullptr;
};

// The payment is the number of whole runs times the income. For 7199.996 s at 60 s a run, 119 runs
// fit and pay 119 * 50 = 5950, although the rounded time already reads 2h 00m.
TEST_F(OfflineTest, TheAbsencePaysWholeRunsOfTheSelfRunningRitualsUpToFiveDays) {
  struct Case {
    double away;
    int souls;  // 0: nothing paid and no window
    const char* timeText;
  };
  const Case cases[] = {
      {60, 0, ""},                                // a minute must be exceeded
      {61, 50, "1m 01s"},                         // one run of 60 s
      {2 * 3600 - 0.004, 5950, "2h 00m"},         // 119 runs; the minutes are rounded
      {2 * 3600 + 30 * 60 + 30, 7500, "2h 30m"},  // 9030 s: 150 runs
      {200 * 3600.0, 360000, "5d 00h 00m"},       // counted as 120 h: 7200 runs
      {-3600, 0, ""},                             // a clock set back
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    Souls() = 0;
    // Cases share one manager, so window, balance and total are cleared first. Otherwise an unpaid
    // case would still see the previous payment.
    manager_->offlineWindow->SetActive(false);
    manager_->soulsCollected = 0;
    // One row serves all cases; adding another each time would multiply the income.
    if (rows_->children().empty()) AddRitual(60, 50);
    AwayFor(c.away);
    manager_->StartOfflineManager();
    EXPECT_EQ(Souls(), LargeNumber(c.souls));
    EXPECT_EQ(manager_->shown(), c.souls > 0);
    if (c.souls == 0) continue;
    EXPECT_EQ(manager_->soulsCollected, LargeNumber(c.souls));
    EXPECT_EQ(Text(manager_->offlineTimeText), c.timeText);
    EXPECT_EQ(Text(manager_->soulsGainText),
              "<color=yellow>" + game::Notations::Notation(c.souls) + "</color>");
    EXPECT_EQ(Text(manager_->soulsGainDoubleText),
              "<color=yellow>+" + game::Notations::Notation(c.souls) + "</color> more souls")
        << "what the break adds, as the message after it says";
  }
}

TEST_F(OfflineTest, OnlyUnlockedRitualsAtLevelTenOrMoreEarnAndWithoutOneNothingHappens) {
  // Each row fails exactly one condition: the first is unlocked but a level short, the second is
  // high enough but locked.
  AddRitual(60, 50, 9);
  AddRitual(60, 1000, 12, false);
  battle_->stageNumber = 40;
  battle_->highestStageReached = 100;
  // Over 60 minutes this rate would carry the battle from stage 40 to its limit of 100, so an
  // unchanged stage shows that the march was skipped.
  manager_->offlineWaveMarch = 3;
  AwayFor(3600);
  manager_->StartOfflineManager();
  EXPECT_EQ(Souls(), LargeNumber(0));
  EXPECT_FALSE(manager_->shown());
  EXPECT_EQ(battle_->stageNumber, 40) << "no march either";
  EXPECT_TRUE(manager_->unlockedRituals.empty());

  engine_->preferences().DeleteKey(game::OfflineManager::kOfflineProgressKey);
  // This row would earn, which leaves the deleted moment as the only reason for no window.
  AddRitual(60, 50, 10);
  manager_->StartOfflineManager();
  EXPECT_FALSE(manager_->shown()) << "no stored moment: no absence";
}

TEST_F(OfflineTest, ARelicShortenedPeriodIsNotRoundedToWholeSecondsAndGainsAreRaised) {
  AddRitual(10, 4);
  // The modifier divides the period by 1.5: 10 s becomes 6.67 s and 100 s hold 15 runs of 4 souls,
  // 60 in all. A period rounded to 7 s would give 14 runs and 56.
  stats_->ritualTimeReductionDecrease.AddModifier(0.5f);
  AwayFor(100);
  manager_->StartOfflineManager();
  EXPECT_EQ(manager_->soulsCollected, LargeNumber(60)) << "15 runs of 6.67 s, not 14 of 7 s";

  stats_->soulIncrease.AddModifier(0.5f);
  manager_->offlineWindow->SetActive(false);
  // The stored moment is not written again, so the same 100 s are counted once more: 60 * 1.5 =
  // 90.
  manager_->StartOfflineManager();
  EXPECT_EQ(manager_->soulsCollected, LargeNumber(90)) << "times 1 + soulIncrease";
}

// The march is rate times whole minutes, capped by the stages left below the highest. For 3 a
// minute over 60 minutes from stage 40, 180 is cut to 100 - 40 = 60.
TEST_F(OfflineTest, TheMarchGoesNoFurtherThanTheHighestStage) {
  struct Case {
    int rate, minutes, stage, highest, march, after;
  };
  const Case cases[] = {
      {3, 10, 40, 100, 30, 70},
      {3, 60, 40, 100, 60, 100},
      {3, 60, 100, 100, 0, 100},
      {0, 60, 40, 100, 0, 40},
      {5, 7200, 1, 1'000'000'000, 36000, 36001},
      {3, 10, 120, 100, 0, 120},  // never backwards
  };
  for (const Case& c : cases) {
    battle_->stageNumber = c.stage;
    battle_->highestStageReached = c.highest;
    // The field goes in as waves a minute and comes out as the total marched, so it must be set
    // again before each call.
    manager_->offlineWaveMarch = c.rate;
    const int march = manager_->CalculateOfflineWaveMarch(
        TimeSpan::FromSeconds(c.minutes * 60.0 + 59));  // part minutes do not count
    EXPECT_EQ(march, c.march) << c.rate << " " << c.minutes << " " << c.stage;
    EXPECT_EQ(manager_->offlineWaveMarch, c.march);
    EXPECT_EQ(battle_->stageNumber, c.after);
  }
}

TEST_F(OfflineTest, TheWindowShowsTheMarchAndTheAdPaysTheSameSoulsAgainOnlyWhenWatched) {
  AddRitual(60, 50);
  battle_->stageNumber = 40;
  battle_->highestStageReached = 100;
  manager_->offlineWaveMarch = 3;
  AwayFor(600);
  manager_->StartOfflineManager();
  ASSERT_TRUE(manager_->shown());
  EXPECT_EQ(manager_->errorWindow, ads_manager_->errorWindow) << "the ads' message window";
  EXPECT_EQ(ads_manager_->offlineWindow, manager_->offlineWindow);
  EXPECT_EQ(Text(manager_->offlineMarchText), "30");
  EXPECT_EQ(battle_->stageNumber, 70);
  EXPECT_EQ(Souls(), LargeNumber(500));
  // Differs from a normal scale of 1, so the check at the end of each case can tell a restored
  // game speed from a plain reset.
  game_->gameSpeed = 2;

  struct Case {
    AdResult result;
    int souls;
    const char* message;
  };
  const Case cases[] = {
      {AdResult::Skipped, 500, game::OfflineManager::kBreakSkippedMessage},
      {AdResult::Failed, 500, game::OfflineManager::kBreakFailedMessage},
      {AdResult::Finished, 1000, "You gained\n<color=yellow>+500</color> more souls."},
  };
  const std::string promised = Text(manager_->soulsGainDoubleText);
  EXPECT_NE(std::string(cases[2].message).find(promised), std::string::npos)
      << "the message gives what the button promised, in its words";
  EXPECT_EQ(engine_->FindIncludingInactive("offlineWatchLabel")->GetComponent<engine::Text>()->text,
            "Take a reward break for");
  ads_->ready = true;
  for (const Case& c : cases) {
    // Back to the balance after the first payment, so each case shows only what its own ad adds.
    Souls() = 500;
    manager_->errorWindow->SetActive(false);
    manager_->offlineWindow->SetActive(true);
    engine_->Tap(*engine_->FindIncludingInactive("offlineWatch"));
    engine_->Frame(0.02f);
    ASSERT_EQ(ads_->shown.back(), "offlineReward");
    EXPECT_FALSE(manager_->shown()) << "the window closes for the ad";
    // Stands for the game halted during the ad; the scale of 2 expected below can then only come
    // from handling the result.
    engine_->time().SetTimeScale(0);
    // A finished ad of a different placement must neither pay nor use up the pending reward.
    ads_->Finish("seedClickReward", AdResult::Finished);
    EXPECT_EQ(Souls(), LargeNumber(500)) << "another placement's ad";
    ads_->Finish("offlineReward", c.result);
    EXPECT_EQ(Souls(), LargeNumber(c.souls)) << c.message;
    EXPECT_EQ(Text(manager_->errorText), c.message);
    EXPECT_TRUE(manager_->errorWindow->activeInHierarchy());
    EXPECT_EQ(engine_->time().timeScale(), 2.0f) << "back to the game speed";
  }
}

// What the statistics count of an absence: its time and souls once, and the
// ad's second payment as souls without time; a skipped ad pays nothing.
TEST_F(OfflineTest, EveryPaymentIsAnnouncedAndTheAdsOneWithoutTimeAway) {
  // Declared before the subscriptions because the lambdas write to both lists by reference, so the
  // lists outlive them.
  std::vector<std::pair<double, std::string>> granted;
  std::vector<std::string> earned;
  auto grants = game::GameEvents::offlineEarningsGranted.Subscribe(
      [&](double seconds, const LargeNumber& souls) {
        granted.emplace_back(seconds, souls.ToString());
      });
  auto souls = game::GameEvents::soulsEarned.Subscribe(
      [&](const LargeNumber& paid) { earned.push_back(paid.ToString()); });
  AddRitual(60, 50);
  AwayFor(600);
  manager_->StartOfflineManager();
  using Grants = std::vector<std::pair<double, std::string>>;
  EXPECT_EQ(granted, (Grants{{600, "500"}}));
  EXPECT_EQ(earned, (std::vector<std::string>{"500"}));

  ads_->ready = true;
  // Both results run before the lists are compared. A single extra entry in each then shows that
  // the skipped ad announced nothing.
  for (const AdResult result : {AdResult::Skipped, AdResult::Finished}) {
    // Tapping the button closes the window, so it is opened again for the next round.
    manager_->offlineWindow->SetActive(true);
    engine_->Tap(*engine_->FindIncludingInactive("offlineWatch"));
    engine_->Frame(0.02f);
    ads_->Finish("offlineReward", result);
  }
  EXPECT_EQ(granted, (Grants{{600, "500"}, {0, "500"}}));
  EXPECT_EQ(earned, (std::vector<std::string>{"500", "500"}));
}

TEST_F(OfflineTest, WithNoAdReadyTheBaseRewardStaysAndThePlayerIsTold) {
  AddRitual(60, 50);
  AwayFor(120);
  manager_->StartOfflineManager();
  // The ad service reports not ready by default. The handler must then close the window and
  // explain without calling Show, keeping the 2 * 50 = 100 souls already paid.
  manager_->AdButtonClicked();
  EXPECT_TRUE(ads_->shown.empty());
  EXPECT_FALSE(manager_->shown());
  EXPECT_EQ(Text(manager_->errorText), game::AdManager::kNoAdsMessage);
  EXPECT_EQ(Souls(), LargeNumber(100));
  const auto& log = engine_->log().Entries();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().message,
            "Rewarded video is not ready at the moment! Please try again later!");
}

TEST_F(OfflineTest, QuittingStoresTheMomentTheAbsenceCountsFrom) {
  // Moves the clock off its starting time, so a moment stored at start-up would not pass for the
  // one stored on quitting.
  clock_->Advance(42);
  engine_->Quit();
  const auto stored = engine::StoredMoment::Read(
      engine_->preferences().GetString(game::OfflineManager::kOfflineProgressKey), *clock_);
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, clock_->LocalNow());
}

}  // namespace
