/*
 * Plays the tutorial's steps 2, 3 and 4 and then checks the slide of the marker arrow by itself.
 * Each step test launches with the numbers of the steps before its own, takes its step from the
 * fixture, and moves it on with accepts, taps, running time or values written straight into the
 * souls or the ritual. A value written that way is followed by a frame, in which the step can
 * notice it. The checks look at what is shown, which keys are stored and what the battle counts.
 */
#include <cmath>

#include "TutorialFixture.h"
#include "battle/EnemyStats.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "rituals/RitualDisplay.h"
#include "tutorial/ArrowAnimation.h"
#include "tutorial/TutorialStep2.h"
#include "tutorial/TutorialStep3.h"
#include "tutorial/TutorialStep4.h"

namespace {

using tutorial_test::TutorialFixture;

class FirstStepsTest : public TutorialFixture {};

TEST_F(FirstStepsTest, TheGravestoneFreesTheFirstSoulAndTwentyFiveSoulsEndTheStep) {
  Launch();
  auto& step = StepOf<game::TutorialStep2>(2);
  EXPECT_FALSE(Shown(step.tutorialWindow)) << "the first sentence waits a second";
  Run(1.1f);
  ASSERT_EQ(SentenceShown(step), step.sentenceArray[0]);
  Tap(*step.graveButton);
  EXPECT_FALSE(step.fadeOutGravestone) << "not armed before the sentences are read";
  Accept(step);
  Accept(step);
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[2]);
  Accept(step);
  EXPECT_FALSE(Shown(step.tutorialWindow));
  EXPECT_TRUE(Shown(step.graveArrow));
  EXPECT_EQ(step.acceptButton->listenerCount(), 0u);

  Tap(*step.graveButton);
  EXPECT_TRUE(step.fadeOutGravestone);
  EXPECT_FALSE(Shown(step.graveArrow));
  EXPECT_EQ(test.audio().CountOf(step.audioSource->clip), 1);
  EXPECT_FALSE(HasKey("soulCounter"));
  // The counter is not there at the tap but is after 1.05 s, while the stone is still fading; the
  // next run brings the time since the tap to 2.15 s, past the two-second fade.
  Run(1.05f);
  EXPECT_TRUE(HasKey("soulCounter"));
  EXPECT_TRUE(Shown(step.soulsCurrencyObj));
  EXPECT_TRUE(Shown(step.soulArrow));
  Tap(*step.graveButton);
  EXPECT_EQ(test.audio().CountOf(step.audioSource->clip), 1) << "one soul only";
  Run(1.1f);
  EXPECT_FALSE(Shown(step.graveButton)) << "faded out after two seconds";
  EXPECT_EQ(Battle().kills, 1) << "the soul reached the tree";

  // The two runs bracket the end of the step: about 5.15 s after the tap there must be fewer than
  // 25 souls, about 8.15 s after it the 25th must have come.
  Run(3);
  EXPECT_LT(Balances().souls, engine::LargeNumber(25));
  Run(3);
  EXPECT_TRUE(HasKey("tutorial2"));
  EXPECT_TRUE(Manager().tutorial2Complete);
  EXPECT_FALSE(Shown(&step.gameObject()));
  Frame();
  EXPECT_EQ(Manager().CurrentStep(), 3);
}

TEST_F(FirstStepsTest, TwentyFiveSoulsEndTheStepInTheMiddleOfItsSentences) {
  Launch();
  auto& step = StepOf<game::TutorialStep2>(2);
  Run(1.1f);
  Accept(step);
  ASSERT_EQ(step.sentenceIndex, 1);
  // Writing the balance stands in for earning it, so the step has to end by the number of souls
  // alone.
  Balances().souls = 25;
  Frame();
  EXPECT_TRUE(HasKey("tutorial2"));
  EXPECT_EQ(step.sentenceIndex, 1);
  // activeSelf is the window's own flag and stays true; Shown is false because the step above it
  // was switched off.
  EXPECT_TRUE(step.tutorialWindow->activeSelf()) << "the window is left as it was";
  EXPECT_EQ(step.text->text, step.sentenceArray[1]);
  EXPECT_FALSE(Shown(step.tutorialWindow)) << "it went with its step";
  EXPECT_FALSE(HasKey("soulCounter")) << "the gravestone was never tapped";
  EXPECT_TRUE(Shown(step.soulsCurrencyObj)) << "the souls that ended the step are shown";
}

class RitualStepTest : public TutorialFixture {
 protected:
  // Step 3 from its start to its end, the first sentence accepted or not
  // before the first ritual reaches level 10.
  void LevelTen(bool acceptFirst) {
    Launch({2});
    auto& step = StepOf<game::TutorialStep3>(3);
    Run(1.1f);
    ASSERT_EQ(SentenceShown(step), step.sentenceArray[0]);
    EXPECT_TRUE(Shown(step.upgradeArrow));
    EXPECT_TRUE(Shown(step.upgradeArrow2));
    if (acceptFirst) {
      Accept(step);
      EXPECT_FALSE(Shown(step.tutorialWindow));
      EXPECT_FALSE(Shown(step.upgradeArrow));
    }
    // Levels 9 and 10 lie on either side of the condition: one frame at 9 must leave sentence 0 in
    // place, one frame at 10 must bring sentence 1.
    step.ritual->currentRitualLevel = 9;
    Frame();
    EXPECT_EQ(step.sentenceIndex, 0);
    step.ritual->currentRitualLevel = 10;
    Frame();
    EXPECT_EQ(SentenceShown(step), step.sentenceArray[1]);
    Accept(step);
    EXPECT_TRUE(HasKey("tutorial3"));
    ASSERT_EQ(step.ritualsArray.size(), 4u);
    for (const engine::GameObject* row : step.ritualsArray) EXPECT_TRUE(Shown(row));
    EXPECT_FALSE(Shown(&step.gameObject()));
  }
};

TEST_F(RitualStepTest, LevelTenShowsTheSecondSentenceAfterTheFirstWasAccepted) {
  // A failed ASSERT inside LevelTen returns from the helper only, so checks added after this call
  // would still run, on a step in an unknown state.
  LevelTen(true);
}

TEST_F(RitualStepTest, LevelTenShowsTheSecondSentenceBeforeTheFirstWasAccepted) {
  LevelTen(false);
}

// A level bought while the ritual rests does not start it; the repetition
// comes with its next run, and the sentence must not promise more.
TEST_F(RitualStepTest, TheLevelTenSentencePromisesTheRepetitionFromTheNextRunOnly) {
  Launch({2});
  auto& step = StepOf<game::TutorialStep3>(3);
  step.ritual->currentRitualLevel = 10;
  Frame();
  const std::string sentence = SentenceShown(step);
  ASSERT_EQ(sentence, step.sentenceArray[1]);
  EXPECT_NE(sentence.find("next run"), std::string::npos) << sentence;
  EXPECT_EQ(sentence.find("now on"), std::string::npos) << sentence;
}

TEST_F(FirstStepsTest, ThePortalOpensOnceTheRitualRunsByItselfAndOneEnemyComesThrough) {
  Launch({2, 3});
  auto& step = StepOf<game::TutorialStep4>(4);
  EXPECT_EQ(Battle().kills, 1) << "from the step's start";
  Run(2);
  EXPECT_FALSE(Shown(step.portalAnim));
  step.ritual->currentRitualLevel = 10;
  Frame();
  EXPECT_EQ(Battle().kills, 0);
  EXPECT_TRUE(Shown(step.portalAnim));
  EXPECT_FALSE(step.battleStarted) << "the opening plays first";
  // Together with the next run this puts the start of the battle between 0.4 and 0.9 s after the
  // opening begins; the animation then gives way to the portal itself.
  Run(0.4f);
  EXPECT_FALSE(step.battleStarted);
  Run(0.5f);
  ASSERT_TRUE(step.battleStarted);
  EXPECT_FALSE(Shown(step.portalAnim));
  EXPECT_TRUE(Shown(step.portal));
  EXPECT_EQ(Battle().groundSpawn->children().size(), 0u);
  // The spawn is empty when the battle starts and holds exactly one enemy 0.55 s later, which the
  // step must then know as an object in a scene.
  Run(0.55f);
  ASSERT_EQ(Battle().groundSpawn->children().size(), 1u);
  EXPECT_NE(step.enemy->gameObject().scene(), nullptr) << "the step holds the enemy now";
  EXPECT_FALSE(Shown(step.tutorialWindow));
  Run(3);
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[0]);

  Accept(step);
  EXPECT_TRUE(Shown(step.waveArrow));
  EXPECT_TRUE(Shown(step.killsText));
  EXPECT_TRUE(Shown(step.waveText));
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[1]);
  Accept(step);
  EXPECT_FALSE(Shown(step.waveArrow));
  EXPECT_TRUE(Shown(step.equipmentTap));
  EXPECT_TRUE(Shown(step.equipmentTab));
  Accept(step);
  EXPECT_FALSE(Shown(step.tutorialWindow));
  Tap(*step.equipmentTab);
  EXPECT_TRUE(HasKey("tutorial4"));
  EXPECT_TRUE(Battle().reseedBattle);
  // A listener the step left behind would run its handler again on later presses of the tab.
  EXPECT_EQ(step.equipmentTab->GetComponent<engine::Button>()->listenerCount(), 1u)
      << "only the tab's own handler is left";
  Run(1);
  EXPECT_EQ(Battle().stageNumber, 1) << "the first stage is played, not skipped";
  EXPECT_EQ(Battle().totalSoulsToCollect, 1);
}

TEST(ArrowAnimation, SlidesRightForASecondThenRestsASecondWhicheverWayItPoints) {
  for (const game::ArrowDirection direction :
       {game::ArrowDirection::NORTH, game::ArrowDirection::EAST}) {
    testing_support::TestEngine test;
    engine::GameObject& arrow = test.scene().CreateObject("arrow");
    arrow.transform.position = {2, 3, 0};
    auto& animation = arrow.AddComponent<game::ArrowAnimation>();
    animation.direction = direction;
    std::vector<float> xs;
    for (int frame = 0; frame < 9; ++frame) {
      test.engine().Frame(0.25f);
      xs.push_back(arrow.transform.position.x);
      EXPECT_EQ(arrow.transform.position.y, 3);
    }
    // The first frame leaves the arrow at 2, the next four add 9 * 0.25 = 2.25 each up to 11, and
    // the sixth puts it back at 2, where it stays to the ninth: a one-second slide, then a
    // one-second rest.
    const std::vector<float> expected = {2, 4.25f, 6.5f, 8.75f, 11, 2, 2, 2, 2};
    for (std::size_t i = 0; i < xs.size(); ++i)
      EXPECT_NEAR(xs[i], expected[i], 1e-4)
          << "frame " << i << " pointing " << static_cast<int>(direction);
    test.Reset();
  }
}

}  // namespace
