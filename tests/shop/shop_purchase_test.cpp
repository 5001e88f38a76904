/*
 * Follows purchases in the shop from the tap on an offer to what is paid, where the item ends up
 * and what the player sees and hears. A test builds the shop, sets the balances, taps offers found
 * by uid, and reads the balances, the worn gear, the inventory and the offers left. Tier-one gear
 * is paid in ingots, tier-two gear and tier-three relics in seeds, and the relic price climbs with
 * the number owned. Relics that should count as owned at start-up have to be in place before
 * Build.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ShopFixture.h"
#include "shop/ShopPurchaseButtonHandler.h"

namespace {

using engine::LargeNumber;
using game::Artifact;
using game::Equipment;
using game::ShopDisplay;
using shop_testing::ShopTest;

constexpr int kHelmet = static_cast<int>(game::EquipmentSlot::HELMET);
constexpr int kFeet = static_cast<int>(game::EquipmentSlot::FEET);

// The shop's whole draw, so that the test picks the offer it buys.
class ShopPurchase : public ShopTest {
 protected:
  // Returns the drawn offer, or puts this piece alone in the shop's equipment list and has it
  // added. uid must name gear: for a relic the dynamic_cast gives null.
  ShopDisplay& Offer(const std::string& uid) {
    ShopDisplay* offer = OfferOf(uid);
    if (offer == nullptr) {
      // Not drawn this time: offered on its own, after the others.
      shop->equipment = {dynamic_cast<const Equipment*>(database.FindItem(uid))};
      shop->AddEquipmentToShop();
      offer = OfferOf(uid);
    }
    return *offer;
  }
  int Count(const std::string& uid) const {
    return static_cast<int>(std::count_if(inventory->items.begin(), inventory->items.end(),
                                          [&](const auto& item) { return item->UID == uid; }));
  }
};

TEST_F(ShopPurchase, GearBoughtOverStartingGearIsWornAndOverARealItemGoesToTheInventory) {
  Build();
  // Declared before watch, so it is destroyed after it: the handler writes into this list by
  // reference.
  std::vector<Equipment*> announced;
  auto watch = game::GameEvents::newEquipmentAcquired.Subscribe(
      [&](Equipment* eq) { announced.push_back(eq); });
  Ingots() = 30000;
  ShopDisplay& hood = Offer("hoodA");
  // Taken before the tap, because the offer is gone once it is bought; the pointer is compared by
  // address afterwards.
  const auto* definition = hood.equipment;
  TapPurchase(hood);
  EXPECT_EQ(Ingots(), LargeNumber(15000));
  const std::shared_ptr<Equipment>& worn = gear->currentEquipment[kHelmet];
  EXPECT_EQ(worn->UID, "hoodA") << "the helmet slot held starting gear";
  EXPECT_NE(worn.get(), definition) << "the player's item is a copy of the offer";
  EXPECT_EQ(Count("capDefault"), 0) << "replaced starting gear is discarded";
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], worn.get());
  EXPECT_EQ(OfferOf("hoodA"), nullptr) << "the offer is gone";
  EXPECT_EQ(std::count(shop->equipment.begin(), shop->equipment.end(), definition), 0)
      << "and is not kept as an offer";

  ShopDisplay& boots = Offer("bootsA");
  TapPurchase(boots);
  EXPECT_EQ(Ingots(), LargeNumber(0)) << "exactly the price is enough";
  EXPECT_EQ(gear->currentEquipment[kFeet]->UID, "bootsA");
  ASSERT_EQ(Count("bootsA"), 1) << "the feet wore a real item: the new one waits in the inventory";
  // Both pairs are bootsA, so only the addresses can tell the worn one from the new one.
  EXPECT_NE(inventory->items.back().get(), gear->currentEquipment[kFeet].get());
}

TEST_F(ShopPurchase, TheTierDecidesTheCurrencyAndTooLittleBuysNothing) {
  Build();
  ShopDisplay& hood = Offer("hoodB");
  Ingots() = 14999;
  Seeds() = 1000000;
  TapPurchase(hood);
  EXPECT_EQ(Ingots(), LargeNumber(14999)) << "a tier-one item costs ingots, whatever the seeds";
  EXPECT_NE(OfferOf("hoodB"), nullptr);
  EXPECT_EQ(gear->currentEquipment[kHelmet]->UID, "capDefault");

  ShopDisplay& crown = Offer("crown");
  EXPECT_EQ(crown.purchaseCost, 5000);
  EXPECT_EQ(crown.currencyType, game::CurrencyType::SEED);
  TapPurchase(crown);
  EXPECT_EQ(Seeds(), LargeNumber(995000));
  EXPECT_EQ(Ingots(), LargeNumber(14999));
  EXPECT_EQ(gear->currentEquipment[kHelmet]->UID, "crown");

  // A tier the shop does not sell: nothing happens, whatever the price shown.
  ShopDisplay& cap = Offer("capDefault");
  // A price of 0 rules out the balance as the reason for the refusal; the tier alone decides.
  cap.purchaseCost = 0;
  TapPurchase(cap);
  EXPECT_NE(OfferOf("capDefault"), nullptr);
  EXPECT_EQ(gear->currentEquipment[kHelmet]->UID, "crown");
}

// Every tap on Buy answers: a purchase sounds and names what was bought, a
// tap that buys nothing clicks and says why; effects off keeps it quiet.
TEST_F(ShopPurchase, EveryTapOnBuyAnswersWithASoundAndAMessage) {
  Build();
  Ingots() = 15000;
  Seeds() = 100000;
  const auto plays = [this] { return test.audio().CountOf("audio/purchase.wav"); };
  const auto clicks = [this] { return test.audio().CountOf("audio/ui_click.wav"); };
  const auto notice = [this] { return shop->notice->shown().value_or("(none)"); };
  TapPurchase(Offer("hoodA"));
  EXPECT_EQ(plays(), 1);
  EXPECT_EQ(notice(), "Bought hoodA");
  TapPurchase(Offer("crown"));
  EXPECT_EQ(plays(), 2) << "tier two, bought with seeds, sounds too";
  TapPurchase(*OfferOf("heart"));
  EXPECT_EQ(plays(), 3) << "so does a tier-three relic";
  EXPECT_EQ(notice(), "Bought heart");

  TapPurchase(Offer("bootsA"));
  EXPECT_NE(OfferOf("bootsA"), nullptr) << "no ingots left";
  EXPECT_EQ(plays(), 3);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(notice(), "Not enough ingots");
  Seeds() = 0;
  TapPurchase(*OfferOf("lamp"));
  EXPECT_EQ(notice(), "Not enough seeds");
  ShopDisplay& cap = Offer("capDefault");
  cap.purchaseCost = 0;
  TapPurchase(cap);
  EXPECT_EQ(notice(), "capDefault is not for sale");

  // 130 frames of 0.02 s make 2.6 s, longer than the message is shown.
  test.Frames(130, 0.02f);
  EXPECT_FALSE(shop->notice->shown().has_value()) << "the message goes after a few seconds";
  settings->sfxEnabled = false;
  Ingots() = 15000;
  TapPurchase(Offer("bootsA"));
  EXPECT_EQ(Ingots(), LargeNumber(0)) << "bought all the same";
  EXPECT_EQ(plays(), 3);
  // The three refusals were bootsA, lamp and capDefault. The purchase just made, with effects off,
  // adds to neither count.
  EXPECT_EQ(clicks(), 3);
}

// The Buy buttons dim while the balance falls short, and follow it as it changes.
TEST_F(ShopPurchase, BuyButtonsDimWhileTheirPriceIsOutOfReach) {
  Build();
  const auto dimmed = [this](const char* uid) {
    return OfferOf(uid)->costCheckPanel->activeSelf();
  };
  // Each balance is put one short of its price and exactly on it, in opposite turns, so a dimming
  // that looked at the wrong currency would show. A frame runs after each change before the
  // buttons are read.
  Ingots() = 14999;
  Seeds() = 100;
  test.engine().Frame(0.02f);
  EXPECT_TRUE(dimmed("hoodA"));
  EXPECT_FALSE(dimmed("lamp")) << "100 seeds buy the first relic";
  Ingots() = 15000;
  Seeds() = 99;
  test.engine().Frame(0.02f);
  EXPECT_FALSE(dimmed("hoodA"));
  EXPECT_TRUE(dimmed("lamp"));
}

// Once the last offer is bought the panel says so, and when new stock comes.
TEST_F(ShopPurchase, ASoldOutShopSaysWhenNewStockComes) {
  Build({"lamp"});
  ASSERT_FALSE(shop->soldOutText->gameObject().activeSelf());
  Ingots() = 1000000;
  Seeds() = 1000;
  // The uids are fetched once, then each offer is looked up anew, as a purchase takes its offer
  // off the list being emptied.
  for (const std::string& uid : OfferUids()) TapPurchase(*OfferOf(uid));
  ASSERT_TRUE(shop->Offers().empty());
  // New stock is due 1800 s after the shop was built. Stopping 754 s before that leaves 12 * 60 +
  // 34, the 12m 34s expected.
  test.clock().Advance(1800 - 754);
  test.engine().Frame(0.02f);
  EXPECT_TRUE(shop->soldOutText->gameObject().activeSelf());
  EXPECT_EQ(shop->soldOutText->text, "Sold out: new stock in 12m 34s");
  test.clock().Advance(754);
  test.engine().Frame(0.02f);
  EXPECT_EQ(shop->soldOutText->text, "Sold out: tap Refresh for new stock");
  Tap("shopRefreshButton");
  EXPECT_FALSE(shop->soldOutText->gameObject().activeSelf()) << "new stock";
}

TEST_F(ShopPurchase, RelicsGetDearerWithEachOneOwnedUpToFortyEightThousand) {
  Build();
  // Indexed by the number owned: the first relic costs 100, the ninth 48000, as do the two listed
  // after it. GetCost follows artifactsOwned at each call, so the shop is not rebuilt in between.
  const int expected[] = {100, 500, 1000, 2000, 4000, 8000, 12000, 24000, 48000, 48000, 48000};
  for (int owned = 0; owned < static_cast<int>(std::size(expected)); ++owned) {
    relics->artifactsOwned = owned;
    EXPECT_EQ(shop->GetCost(), expected[owned]) << owned << " owned";
  }
}

TEST_F(ShopPurchase, ABoughtRelicJoinsTheInventoryOnceAndTheOthersTakeTheNextPrice) {
  Build();
  Seeds() = 100000;
  for (ShopDisplay* offer : shop->shopDisplays) EXPECT_EQ(offer->purchaseCost, 100);
  TapPurchase(*OfferOf("lamp"));
  EXPECT_EQ(Seeds(), LargeNumber(99900));
  EXPECT_EQ(Count("lamp"), 1);
  EXPECT_EQ(relics->artifactsOwned, 1);
  EXPECT_EQ(OfferOf("lamp"), nullptr);
  // Six relics were on offer and five are left, each repriced from 100 to 500 without a rebuild,
  // since one is owned now.
  EXPECT_EQ(shop->shopDisplays.size(), 5u);
  for (ShopDisplay* offer : shop->shopDisplays) {
    EXPECT_EQ(offer->purchaseCost, 500);
    EXPECT_EQ(offer->purchaseCostText->text, game::Notations::Notation(500));
  }
  EXPECT_EQ(std::count(shop->purchasableArtifacts.begin(), shop->purchasableArtifacts.end(),
                       RelicDefinition("lamp")),
            0);

  // Taken off by a refresh and listed again, the bought relic stays away.
  shop->RemoveItems();
  shop->AddArtifactsToShop();
  test.engine().Frame(0.02f);
  EXPECT_EQ(OfferOf("lamp"), nullptr);
  EXPECT_EQ(OfferOf("mole")->purchaseCost, 500);
  EXPECT_EQ(shop->artifactCost, 500);
}

TEST_F(ShopPurchase, TheFirstThreeRelicsCompleteTheirAchievementsInOrderAndTheFourthNone) {
  Build();
  Seeds() = 100000;
  // The price steps up between taps: 100 + 500 + 1000 + 2000 = 3600 seeds in all. The offer is
  // looked up again for each tap.
  for (const char* uid : {"lamp", "mole", "stone", "key"}) TapPurchase(*OfferOf(uid));
  EXPECT_EQ(raised, (std::vector<std::string>{"PurchaseFirstRelic", "PurchaseSecondRelic",
                                              "PurchaseThirdRelic"}));
  EXPECT_EQ(Seeds(), LargeNumber(100000 - 100 - 500 - 1000 - 2000));
  EXPECT_EQ(relics->artifactsOwned, 4);
}

TEST_F(ShopPurchase, ARelicOfATierTheShopDoesNotSellOrWithoutTheSeedsStays) {
  Build({"odd", "dial"});
  // One seed short of the first relic's 100. For odd the balance is then raised to 1000, so its
  // tier and not the price refuses it.
  Seeds() = 99;
  TapPurchase(*OfferOf("dial"));
  EXPECT_NE(OfferOf("dial"), nullptr);
  Seeds() = 1000;
  TapPurchase(*OfferOf("odd"));
  EXPECT_EQ(Seeds(), LargeNumber(1000)) << "tier two relics are not sold";
  EXPECT_NE(OfferOf("odd"), nullptr);
  EXPECT_EQ(relics->artifactsOwned, 0);
  EXPECT_TRUE(raised.empty());
}

TEST_F(ShopPurchase, RelicsAlreadyOwnedAtStartUpAreNeverOffered) {
  // Both ways of owning a relic, worn and in the inventory, are set up before Build, as the test
  // is about what the shop strikes out when it starts.
  relics->Equip(Clone<Artifact>("mole"), nullptr);
  inventory->Add(Clone<Artifact>("key"));
  inventory->Add(Clone<Equipment>("hoodA"));  // gear in the inventory strikes no relic
  Build();
  const std::vector<std::string> uids = OfferUids();
  // The first five offers are the gear drawn, so the relics begin at the sixth.
  EXPECT_EQ(std::vector<std::string>(uids.begin() + 5, uids.end()),
            (std::vector<std::string>{"lamp", "stone", "dial", "heart"}));
  EXPECT_EQ(shop->purchasableArtifacts.size(), 4u);
}

}  // namespace

namespace {

// A full inventory takes nothing more from the shop: the offer says so and
// nothing is paid. Gear that is worn at once still sells, as it needs no room.
TEST_F(ShopPurchase, AFullInventoryTakesNoMoreAndTheOfferSaysSoWithNothingPaid) {
  Build();
  const game::Item& filler = *database.FindItem("bootsA");
  // Filled through items directly, up to the very limit, so that one pop_back below makes room for
  // exactly one item.
  while (inventory->items.size() < game::Inventory::kMaxItems)
    inventory->items.push_back(filler.Clone());
  Ingots() = 30000;
  TapPurchase(Offer("hoodA"));
  EXPECT_EQ(Ingots(), LargeNumber(15000)) << "worn over the starting helmet";
  EXPECT_EQ(gear->currentEquipment[kHelmet]->UID, "hoodA");

  // The helmet slot now holds a real item, so this hood would have to go to the inventory. The
  // 15000 ingots left cover its price, which leaves the lack of room as the reason.
  ShopDisplay& second = Offer("hoodA");
  TapPurchase(second);
  EXPECT_EQ(Ingots(), LargeNumber(15000));
  EXPECT_EQ(inventory->items.size(), game::Inventory::kMaxItems);
  EXPECT_EQ(OfferOf("hoodA"), &second) << "the offer stays";
  EXPECT_EQ(second.slotOrDescription->text, "Inventory full");

  Seeds() = 100000;
  ShopDisplay& lamp = *OfferOf("lamp");
  TapPurchase(lamp);
  EXPECT_EQ(Seeds(), LargeNumber(100000));
  EXPECT_EQ(relics->artifactsOwned, 0);
  EXPECT_EQ(lamp.slotOrDescription->text, "Inventory full");

  inventory->items.pop_back();
  TapPurchase(lamp);
  EXPECT_EQ(Seeds(), LargeNumber(99900)) << "with room again, it sells";
}

}  // namespace
