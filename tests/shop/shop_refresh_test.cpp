/*
 * Drives the shop and its refresh prompt through a whole test engine and checks stock, labels,
 * balances and stored time. Most tests build the shop, move the test clock, run a frame so that
 * the countdown is read again, then tap buttons by name. Time left comes from the stored moment of
 * the last refresh and the wall clock, and the seed price comes from the time left. Frames do not
 * move that clock, so exact times can be compared. The shop, its prompt and the preference store
 * share this state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ShopFixture.h"
#include "platform/Button.h"
#include "platform/StoredMoment.h"
#include "shop/ShopRefreshWindow.h"
#include "ui/PopupWindow.h"

namespace {

using engine::LargeNumber;
using engine::TimeSpan;
using game::ShopManager;
using game::ShopRefreshWindow;
using shop_testing::ShopTest;

// The price is seconds x 100 / 1800, rounded up, so that a free refresh is the one with exactly
// zero time left: 1050 s gives 58.33 and costs 59, while 0.001 s still costs 1.
TEST(ShopRefreshPrice, IsTheTimeLeftAtOneHundredSeedsAHalfHourRoundedUp) {
  struct Case {
    double seconds;
    int seeds;
  };
  const Case cases[] = {
      {1800, 100},         // a whole half hour
      {17 * 60 + 30, 59},  // 1050 s: 58.3 rounded up
      {1, 1},              // any time left costs a seed
      {0.001, 1},
      {0, 0},
      {2 * 3600, 400},  // a clock set back: the price grows in proportion
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShopRefreshWindow::SeedsFor(TimeSpan::FromSeconds(c.seconds)), c.seeds) << c.seconds;
  // The longest span would give a price beyond the range of int, so the result is held at INT_MAX.
  EXPECT_EQ(ShopRefreshWindow::SeedsFor(TimeSpan::Max()), INT_MAX) << "never overflows";
}

TEST_F(ShopTest, ANewGameStocksFiveTierOneOffersAndTheRelicsAndStartsTheTimer) {
  Build();
  const std::vector<std::string> uids = OfferUids();
  ASSERT_EQ(uids.size(), 11u) << "five equipment offers, then the six relics";
  // Six items qualify for five places, so which ones appear is left to the draw. The test asks
  // only that each comes from this set and that none comes twice.
  const std::set<std::string> tierOne = {"hoodA", "hoodB", "bootsA", "ringA", "cloakA", "beltA"};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(tierOne.count(uids[i])) << uids[i];
  EXPECT_EQ(std::set<std::string>(uids.begin(), uids.begin() + 5).size(), 5u) << "no repeats";
  EXPECT_EQ(std::vector<std::string>(uids.begin() + 5, uids.end()),
            (std::vector<std::string>{"lamp", "mole", "stone", "key", "dial", "heart"}));
  // Offers() lists both kinds, but the manager keeps them apart: five in equipment and six in
  // shopDisplays, eleven together.
  EXPECT_EQ(shop->equipment.size(), 5u);
  EXPECT_EQ(shop->shopDisplays.size(), 6u) << "only relic offers are kept there";

  const game::ShopDisplay& first = *shop->Offers()[0];
  EXPECT_EQ(first.gameObject().name(), "shopOffer0");
  EXPECT_EQ(first.purchaseCost, 15000);
  EXPECT_EQ(first.currencyType, game::CurrencyType::INGOT);
  EXPECT_EQ(first.typeImage->sprite, "ingots.png");
  EXPECT_EQ(first.purchaseCostText->text, game::Notations::Notation(15000));
  // Names go on counting across the two kinds, so the last relic is number 10 although it is the
  // sixth of its kind.
  EXPECT_EQ(shop->Offers()[10]->gameObject().name(), "shopOffer10");
  EXPECT_EQ(shop->Offers()[10]->slotOrDescription->text, "heart helps");

  EXPECT_FALSE(shop->refreshAvailable) << "the first stock used the free refresh";
  EXPECT_EQ(shop->timeLeft, TimeSpan::FromSeconds(1800));
  EXPECT_EQ(shop->refreshButtonText->text, "30m 00s");
  // Read gives an empty optional for text it cannot parse, hence the assertion before the value is
  // used. Stocking a new game must store the present moment, or the countdown would have nothing
  // to start from.
  const auto stored = engine::StoredMoment::Read(
      test.engine().preferences().GetString(ShopManager::kShopTimeKey), test.engine().clock());
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, test.clock().LocalNow());
}

TEST_F(ShopTest, AnEquipmentOfferShowsItsSlotAndStatsInColour) {
  // With one item left in the database the draw has no choice, so the first offer is sure to be
  // the wand.
  database.allGameItems.clear();
  auto wand =
      shop_testing::Gear("wand", game::EquipmentSlot::RIGHT_HAND, game::ItemTier::TIER_ONE, 0);
  wand->magicDamageModifier = 12;
  wand->physicalDamageModifier = -3;  // no authored item has one; the markup still tells
  database.allGameItems.push_back(wand);
  Build({});
  const game::ShopDisplay& offer = *shop->Offers().at(0);
  EXPECT_EQ(offer.itemName->text, "wand");
  EXPECT_EQ(offer.slotOrDescription->text, "Right Hand");
  EXPECT_EQ(offer.itemImage->sprite, "sprites/items/wand.png");
  // A zero is white and carries no sign, a gain has a plus and its own colour, and a loss is red
  // with its minus.
  EXPECT_EQ(offer.hpText->text, "HP: <color=white>0</color>");
  EXPECT_EQ(offer.magDmgText->text, "Mag Dmg: <color=#FF7F50>+12</color>");
  EXPECT_EQ(offer.phyDmgText->text, "Phy Dmg: <color=red>-3</color>");
}

TEST_F(ShopTest, AShortDatabaseStocksWhatItHasAndOnlyPlainTierOneEquipmentIsDrawn) {
  // remove_if only moves the kept items to the front; erase then cuts off the tail. Three of the
  // six drawable items go, so the draw has to stop at three instead of looking for five.
  database.allGameItems.erase(
      std::remove_if(database.allGameItems.begin(), database.allGameItems.end(),
                     [](const auto& item) {
                       return item->UID == "ringA" || item->UID == "cloakA" || item->UID == "beltA";
                     }),
      database.allGameItems.end());
  Build({});
  std::vector<std::string> uids = OfferUids();
  // The draw may give any order, so the ids are sorted before they are compared with a fixed list.
  std::sort(uids.begin(), uids.end());
  EXPECT_EQ(uids, (std::vector<std::string>{"bootsA", "hoodA", "hoodB"}))
      << "no tier-two item, no starting gear, no relic";
  EXPECT_EQ(shop->equipment.size(), 3u);
}

TEST_F(ShopTest, TheCountdownChangesWithItsNearestSecondAndPutsBackAnyOtherText) {
  Build();
  test.clock().Advance(0.4);
  test.engine().Frame(0.02f);
  EXPECT_EQ(shop->refreshButtonText->text, "30m 00s") << "1799.6 s left";
  test.clock().Advance(0.5);
  test.engine().Frame(0.02f);
  EXPECT_EQ(shop->refreshButtonText->text, "29m 59s") << "1799.1 s left";
  // The frame that follows falls in the same second, so a label written only when the second
  // changes would leave this text standing.
  shop->refreshButtonText->text = "written over";
  test.engine().Frame(0.02f);
  EXPECT_EQ(shop->refreshButtonText->text, "29m 59s") << "the same second, written again";
  test.clock().Advance(0.7);
  test.engine().Frame(0.02f);
  EXPECT_EQ(shop->refreshButtonText->text, "29m 58s");
}

TEST_F(ShopTest, TheFreeRefreshFallsDueAfterHalfAnHourAndWaitsForATap) {
  Build();
  const std::vector<std::string> before = OfferUids();
  // Half a second before the end the label already reads 0s, yet the refresh is not due. The label
  // therefore cannot stand in for refreshAvailable.
  test.clock().Advance(1799.5);
  test.engine().Frame(0.02f);
  EXPECT_FALSE(shop->refreshAvailable);
  EXPECT_EQ(shop->refreshButtonText->text, "0s") << "half a second left";
  // This makes exactly 1800 s, so the refresh falls due at the limit itself and not just after it.
  test.clock().Advance(0.5);
  test.engine().Frame(0.02f);
  EXPECT_TRUE(shop->refreshAvailable);
  EXPECT_EQ(shop->timeLeft, TimeSpan::Zero());
  EXPECT_EQ(OfferUids(), before) << "a due refresh waits for the player";

  // A due refresh is carried out by the tap itself: the prompt stays closed, the timer starts over
  // and the new moment is stored.
  Tap("shopRefreshButton");
  EXPECT_EQ(OfferUids().size(), 5u) << "a refresh brings equipment only; the relics are taken off";
  EXPECT_TRUE(shop->shopDisplays.empty());
  EXPECT_FALSE(shop->refreshAvailable);
  EXPECT_EQ(shop->timeLeft, TimeSpan::FromSeconds(1800));
  EXPECT_FALSE(test.engine().FindIncludingInactive("shopRefreshWindow")->activeSelf());
  EXPECT_EQ(
      *engine::StoredMoment::Read(test.engine().preferences().GetString(ShopManager::kShopTimeKey),
                                  test.engine().clock()),
      test.clock().LocalNow());

  // Five offers and six relics make eleven again; the second tap finds the relics listed and must
  // add none.
  Tap("shopRelicsButton");
  EXPECT_EQ(OfferUids().size(), 11u) << "the relics button lists them again";
  Tap("shopRelicsButton");
  EXPECT_EQ(OfferUids().size(), 11u) << "but only once";
}

TEST_F(ShopTest, ARefreshBeforeItsTimeIsOfferedForSeedsAndAcceptedOnlyWithThem) {
  Build();
  test.clock().Advance(12 * 60 + 30);  // 17 min 30 s left
  test.engine().Frame(0.02f);
  Tap("shopRefreshButton");
  engine::GameObject* window = test.engine().FindIncludingInactive("shopRefreshWindow");
  auto& prompt = *window->GetComponent<ShopRefreshWindow>();
  ASSERT_TRUE(window->activeSelf());
  EXPECT_EQ(prompt.seedsToSpend, 59);
  EXPECT_EQ(prompt.seedAmountText->text, "Spend 59 Seeds?");
  engine::Button& accept = *prompt.acceptButton;
  const std::size_t authored = 1;  // the close of the window
  EXPECT_EQ(accept.listenerCount(), authored + 1);
  // Prompting an open window again must not add a second listener, since one tap on accept would
  // then run the refresh twice.
  prompt.PromptWindow(shop->timeLeft);
  EXPECT_EQ(accept.listenerCount(), authored + 1) << "bound once however often prompted";

  const std::vector<std::string> before = OfferUids();
  // One seed short of the price of 59. The refusal must leave balance and stock as they were, yet
  // still close the window and drop its listener.
  Seeds() = 58;
  Tap("refreshAccept");
  EXPECT_EQ(Seeds(), LargeNumber(58)) << "too few seeds buy nothing";
  EXPECT_EQ(OfferUids(), before);
  EXPECT_FALSE(window->activeSelf());
  EXPECT_EQ(accept.listenerCount(), authored) << "the binding goes either way";

  Tap("shopRefreshButton");
  // The clock has stood still since the refusal, so the price is 59 again. The balance is set
  // after the prompt opens, so what counts is what the player holds on accepting.
  Seeds() = 59;
  Tap("refreshAccept");
  EXPECT_EQ(Seeds(), LargeNumber(0));
  EXPECT_EQ(OfferUids().size(), 5u) << "new stock";
  EXPECT_EQ(shop->timeLeft, TimeSpan::FromSeconds(1800)) << "and the free timer starts over";
  EXPECT_EQ(accept.listenerCount(), authored);

  Tap("shopRefreshButton");
  Tap("refreshDecline");
  EXPECT_FALSE(window->activeSelf());
  EXPECT_EQ(Seeds(), LargeNumber(0));
}

TEST_F(ShopTest, TheOpenPromptChargesWhatIsDueWhenAcceptedAndNothingOnceTheFreeRefreshIsDue) {
  Build();
  test.clock().Advance(12 * 60 + 30);  // 17 min 30 s left
  test.engine().Frame(0.02f);
  Tap("shopRefreshButton");
  // Closing the window only makes it inactive, so this reference stays good when the prompt is
  // opened again further down.
  auto& prompt =
      *test.engine().FindIncludingInactive("shopRefreshWindow")->GetComponent<ShopRefreshWindow>();
  ASSERT_EQ(prompt.seedsToSpend, 59);
  test.clock().Advance(10 * 60);  // 7 min 30 s left
  test.engine().Frame(0.02f);
  EXPECT_EQ(prompt.seedAmountText->text, "Spend 25 Seeds?") << "the price follows the countdown";
  Seeds() = 100;
  test.clock().Advance(3 * 60);  // 4 min 30 s left, shown by no frame yet
  // The last price shown was 25, which would leave 75 of the 100 seeds. Accepting has to work out
  // the price anew: 270 s cost 15, and 85 remain.
  Tap("refreshAccept");
  EXPECT_EQ(Seeds(), LargeNumber(85)) << "ceiling(270 x 100 / 1800) at the moment of the tap";

  // 30 min from that refresh the free one falls due while the prompt is open.
  test.clock().Advance(29 * 60 + 59);
  test.engine().Frame(0.02f);
  Tap("shopRefreshButton");
  ASSERT_EQ(prompt.seedsToSpend, 1);
  // One second was left at a price of 1, so two seconds carry the open prompt past the due moment
  // and its price falls to 0.
  test.clock().Advance(2);
  test.engine().Frame(0.02f);
  EXPECT_EQ(prompt.seedAmountText->text, "Spend 0 Seeds?");
  // With an empty balance the refresh can go through only if nothing is charged.
  Seeds() = 0;
  Tap("refreshAccept");
  EXPECT_EQ(Seeds(), LargeNumber(0)) << "a refresh that fell due is free";
  EXPECT_EQ(shop->timeLeft, TimeSpan::FromSeconds(1800)) << "and taken: the timer starts over";
}

TEST_F(ShopTest, AClockSetBackLengthensTheWaitAndTheButtonShowsItsHours) {
  Build();
  // The 3900 s taken off the clock are added to the 1800 s of the wait, making 5700 s. From an
  // hour upwards the label gives hours and minutes and leaves out the seconds.
  test.clock().Advance(-(3600 + 5 * 60));  // now an hour and five minutes before the refresh
  test.engine().Frame(0.02f);
  EXPECT_EQ(shop->timeLeft, TimeSpan::FromSeconds(1800 + 3600 + 300));
  EXPECT_EQ(shop->refreshButtonText->text, "1h 35m");
  Tap("shopRefreshButton");
  EXPECT_EQ(test.engine()
                .FindIncludingInactive("shopRefreshWindow")
                ->GetComponent<ShopRefreshWindow>()
                ->seedsToSpend,
            317)
      << "ceiling(5700 x 100 / 1800)";
}

TEST_F(ShopTest, TheTimerIsReadFromTheStoredMomentOfTheLastRefresh) {
  engine::PreferenceStore& prefs = test.engine().preferences();
  // The moment is stored before the shop is built, because the shop works out its countdown from
  // it: 600 s of the 1800 s are gone, so 1200 s are left.
  prefs.SetString(
      ShopManager::kShopTimeKey,
      engine::StoredMoment::Write(test.clock().LocalNow().AddSeconds(-600), test.engine().clock()));
  // A shop whose stock a save restores: nothing is drawn at start.
  shop = &game::BuildShop(test.scene(), content, *templates, panels, {}).manager;
  test.engine().Frame(0.02f);
  EXPECT_FALSE(shop->refreshAvailable);
  EXPECT_EQ(shop->timeLeft, TimeSpan::FromSeconds(1200));
  EXPECT_EQ(shop->refreshButtonText->text, "20m 00s");
  EXPECT_TRUE(OfferUids().empty());
  // The first shop is taken away at once, so that the second is built and run without it in the
  // same scene.
  test.engine().DestroyImmediate(shop->gameObject());

  prefs.SetString(ShopManager::kShopTimeKey, "yesterday");
  shop = &game::BuildShop(test.scene(), content, *templates, panels, {}).manager;
  test.engine().Frame(0.02f);
  // Without a usable moment the refresh is due at once, and the last log entry must name both the
  // key and the text that failed.
  EXPECT_TRUE(shop->refreshAvailable) << "a stored moment that cannot be read counts as none";
  const auto& entries = test.engine().log().Entries();
  ASSERT_FALSE(entries.empty());
  EXPECT_NE(entries.back().message.find("shopTime"), std::string::npos) << entries.back().message;
  EXPECT_NE(entries.back().message.find("yesterday"), std::string::npos);
}

TEST_F(ShopTest, TheTutorialOfferIsTheOnlyOneAndCostsAThousandIngotsWhateverItsTier) {
  Build();
  // The cast to a reference throws if the item is not equipment, so a wrong id ends the test here.
  const auto& crown = dynamic_cast<const game::Equipment&>(*database.FindItem("crown"));
  game::ShopDisplay* offer = shop->SetTutorialItem(crown);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(OfferUids(), (std::vector<std::string>{"crown"}));
  EXPECT_TRUE(shop->shopDisplays.empty());
  EXPECT_EQ(offer->purchaseCost, 1000);
  EXPECT_EQ(offer->currencyType, game::CurrencyType::INGOT);

  // Both balances start equal and well above the price, so the one that is charged shows up by its
  // difference of 1000.
  Ingots() = 5000;
  Seeds() = 5000;
  TapPurchase(*offer);
  EXPECT_EQ(Ingots(), LargeNumber(5000)) << "a tier-two item is still sold for seeds only";
  EXPECT_EQ(Seeds(), LargeNumber(4000));
}

}  // namespace
