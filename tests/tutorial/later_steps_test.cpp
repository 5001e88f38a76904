/*
 * Plays the tutorial's steps 5 to 8, from the first reseed to the end of the tutorial. Each test
 * launches with the earlier steps' numbers, runs a frame and then takes its step from the fixture.
 * From there it accepts sentences, taps the marked controls, raises the reseed event or writes
 * battle numbers and balances straight in, and checks the sentence, the markers and the stored
 * key. In steps 7 and 8 the sentence shown can be one behind sentenceIndex, and step counts
 * separately from both, so a check on one does not stand for the others.
 */
#include "TutorialFixture.h"
#include "battle/PlayerStats.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/EquipmentItemPopupWindow.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "platform/Image.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopManager.h"
#include "tutorial/TutorialStep5.h"
#include "tutorial/TutorialStep6.h"
#include "tutorial/TutorialStep7.h"
#include "tutorial/TutorialStep8.h"
#include "ui/InterfaceShell.h"
#include "ui/PanelsManager.h"

namespace {

using game::GameEvents;
using tutorial_test::TutorialFixture;

class LaterStepsTest : public TutorialFixture {};

TEST_F(LaterStepsTest, TheReseedStepsFirstAcceptClosesAndWaveFiftyGoesOn) {
  Launch({2, 3, 4});
  Frame();
  auto& step = StepOf<game::TutorialStep5>(5);
  EXPECT_EQ(game::PanelsManager::instance->equipmentPanel->alpha, 1) << "the equipment shows";
  EXPECT_EQ(step.equipmentTab->GetComponent<engine::Image>()->sprite, game::shell::kTabSelected)
      << "with its tab marked";
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[0]);
  EXPECT_TRUE(Shown(step.upgradeArrow));
  Accept(step);
  EXPECT_FALSE(Shown(step.tutorialWindow));
  EXPECT_FALSE(Shown(step.upgradeArrow));
  EXPECT_EQ(step.sentenceIndex, 0) << "it waits for the reseed stage";

  Battle().stageNumber = 49;
  Battle().highestStageReached = 49;
  Run(0.5f);
  EXPECT_FALSE(Shown(step.tutorialWindow));
  Battle().stageNumber = 50;
  Frame();
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[1]);
  EXPECT_TRUE(Shown(step.seedTap));
  Accept(step);
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[2]);
  Accept(step);
  EXPECT_FALSE(Shown(step.tutorialWindow));
  EXPECT_FALSE(HasKey("tutorial5"));
}

engine::GameObject* WaveGoalOf(game::TutorialStep& step) {
  return step.gameObject().FindInTree("tutorialWaveGoal");
}
// A missing object, or one without a Text, gives an empty string, so a comparison fails with a
// message where a null pointer would have been read.
std::string TextOf(engine::GameObject* object) {
  const auto* text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
  return text != nullptr ? text->text : std::string();
}

TEST_F(LaterStepsTest, TheReseedStepSaysHowFarTheWaveItWaitsForIs) {
  Launch({2, 3, 4});
  Frame();
  auto& step = StepOf<game::TutorialStep5>(5);
  Accept(step);
  Battle().stageNumber = 41;
  Frame();
  ASSERT_TRUE(Shown(WaveGoalOf(step)));
  EXPECT_EQ(TextOf(WaveGoalOf(step)), "Wave 41 / 50");
  Battle().stageNumber = 50;
  Frame();
  EXPECT_FALSE(Shown(WaveGoalOf(step))) << "the wave is reached";
}

TEST_F(LaterStepsTest, TheTreeStepSaysHowFarTheWaveItWaitsForIs) {
  Launch({2, 3, 4, 5, 6});
  Frame();
  auto& step = StepOf<game::TutorialStep7>(7);
  Battle().stageNumber = 63;
  Frame();
  ASSERT_TRUE(Shown(WaveGoalOf(step)));
  EXPECT_EQ(TextOf(WaveGoalOf(step)), "Wave 63 / 100");
  // stageNumber is left at 63, so the label goes because of the highest stage reached, while the
  // number it showed came from the present stage.
  Battle().highestStageReached = 100;
  Frame();
  EXPECT_FALSE(Shown(WaveGoalOf(step)));
}

// While the battle holds at the reseed stage the hero may fall and is not
// brought back until the reseed: what is shown of its health stops at 0.
TEST_F(LaterStepsTest, TheHerosHealthShowsNoLessThanNothingWhileTheBattleHolds) {
  Launch({2, 3, 4});
  Frame();
  Battle().stageNumber = 50;
  Battle().highestStageReached = 50;
  Battle().LoadStage();
  auto* hero = game::PlayerStats::instance;
  ASSERT_NE(hero, nullptr);
  engine::LargeNumber lowest = hero->currentHealth;
  // The lowest value is kept over all 1800 frames, because a dip below 0 in a single frame would
  // be lost if only the last value were checked.
  for (int i = 0; i < 30 * 60; ++i) {
    Frame();
    if (hero->currentHealth < lowest) lowest = hero->currentHealth;
  }
  // Equality checks both sides: above 0 the hero never fell, below 0 the health was not stopped.
  // The reported state must say "0" as well.
  EXPECT_EQ(lowest, engine::LargeNumber(0)) << "the hero fell";
  EXPECT_EQ(Battle().stageNumber, 50) << "held";
  EXPECT_EQ(modules.State(test.engine())["hero"]["health"], "0");
}

TEST_F(LaterStepsTest, TheFirstReseedEndsStepFiveWhateverItShows) {
  Launch({2, 3, 4});
  Frame();
  auto& step = StepOf<game::TutorialStep5>(5);
  ASSERT_EQ(step.sentenceIndex, 0);
  ASSERT_TRUE(Shown(step.tutorialWindow));
  // Nothing was accepted before this, and no frame runs before the checks: the event's listeners
  // must store the key and close the step while Raise runs.
  GameEvents::performReseedEvent.Raise();
  EXPECT_TRUE(HasKey("tutorial5"));
  EXPECT_TRUE(Manager().tutorial5Complete);
  EXPECT_FALSE(Shown(&step.gameObject()));
  // The window's own flag is asked for, since Shown would be false anyway with the step switched
  // off.
  EXPECT_FALSE(step.tutorialWindow->activeSelf());
  EXPECT_EQ(step.acceptButton->listenerCount(), 0u);
  Frame();
  EXPECT_EQ(Manager().CurrentStep(), 6);
  EXPECT_FALSE(Battle().reseedBattle) << "step 6 leaves the reseed mode";
  EXPECT_TRUE(Battle().treeProgressBattle);
}

TEST_F(LaterStepsTest, TheShopStepsOfferIsBoughtWheneverAndMovesOneSentenceOn) {
  Launch({2, 3, 4, 5});
  Frame();
  auto& step = StepOf<game::TutorialStep6>(6);
  ASSERT_EQ(SentenceShown(step), step.sentenceArray[0]);
  Accept(step);
  EXPECT_TRUE(Shown(step.ingotsObject));
  EXPECT_TRUE(Shown(step.seedsObject));
  EXPECT_TRUE(Shown(step.ingotsArrow));
  Accept(step);
  EXPECT_FALSE(Shown(step.ingotsArrow));
  Accept(step);
  EXPECT_TRUE(Shown(step.shopTab));
  EXPECT_TRUE(Shown(step.shopTabTap));
  ASSERT_EQ(step.sentenceIndex, 3);
  // Three accepts have led to the shop marker at sentence 3. A fourth gives sentence 4 and no
  // more; sentence 5 comes with the purchase below.
  Accept(step);
  EXPECT_EQ(step.sentenceIndex, 4) << "accept at sentence 3 only moves on";
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[4]);

  // The shop is tapped and the offer bought with the window still up.
  Tap(*step.shopTab);
  EXPECT_FALSE(Shown(step.shopTabTap));
  EXPECT_TRUE(Shown(step.purchaseItemArrow));
  const std::vector<game::ShopDisplay*> offers = game::ShopManager::Instance()->Offers();
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0]->equipment->UID, "RootsplitterAxe");
  Balances().ingots = 1000;
  Tap(*offers[0]->gameObject().FindInTree("purchaseButton"));
  EXPECT_EQ(Balances().ingots, engine::LargeNumber(0));
  EXPECT_EQ(step.sentenceIndex, 5);
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[5]);
  EXPECT_FALSE(Shown(step.purchaseItemArrow));
  EXPECT_TRUE(Shown(step.equipmentArrow));
  EXPECT_EQ(game::PanelsManager::instance->equipmentPanel->alpha, 1);
  Accept(step);
  EXPECT_FALSE(Shown(step.tutorialWindow));
  Tap(*step.equipmentButton);
  EXPECT_TRUE(HasKey("tutorial6"));
  EXPECT_FALSE(Shown(&step.gameObject()));
}

TEST_F(LaterStepsTest, TheOfferComesBackShouldARefreshTakeItBeforeItIsBought) {
  Launch({2, 3, 4, 5});
  Frame();
  auto& step = StepOf<game::TutorialStep6>(6);
  for (int i = 0; i < 3; ++i) Accept(step);
  Tap(*step.shopTab);
  // The refresh may take the tutorial's offer away; two frames are given for its return. A count
  // of 1 also shows that it came back once and alone.
  game::ShopManager::Instance()->ForceRefresh();
  Frame();
  Frame();
  const std::vector<game::ShopDisplay*> offers = game::ShopManager::Instance()->Offers();
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0]->equipment->UID, "RootsplitterAxe");
}

class RelicStepTest : public TutorialFixture {
 protected:
  // Step 7 up to its reseed: the tree's new age shown and the reseed marked.
  game::TutorialStep7& ToTheReseed() {
    Launch({2, 3, 4, 5, 6});
    Frame();
    auto& step = StepOf<game::TutorialStep7>(7);
    // ASSERT cannot be used in a function that returns a value, so these are EXPECTs: the test
    // goes on with the returned step even when one fails.
    EXPECT_NE(step.achievement, nullptr);
    EXPECT_FALSE(Shown(step.tutorialWindow)) << "it waits for the tree";
    Battle().highestStageReached = 100;
    Frame();
    EXPECT_EQ(SentenceShown(step), step.sentenceArray[0]);
    EXPECT_TRUE(Shown(step.treeProgression));
    Accept(step);
    EXPECT_TRUE(Shown(step.reseedTap));
    EXPECT_EQ(SentenceShown(step), step.sentenceArray[1]);
    Accept(step);
    EXPECT_FALSE(Shown(step.tutorialWindow));
    EXPECT_EQ(step.step, 3);
    return step;
  }
  // As the achievements window's collect control does.
  void Collect(const game::TutorialStep7& step) {
    // The step sees its achievement as const, hence the cast. The flags and the seeds are set
    // together, before any frame, so that the step meets both changes at once.
    auto& goal = const_cast<game::Achievements&>(*step.achievement);
    goal.completed = goal.collected = true;
    Balances().seeds += goal.reward;
  }
};

// The achievement's seeds lift the balance to 100: the seeds test shows the
// shop and the relic marker with the next sentence, and in the same frame
// the achievement test moves on from wherever the step is.
TEST_F(RelicStepTest, TheSeedsAndTheAchievementTestsFireInOneFrame) {
  auto& step = ToTheReseed();
  GameEvents::performReseedEvent.Raise();
  EXPECT_TRUE(HasKey(game::TutorialStep7::kReseedKey));
  EXPECT_FALSE(Shown(step.reseedTap));
  EXPECT_TRUE(Shown(step.achievementsTap));
  EXPECT_EQ(step.step, 4);
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[2]);
  EXPECT_EQ(step.acceptButton->listenerCount(), 2u) << "registered at the start and again";
  // Both registered listeners run on this one press: the first takes step from 4 to 5, the second
  // from 5 to 6.
  Accept(step);
  EXPECT_EQ(step.step, 6) << "one press ran it twice";
  EXPECT_FALSE(Battle().treeProgressBattle);
  EXPECT_FALSE(Shown(step.tutorialWindow));

  Collect(step);
  // A precondition: with fewer than 100 seeds the seeds test would not fire, and the frame below
  // would show the achievement's part alone.
  ASSERT_GE(Balances().seeds, engine::LargeNumber(100));
  Frame();
  EXPECT_TRUE(step.purchaseRelicTutorial);
  EXPECT_TRUE(step.achievementCollected);
  EXPECT_EQ(game::PanelsManager::instance->shopPanel->alpha, 1);
  EXPECT_TRUE(Shown(step.relicsExtraButton));
  EXPECT_TRUE(Shown(step.relicTap));
  EXPECT_FALSE(Shown(step.achievementsTap));
  EXPECT_TRUE(Shown(step.relicsTab));
  EXPECT_TRUE(Shown(step.relicTabTap));
  EXPECT_EQ(step.step, 7);
  EXPECT_EQ(step.sentenceIndex, 5);
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[4]) << "the sentence after the shop's";

  Tap(*step.relicsExtraButton);
  EXPECT_FALSE(Shown(step.relicTap));
  EXPECT_TRUE(Shown(step.purchaseRelicTap));
  game::ShopDisplay* relic = nullptr;
  for (game::ShopDisplay* offer : game::ShopManager::Instance()->Offers())
    if (offer->artifact != nullptr && relic == nullptr) relic = offer;
  ASSERT_NE(relic, nullptr);
  Tap(*relic->gameObject().FindInTree("purchaseButton"));
  Frame();
  EXPECT_TRUE(step.relicPurchased);
  EXPECT_FALSE(Shown(step.purchaseRelicTap));
  // One of three relics is bought, which leaves two; if the step brought two artifacts of its own,
  // say, the list would hold 2 + 2 = 4.
  const auto& listed = game::ShopManager::Instance()->purchasableArtifacts;
  EXPECT_EQ(listed.size(), 2u + step.artifacts.size()) << "two left of three, and step 7's";
  Accept(step);
  Tap(*step.relicsTab);
  EXPECT_TRUE(HasKey("tutorial7"));
  EXPECT_FALSE(Shown(&step.gameObject()));
}

TEST_F(RelicStepTest, ARestartAfterTheReseedGoesOnFromTheAchievements) {
  // The key has to be stored before Launch, so that the step finds it as it begins and starts at
  // 4, without waiting for the tree or the reseed.
  test.engine().preferences().SetInt(game::TutorialStep7::kReseedKey, 1);
  Launch({2, 3, 4, 5, 6});
  Frame();
  auto& step = StepOf<game::TutorialStep7>(7);
  EXPECT_EQ(step.step, 4);
  EXPECT_TRUE(step.beginTutorial7);
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[2]);
  EXPECT_TRUE(Shown(step.achievementsTap));
  Accept(step);
  EXPECT_EQ(step.step, 6) << "both registrations are in place";
}

TEST_F(LaterStepsTest, ARelicPutOnBeforeTheFirstAcceptMovesStepEightOnOnce) {
  Launch({2, 3, 4, 5, 6, 7});
  Frame();
  auto& step = StepOf<game::TutorialStep8>(8);
  ASSERT_EQ(SentenceShown(step), step.sentenceArray[0]);
  ASSERT_EQ(step.sentenceIndex, 1);
  // FindItem gives the database's definition as const, so each Equip gets a clone of its own. The
  // static cast is not checked at run time: it holds only while SoulLantern is an Artifact.
  const game::Item* definition =
      game::GameManager::instance->inventoryDatabase->FindItem("SoulLantern");
  game::ArtifactManager::Instance()->Equip(
      std::static_pointer_cast<game::Artifact>(definition->Clone()), nullptr);
  EXPECT_EQ(step.step, 1);
  EXPECT_FALSE(Shown(step.tutorialWindow));
  EXPECT_TRUE(Shown(step.equipRelicTap));
  // A second relic must change nothing: had the step kept listening, step could go past 1.
  game::ArtifactManager::Instance()->Equip(
      std::static_pointer_cast<game::Artifact>(definition->Clone()), nullptr);
  EXPECT_EQ(step.step, 1) << "heard once";
}

TEST_F(LaterStepsTest, StepEightEndsTheTutorialAndItsLastSentencesAreReadAfter) {
  Launch({2, 3, 4, 5, 6, 7});
  Frame();
  auto& step = StepOf<game::TutorialStep8>(8);
  Accept(step);
  // Only the marker's own flag is checked here; whether it can be seen is asked once the relics
  // tab has been tapped.
  EXPECT_TRUE(step.equipRelicTap->activeSelf());
  Tap("relicsTab");
  EXPECT_TRUE(Shown(step.equipRelicTap));
  const game::Item* definition =
      game::GameManager::instance->inventoryDatabase->FindItem("SoulLantern");
  game::Inventory::Instance()->items.push_back(definition->Clone());
  Tap(*step.relicEquipButton);
  EXPECT_FALSE(Shown(step.equipRelicTap));
  // In the comparison window the button opened: a marker on the relic,
  // then on the window's Equip button.
  auto* window = test.engine().FindObjectOfType<game::EquipmentItemPopupWindow>();
  ASSERT_TRUE(Shown(&window->gameObject()));
  ASSERT_TRUE(Shown(step.chooseRelicTap));
  const auto RectOf = [](const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenRect();
  };
  // Strict comparisons count only a real overlap: rectangles spanning 0 to 10 and 10 to 20 share
  // an edge but do not touch here, since 10 < 10 is false.
  const auto Touches = [](const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  };
  engine::GameObject& slot = *window->equipmentParent->children().front();
  engine::GameObject& equip = window->equipButton->gameObject();
  EXPECT_TRUE(step.chooseRelicTap->GetComponentInChildren<engine::Image>()->enabled());
  EXPECT_TRUE(Touches(RectOf(*step.chooseRelicTap), RectOf(slot)));
  Tap(slot);
  ASSERT_TRUE(Shown(&equip));
  // The same marker has to move: on the slot before the tap, on the Equip button after it, and no
  // longer over the slot.
  EXPECT_TRUE(Touches(RectOf(*step.chooseRelicTap), RectOf(equip)));
  EXPECT_FALSE(Touches(RectOf(*step.chooseRelicTap), RectOf(slot)));
  Tap(window->equipButton->gameObject());
  EXPECT_FALSE(Shown(step.chooseRelicTap)) << "the relic is on";
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[1]);
  EXPECT_TRUE(Shown(step.upgradeRelicTap));
  Accept(step);
  Tap(*step.relicUpgradeButton);
  EXPECT_FALSE(Shown(step.upgradeRelicTap));
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[2]);
  EXPECT_TRUE(Shown(step.clockDuration));
  Accept(step);
  EXPECT_EQ(step.step, 4);
  // The handler is called directly and no frame runs before the checks, so the key, the battle's
  // flag and the artifact slots must be set within the call.
  step.AdButtonClicked();
  EXPECT_TRUE(HasKey("tutorial8"));
  EXPECT_TRUE(Battle().tutorialOver);
  for (const engine::GameObject* slot : step.artifactSlots) EXPECT_TRUE(Shown(slot));
  EXPECT_FALSE(Shown(&step.gameObject()));
  // The tutorial is over and its step object is off, yet the window and the accept button have to
  // go on working: three accepts lead through sentences 3, 4 and 5 and close it.
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[3]);
  Accept(step);
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[4]);
  Accept(step);
  EXPECT_EQ(SentenceShown(step), step.sentenceArray[5]);
  Accept(step);
  EXPECT_FALSE(Shown(step.tutorialWindow));
  Frame();
  EXPECT_FALSE(Manager().gameObject().activeSelf());
}

}  // namespace
