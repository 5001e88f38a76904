/*
 * Exercises the reward break, the ad service that shows a countdown overlay and tells its
 * listeners how it ended. Show starts a break, the overlay opens as frames pass, and the listeners
 * hear one start and one result. Left alone, a break ends in one of two ways: after five real
 * seconds, or in the second frame when its result is scripted. The last tests drive the service
 * through the `ads` runner command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsModule.h"
#include "ads/RewardBreak.h"
#include "ads/RewardBreakOverlay.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "support/TestEngine.h"
#include "ui/UiFactory.h"

namespace {

using engine::AdResult;
using game::RewardBreak;

// Writes down every call of the service, in order.
class Recorder : public engine::AdListener {
 public:
  void OnAdError(const std::string& message) override { calls.push_back("error: " + message); }
  void OnAdStarted(const std::string& placement) override {
    calls.push_back("started " + placement);
  }
  void OnAdFinished(const std::string& placement, AdResult result) override {
    // Indexed by the enum's value, so the order has to match AdResult: 0 finished, 1 skipped, 2
    // failed.
    static const char* names[] = {"finished", "skipped", "failed"};
    calls.push_back(std::string(names[static_cast<int>(result)]) + " " + placement);
  }
  std::vector<std::string> calls;
};

// The reward break over an engine: the service, its overlay in the scene
// and two listeners.
class RewardBreakTest : public ::testing::Test {
 protected:
  explicit RewardBreakTest(RewardBreak::Pacing pacing = RewardBreak::Pacing::Countdown)
      : test(std::make_unique<RewardBreak>(pacing)) {
    // The engine was handed the service; the cast gets its concrete type back to reach SetReady,
    // SetNextResult and shown().
    service = dynamic_cast<RewardBreak*>(&test.engine().ads());
    service->AddListener(first);
    service->AddListener(second);
    engine::GameObject& root = game::ui::Canvas(test.scene(), "rewardBreak");
    overlay = &root.AddComponent<game::RewardBreakOverlay>();
    overlay->overlay = &game::ui::Fill(root, "rewardBreakOverlay");
    // Hidden before the first frame, so that finding it active later means a break opened it.
    overlay->overlay->SetActive(false);
    overlay->countdownText =
        &game::ui::Fill(*overlay->overlay, "count").AddComponent<engine::Text>();
    test.Frames(1, 0.02f);
  }
  ~RewardBreakTest() override {
    // The listeners are members declared after `test` and are destroyed before it, so the service
    // has to let go of them here.
    service->RemoveListener(first);
    service->RemoveListener(second);
    test.Reset();
  }

  testing_support::TestEngine test;
  RewardBreak* service = nullptr;
  game::RewardBreakOverlay* overlay = nullptr;
  Recorder first;
  Recorder second;
};

TEST_F(RewardBreakTest, ABreakCountsFiveRealSecondsDownAndEveryListenerHearsItFinish) {
  ASSERT_TRUE(service->IsReady("gameSpeedReward"));
  service->Show("gameSpeedReward");
  EXPECT_FALSE(service->IsReady("seedClickReward")) << "one break at a time";
  // Opens the overlay; its half second is not taken from the five.
  test.Frames(1, 0.5f);
  ASSERT_TRUE(overlay->overlay->activeSelf());
  EXPECT_EQ(overlay->countdownText->text, "5") << "the frame that opened it does not count";

  // Of five seconds 0.2 are left and the text reads 1, so a started second is shown whole.
  test.Frames(24, 0.2f);  // 4.8 real seconds
  EXPECT_TRUE(overlay->overlay->activeSelf());
  EXPECT_EQ(overlay->countdownText->text, "1");
  EXPECT_EQ(first.calls, (std::vector<std::string>{"started gameSpeedReward"}));
  test.Frames(1, 0.2f);
  EXPECT_FALSE(overlay->overlay->activeSelf());
  const std::vector<std::string> heard{"started gameSpeedReward", "finished gameSpeedReward"};
  EXPECT_EQ(first.calls, heard);
  EXPECT_EQ(second.calls, heard);
  EXPECT_EQ(service->shown(), (std::vector<std::string>{"gameSpeedReward"}));
  EXPECT_TRUE(service->IsReady("gameSpeedReward"));
}

TEST_F(RewardBreakTest, ClosingEarlyReportsSkippedAndTheCountdownCountsRealTimeAtAnySpeed) {
  // At tenfold speed the 20 counted frames are 20 game seconds but 2 real ones; counting game time
  // would have ended the break.
  test.engine().time().SetTimeScale(10);
  service->Show("seedClickReward");
  test.Frames(1, 0.1f);
  test.Frames(20, 0.1f);
  EXPECT_EQ(overlay->countdownText->text, "3") << "two real seconds, whatever the game speed";
  overlay->Close();
  EXPECT_FALSE(overlay->overlay->activeSelf());
  EXPECT_EQ(first.calls,
            (std::vector<std::string>{"started seedClickReward", "skipped seedClickReward"}));
  // Six seconds, longer than the full countdown, so a leftover timer would have reported again.
  test.Frames(30, 0.2f);
  EXPECT_EQ(first.calls.size(), 2u) << "a closed break reports once";
}

TEST_F(RewardBreakTest, WhileUnreadyAShowIsAnErrorAndNoBreakOpens) {
  service->SetReady(false);
  EXPECT_FALSE(service->IsReady("gameSpeedReward"));
  // The refusal reaches the listeners through OnAdError, without a start, and leaves no entry in
  // shown().
  service->Show("gameSpeedReward");
  test.Frames(3, 0.1f);
  EXPECT_FALSE(overlay->overlay->activeSelf());
  EXPECT_EQ(first.calls,
            (std::vector<std::string>{"error: no reward break is ready for gameSpeedReward"}));
  EXPECT_TRUE(service->shown().empty());
}

// Same fixture, but breaks end without a countdown, by the chosen or the default result.
class ScriptedRewardBreak : public RewardBreakTest {
 protected:
  ScriptedRewardBreak() : RewardBreakTest(RewardBreak::Pacing::Script) {}
};

TEST_F(ScriptedRewardBreak, AScriptedBreakEndsWithItsChosenResultInTheFrameAfterTheShow) {
  service->Show("offlineReward");
  test.Frames(1, 0.02f);
  EXPECT_TRUE(overlay->overlay->activeSelf());
  EXPECT_EQ(first.calls.size(), 1u);
  test.Frames(1, 0.02f);
  EXPECT_EQ(first.calls.back(), "finished offlineReward") << "finished unless chosen otherwise";

  // Held until the next show, which uses it up: the show after that finishes normally.
  service->SetNextResult(AdResult::Failed);
  service->Show("seedClickReward");
  test.Frames(2, 0.02f);
  EXPECT_EQ(first.calls.back(), "failed seedClickReward");
  service->Show("seedClickReward");
  test.Frames(2, 0.02f);
  EXPECT_EQ(first.calls.back(), "finished seedClickReward") << "a choice serves one show";
}

TEST_F(RewardBreakTest, AChosenResultMakesThePlayersBreakScriptedToo) {
  // The fixture counts down by default, yet two frames of 0.02 seconds are enough once a result is
  // chosen.
  service->SetNextResult(AdResult::Skipped);
  service->Show("gameSpeedReward");
  test.Frames(2, 0.02f);
  EXPECT_EQ(second.calls.back(), "skipped gameSpeedReward");
  EXPECT_FALSE(overlay->overlay->activeSelf());
}

}  // namespace

namespace {

// The runner's `ads` command, as the module adds it.
bool RunAds(engine::Engine& engine, const std::vector<std::string>& words, std::string& error) {
  // The command is looked up by name and gets the full line of words, its own name first. False
  // comes with the reason in `error`.
  game::RunnerCommands commands;
  game::AdsModule().AddCommands(commands);
  return commands.at("ads").run(words, engine, error);
}

TEST_F(RewardBreakTest, TheRunnerCommandSetsReadinessAndTheNextResult) {
  std::string error;
  ASSERT_TRUE(RunAds(test.engine(), {"ads", "unready"}, error)) << error;
  EXPECT_FALSE(service->IsReady("gameSpeedReward"));
  ASSERT_TRUE(RunAds(test.engine(), {"ads", "ready"}, error)) << error;
  ASSERT_TRUE(RunAds(test.engine(), {"ads", "next", "failed"}, error)) << error;
  EXPECT_TRUE(service->scripted());
  EXPECT_EQ(service->scriptedResult(), AdResult::Failed);

  EXPECT_FALSE(RunAds(test.engine(), {"ads", "next", "maybe"}, error));
  EXPECT_EQ(error, "'maybe' is not a result: finished, skipped or failed");
  EXPECT_FALSE(RunAds(test.engine(), {"ads", "show"}, error));
  EXPECT_EQ(error, "'show' is not an ads command: ready, unready or next");
  // A surplus word is refused rather than ignored, and the answer is the usage.
  EXPECT_FALSE(RunAds(test.engine(), {"ads", "ready", "now"}, error));
  EXPECT_EQ(error, "usage: ads ready|unready");
}

TEST(AdsOff, TheRunnerCommandSaysThereIsNoRewardBreakToControl) {
  // This engine is given no RewardBreak, and the command reports that as ads being off.
  testing_support::TestEngine test;
  std::string error;
  EXPECT_FALSE(RunAds(test.engine(), {"ads", "next", "finished"}, error));
  EXPECT_EQ(error, "the ad service is off (--ads off): there is no reward break to control");
}

}  // namespace
