/*
 * Measures where the tutorial's markers, arrows and sentences land on the screen. The fixture
 * tests launch the game with some steps already finished, play the next one until its marker or
 * arrow shows, and then compare screen rectangles. The last test needs no running game: it works
 * from the authored window sizes and padding alone.
 */
#include "TutorialFixture.h"
#include "app/GameModules.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/InventoryDatabase.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "rituals/RitualDisplay.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopManager.h"
#include "tutorial/ArrowAnimation.h"
#include "tutorial/TutorialContent.h"
#include "tutorial/TutorialStep4.h"
#include "tutorial/TutorialStep6.h"
#include "tutorial/TutorialStep7.h"
#include "tutorial/TutorialStep8.h"
#include "ui/PanelsManager.h"

namespace {

using tutorial_test::TutorialFixture;

engine::Rect RectOf(const engine::GameObject& object) {
  return object.GetComponent<engine::RectTransform>()->ScreenRect();
}

// The edges count as inside, so a text whose middle falls exactly on a marker's border is taken as
// hidden.
bool Contains(const engine::Rect& r, engine::Vector2 p) {
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// A tap marker's picture is a ring round a solid dot: it must leave the
// middle of every text on the control it marks, so that the label or the
// price can still be read.
void ExpectTheMarkerLeavesTheTextsClear(const engine::GameObject& marker,
                                        const engine::GameObject& control) {
  // Checked first because a marker that is not drawn could lie anywhere and would pass the
  // comparison below without proving anything.
  ASSERT_TRUE(marker.GetComponentInChildren<engine::Image>()->enabled())
      << marker.name() << " is not drawn: its control is out of sight";
  const engine::Rect square = RectOf(marker);
  // Counts the texts really compared: a control with none, or with empty ones only, would
  // otherwise pass unexamined.
  int texts = 0;
  for (const engine::Text* text : control.GetComponentsInChildren<engine::Text>(false)) {
    if (text->text.empty()) continue;
    ++texts;
    const engine::Rect at = RectOf(text->gameObject());
    EXPECT_FALSE(Contains(square, {at.x + at.width / 2, at.y + at.height / 2}))
        << marker.name() << " hides \"" << text->text << "\" on " << control.name();
  }
  EXPECT_GT(texts, 0) << control.name() << " shows no text";
}

// An arrow stays on the screen at both ends of its nudge to the right.
void ExpectOnTheScreen(const engine::GameObject& arrow) {
  const engine::Rect at = RectOf(arrow);
  // The slide goes to the right only, so it is added to the right edge and to no other: an arrow
  // at x 400, 100 wide with a distance of 30, is tested at 530.
  const float slide = arrow.GetComponentInChildren<game::ArrowAnimation>(true)->distance;
  EXPECT_GE(at.x, 0) << arrow.name();
  EXPECT_GE(at.y, 0) << arrow.name();
  EXPECT_LE(at.x + at.width + slide, engine::RectTransform::kScreenWidth) << arrow.name();
  EXPECT_LE(at.y + at.height, engine::RectTransform::kScreenHeight) << arrow.name();
}

class TutorialLayoutTest : public TutorialFixture {};

TEST_F(TutorialLayoutTest, TheEquipmentTabsMarkerLeavesItsLabelReadable) {
  Launch({2, 3});
  auto& step = StepOf<game::TutorialStep4>(4);
  // Steps 2 and 3 are given as finished, not played, so the level 10 that step 3 plays up to is
  // set by hand.
  step.ritual->currentRitualLevel = 10;
  Run(5);
  Accept(step);
  Accept(step);
  ASSERT_TRUE(Shown(step.equipmentTap));
  ExpectTheMarkerLeavesTheTextsClear(*step.equipmentTap, *step.equipmentTab);
}

TEST_F(TutorialLayoutTest, TheArrowAtTheBoughtGearsLevelStaysOnTheScreen) {
  Launch({2, 3, 4, 5});
  Frame();
  auto& step = StepOf<game::TutorialStep6>(6);
  // The five sentences that come before the shop; the sixth follows the purchase.
  for (int i = 0; i < 5; ++i) Accept(step);
  Tap(*step.shopTab);
  // Set before the tap on the purchase button, so that the price is no obstacle.
  Balances().ingots = 1000;
  Tap(*game::ShopManager::Instance()->Offers().front()->gameObject().FindInTree("purchaseButton"));
  ASSERT_TRUE(Shown(step.equipmentArrow));
  ExpectOnTheScreen(*step.equipmentArrow);
}

TEST_F(TutorialLayoutTest, TheRelicMarkersLeaveThePricesReadable) {
  // Written before Launch, so that step 7 starts with its reseed behind it and the test can go
  // straight on to the relics.
  test.engine().preferences().SetInt(game::TutorialStep7::kReseedKey, 1);
  Launch({2, 3, 4, 5, 6});
  Frame();
  auto& step = StepOf<game::TutorialStep7>(7);
  // The seeds are handed over directly, where play has an achievement collected first. The frame
  // after it lets the step see the new balance.
  Balances().seeds = 500;
  Frame();
  Accept(step);
  Tap(*step.relicsExtraButton);
  // The relic offers come after the gear's, at the foot of the list.
  game::PanelsManager::instance->scrollRect->verticalPosition = 0;
  Frame();
  ASSERT_TRUE(Shown(step.purchaseRelicTap));
  engine::GameObject* offer = nullptr;
  // Keeps the first offer that holds a relic; an offer for gear has no artifact.
  for (game::ShopDisplay* shown : game::ShopManager::Instance()->Offers())
    if (shown->artifact != nullptr && offer == nullptr)
      offer = shown->gameObject().FindInTree("purchaseButton");
  ASSERT_NE(offer, nullptr);
  ExpectTheMarkerLeavesTheTextsClear(*step.purchaseRelicTap, *offer);
}

TEST_F(TutorialLayoutTest, TheRelicsLevelMarkerLeavesItsPriceReadable) {
  Launch({2, 3, 4, 5, 6, 7});
  Frame();
  auto& step = StepOf<game::TutorialStep8>(8);
  Accept(step);
  // The definition belongs to the database, so a clone of it is equipped. The cast below is
  // unchecked and relies on this UID naming a relic.
  const game::Item* definition =
      game::GameManager::instance->inventoryDatabase->FindItem("SoulLantern");
  game::ArtifactManager::Instance()->Equip(
      std::static_pointer_cast<game::Artifact>(definition->Clone()), nullptr);
  Frame();
  ASSERT_TRUE(Shown(step.upgradeRelicTap));
  ExpectTheMarkerLeavesTheTextsClear(*step.upgradeRelicTap, *step.relicUpgradeButton);
}

// The frame's picture is stretched to the window, its inner line a
// twenty-fifth of the way in: the sentence keeps clear of the line.
TEST(TutorialWindowLayout, TheSentenceKeepsClearOfTheFramesInnerLine) {
  const game::TutorialContent content =
      game::TutorialContent::Load(app::GameModules::DefaultContentFolder());
  constexpr float kClearance = 12;
  for (const game::TutorialContent::Step& step : content.steps) {
    // For a window 500 wide the line lies 500 / 25 = 20 in, so the padding must be at least 32; a
    // height of 220 puts it at 8.8 and asks for 20.8. The larger side decides.
    EXPECT_GE(content.textPadding - step.window.width / 25, kClearance) << step.name;
    EXPECT_GE(content.textPadding - step.window.height / 25, kClearance) << step.name;
  }
}

}  // namespace
