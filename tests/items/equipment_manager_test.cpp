/*
 * Follows a worn item from the manager through its prices and levels to the hero's stats, the
 * inventory and the rows on screen. Equip and BuyUpgrade announce changes through the static event
 * hub; the hero's gear listens and turns them into stat modifiers, so many tests read the result
 * from the hero's health. Prices grow by half per level and are worked out for the currently
 * chosen amount of levels. The fixture builds these objects by hand, while the last test starts
 * the real game scene with the authored items.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameModules.h"
#include "battle/HeroGear.h"
#include "battle/PlayerStats.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "items/ArtifactStats.h"
#include "items/Equipment.h"
#include "items/EquipmentDisplay.h"
#include "items/EquipmentManager.h"
#include "items/EquipmentMultiUpgradeHandler.h"
#include "items/EquipmentUpgradeButtonHandler.h"
#include "items/Inventory.h"
#include "items/ItemContent.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "support/TestEngine.h"
#include "ui/Settings.h"

namespace {

using engine::LargeNumber;
using game::Equipment;
using game::EquipmentManager;
using game::EquipmentSlot;
using game::GameEvents;
using game::ItemTier;

// The rows and the worn items are indexed by the slot's number, so the enum values are kept as
// plain integers.
constexpr int kHelmet = static_cast<int>(EquipmentSlot::HELMET);
constexpr int kFeet = static_cast<int>(EquipmentSlot::FEET);

// Balances, an inventory, the relic stats, a hero whose stats hear the gear
// (all bases 0, so a stat reads the gear's contribution), thirteen rows with
// every widget, and the manager with nineteen milestone ids that records
// what it raises.
class EquipmentTest : public ::testing::Test {
 protected:
  EquipmentTest() {
    engine::Scene& scene = test.scene();
    scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    inventory = &scene.CreateObject("Inventory").AddComponent<game::Inventory>();
    stats = &scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
    hero = &scene.CreateObject("hero").AddComponent<game::PlayerStats>();
    engine::GameObject& rows = scene.CreateObject("rows");
    for (int slot = 0; slot < game::kEquipmentSlotCount; ++slot) AddRow(rows);
    engine::GameObject& holder = scene.CreateObject("EquipmentManager");
    // Kept inactive until the parent of the rows and the wearer are set, so the manager is
    // switched on with both in place.
    holder.SetActive(false);
    manager = &holder.AddComponent<EquipmentManager>();
    manager->equipmentDisplayParent = &rows;
    // As the battle wires it: the hero wears the gear.
    manager->wearer = &hero->gameObject().AddComponent<game::HeroGear>();
    holder.SetActive(true);
    // The authored milestones: 10, 20, ... 100, then 200 ... 1000.
    for (int k = 0; k < 19; ++k)
      manager->milestones.push_back(
          {k < 10 ? 10 * (k + 1) : 100 * (k - 8), std::string("m").append(std::to_string(k))});
    milestones_ = GameEvents::achievementCompleteEvent.Subscribe(
        [this](const std::string& id) { raised.push_back(id); });
  }
  ~EquipmentTest() override {
    // Unsubscribes first, so an id raised while the engine is taken down is no longer recorded.
    // Both steps run in the destructor's body, while the fixture's members still exist.
    milestones_.Reset();
    test.Reset();
  }

  // A live item as the database makes one: both temporary prices at the
  // authored first price.
  static std::shared_ptr<Equipment> Gear(const std::string& uid, EquipmentSlot slot,
                                         ItemTier tier = ItemTier::TIER_ONE, int cost = 100,
                                         int health = 10) {
    auto eq = std::make_shared<Equipment>();
    eq->UID = uid;
    eq->equipSlot = slot;
    eq->tier = tier;
    eq->upgradeCost = cost;
    // The first is the exact price of the next level, which grows with each purchase; the second
    // is what a purchase of the chosen amount charges, discounted and rounded down.
    eq->tempUpgradeCost = eq->currentTempUpgradeCost = cost;
    eq->permaUpgradeCost = 300;
    eq->healthModifier = health;
    // Twice the health, so a test can tell the two stats apart.
    eq->physicalDamageModifier = 2 * health;
    return eq;
  }
  // Builds one row as a child of `parent` and connects each widget by hand. The manager receives
  // only the parent object, and Row later reads the displays from its list in slot order.
  static void AddRow(engine::GameObject& parent) {
    engine::GameObject& row = parent.CreateChild("row");
    auto& display = row.AddComponent<game::EquipmentDisplay>();
    const auto text = [&row](const char* name) {
      return &row.CreateChild(name).AddComponent<engine::Text>();
    };
    display.equipmentName = text("equipmentName");
    display.equipmentLevel = text("equipmentLevel");
    display.equipmentPermaLevel = text("equipmentPermaLevel");
    display.upgradeCost = text("upgradeCost");
    display.hp = text("hp");
    display.physicalDamage = text("physicalDamage");
    display.magicDamage = text("magicDamage");
    display.physicalResist = text("physicalResist");
    display.magicResist = text("magicResist");
    display.image = &row.CreateChild("image").AddComponent<engine::Image>();
    display.unlockPanel = &row.CreateChild("unlockPanel");
    display.upgradeButton = &row.CreateChild("upgradeButton").AddComponent<engine::Button>();
    display.upgradeNote = text("upgradeNote");
    display.newItemNotification = &row.CreateChild("newItemNotification");
    display.newItemNotification->SetActive(false);
    display.upgradeSound = &row.AddComponent<engine::AudioSource>();
    display.upgradeSound->clip = "audio/upgrade.wav";
  }
  // Slot numbers and row numbers are the same here; at() throws for a slot that has no row.
  game::EquipmentDisplay& Row(int slot) { return *manager->equipmentDisplays.at(slot); }
  // Returns a reference, so a test can set the balance directly and the manager sees it at its
  // next check.
  LargeNumber& Souls() { return game::GameManager::instance->playerInfo.souls; }
  LargeNumber Health() const { return hero->health.GetValue(); }

  testing_support::TestEngine test;
  game::Inventory* inventory = nullptr;
  game::ArtifactStats* stats = nullptr;
  game::PlayerStats* hero = nullptr;
  EquipmentManager* manager = nullptr;
  std::vector<std::string> raised;

 private:
  game::Subscription milestones_;
};

TEST_F(EquipmentTest, ThePriceOfSeveralLevelsIsTheFlooredGeometricSumDividedByTheSoulDiscount) {
  struct Case {
    float soulDiscount;
    int amount;
    int price;
  };
  // The sum for n levels is 100 x (1.5^n - 1) / 0.5. Three levels cost 100 + 150 + 225 = 475, and
  // six cost 2078.125, floored to 2078. A discount of 0.5 divides by 1.5 before the floor: one
  // level costs 66.67, so 66.
  const Case cases[] = {{0, 1, 100},    {0, 3, 475},   {0, 6, 2078},
                        {0, 10, 11333}, {0.5f, 1, 66}, {0.5f, 10, 7555}};
  auto eq = Gear("helm", EquipmentSlot::HELMET);
  manager->Equip(eq);
  for (const Case& c : cases) {
    // Modifiers add up, so the previous case's discount has to go first.
    stats->equipmentUpgradeSoulCostDecrease.RemoveAllModifiers();
    stats->equipmentUpgradeSoulCostDecrease.AddModifier(c.soulDiscount);
    // Repricing happens in this call, so the discount must already be set.
    manager->ChangeUpgradeAmount(c.amount);
    EXPECT_EQ(eq->currentTempUpgradeCost, LargeNumber(c.price))
        << "discount " << c.soulDiscount << ", " << c.amount << " levels";
    EXPECT_EQ(eq->tempUpgradeCost, LargeNumber(100)) << "repricing leaves the base alone";
  }
}

TEST_F(EquipmentTest, APurchaseIsBracketedSoTheHeroGainsTheNewLevelsAtOnce) {
  auto eq = Gear("helm", EquipmentSlot::HELMET);
  manager->Equip(eq);
  ASSERT_EQ(Health(), LargeNumber(10)) << "a fresh item contributes its modifiers once";
  // The level the item has and the hero's health, at each announcement.
  std::vector<std::tuple<bool, LargeNumber, LargeNumber>> seen;
  // It subscribes after the hero's listener, and listeners run in that order, so the health it
  // reads already includes the announced change.
  auto watch = GameEvents::equipmentChanged.Subscribe([&](Equipment* added, Equipment* removed) {
    const Equipment* item = added != nullptr ? added : removed;
    seen.emplace_back(added != nullptr, item->tempLevel, Health());
  });

  manager->ChangeUpgradeAmount(10);
  // Ten levels cost 11333.0078, charged as 11333. Having exactly that much covers the edge of the
  // price check and leaves 0 souls.
  Souls() = 11333;
  ASSERT_TRUE(manager->CanBuyUpgrade(eq.get())) << "exactly the price is enough";
  manager->BuyUpgrade(Row(kHelmet));

  EXPECT_EQ(Souls(), LargeNumber(0));
  EXPECT_EQ(eq->tempLevel, LargeNumber(10));
  using Seen = std::tuple<bool, LargeNumber, LargeNumber>;
  // Health reads 0 between the two announcements because the old contribution is taken off before
  // the level changes. Announcing only the addition would leave the old 10 beside the new 10 x (10
  // + 1) = 110.
  EXPECT_EQ(seen, (std::vector<Seen>{{false, 0, 0}, {true, 10, 110}}))
      << "removed at the old level, added at the new one";
  EXPECT_EQ(hero->phyDmg.GetValue(), LargeNumber(220));
  EXPECT_EQ(hero->health.flatModifiers.size(), 1u) << "nothing of the old level is left";
  // 100 x 1.5^10 with its fraction kept. Rounding the base would add up over later purchases, so
  // only the charged price is floored, as the 5766 below shows.
  EXPECT_EQ(eq->tempUpgradeCost, LargeNumber(5766.50390625)) << "the base is not rounded";
  EXPECT_EQ(eq->currentTempUpgradeCost, LargeNumber(653518))
      << "ten more levels are priced from the new base";
  manager->ChangeUpgradeAmount(1);
  EXPECT_EQ(eq->currentTempUpgradeCost, LargeNumber(5766));
}

TEST_F(EquipmentTest, SeveralLevelsAtOnceEndWhereSinglePurchasesDoAndOnlyTheTotalIsRounded) {
  struct Case {
    int amount;
    int atOnce;  // souls one purchase of `amount` levels charges
    int singly;  // souls `amount` single purchases charge
  };
  // Five levels cost 1318.75 at once, charged as 1318, and singly 100 + 150 + 225 + 337 + 506 =
  // 1318. The sixth costs 759 alone, which makes 2077, while the sum at once is 2078.125: each
  // single purchase drops its own fraction.
  for (const Case& c : {Case{3, 475, 475}, Case{5, 1318, 1318}, Case{6, 2078, 2077}}) {
    auto bulk = Gear("helm", EquipmentSlot::HELMET);
    auto single = Gear("boots", EquipmentSlot::FEET);
    manager->Equip(bulk);
    manager->Equip(single);
    const LargeNumber start = 100000;

    Souls() = start;
    manager->ChangeUpgradeAmount(c.amount);
    manager->BuyUpgrade(Row(kHelmet));
    EXPECT_EQ(start - Souls(), LargeNumber(c.atOnce)) << c.amount;

    Souls() = start;
    manager->ChangeUpgradeAmount(1);
    for (int i = 0; i < c.amount; ++i) manager->BuyUpgrade(Row(kFeet));
    EXPECT_EQ(start - Souls(), LargeNumber(c.singly)) << c.amount;

    EXPECT_EQ(bulk->tempLevel, single->tempLevel);
    // The bases must match exactly although the charges differ, since both ways multiply the
    // unrounded base by 1.5 per level.
    EXPECT_EQ(bulk->tempUpgradeCost, single->tempUpgradeCost) << c.amount;
    EXPECT_EQ(bulk->currentTempUpgradeCost, single->currentTempUpgradeCost);
    // One entry per worn item: after five levels each gives 10 x (5 + 1) = 60. A third entry would
    // mean that an old contribution was left behind.
    EXPECT_EQ(hero->health.flatModifiers,
              (std::vector<LargeNumber>{10 * (c.amount + 1), 10 * (c.amount + 1)}));
    manager->ResetData();
  }
}

TEST_F(EquipmentTest, ThePurchaseButtonLevelsOnlyARealItemWithTheSoulsForItsPrice) {
  manager->Equip(Gear("cap", EquipmentSlot::HELMET, ItemTier::DEFAULT, 10));
  manager->Equip(Gear("boots", EquipmentSlot::FEET));
  auto& settings = test.scene().CreateObject("Settings").AddComponent<game::Settings>();
  game::EquipmentUpgradeButtonHandler button;
  // Returns the souls that were spent, so a refused press gives 0.
  const auto press = [&](int slot) {
    const LargeNumber before = Souls();
    button.AttemptUpgradeProgress(Row(slot));
    return before - Souls();
  };
  // The cap costs only 10, so 99 souls would cover it; its tier alone stops the purchase. The
  // boots cost 100 and fail for want of one soul.
  Souls() = 99;
  EXPECT_EQ(press(kHelmet), LargeNumber(0)) << "starting gear is never levelled";
  EXPECT_EQ(press(kFeet), LargeNumber(0)) << "one soul short";
  EXPECT_EQ(press(static_cast<int>(EquipmentSlot::CHEST)), LargeNumber(0)) << "a row with no item";
  EXPECT_TRUE(test.audio().plays().empty()) << "a refused purchase is silent";

  Souls() = 100;
  EXPECT_EQ(press(kFeet), LargeNumber(100));
  EXPECT_EQ(manager->currentEquipment[kFeet]->tempLevel, LargeNumber(1));
  ASSERT_EQ(test.audio().plays().size(), 1u);
  EXPECT_EQ(test.audio().plays()[0].clip, "audio/upgrade.wav");

  // The second level costs 150 and 1000 souls cover it, so the missing sound comes from the
  // setting and not from a refused purchase.
  settings.sfxEnabled = false;
  Souls() = 1000;
  press(kFeet);
  EXPECT_EQ(test.audio().plays().size(), 1u) << "sound effects switched off";
}

TEST_F(EquipmentTest, MilestonesAreRaisedAtEveryPurchaseOnceReached) {
  auto eq = Gear("helm", EquipmentSlot::HELMET, ItemTier::TIER_ONE, 0);  // levels for free
  manager->Equip(eq);
  // Set by hand, so the first purchase goes from 5 to 15 and passes level 10 without landing on
  // it.
  eq->tempLevel = 5;
  manager->ChangeUpgradeAmount(10);
  manager->BuyUpgrade(Row(kHelmet));
  EXPECT_EQ(raised, std::vector<std::string>{"m0"}) << "level 15";
  raised.clear();
  manager->BuyUpgrade(Row(kHelmet));
  // Milestones that were reached earlier are raised again, so a listener has to accept an id it
  // already knows.
  EXPECT_EQ(raised, (std::vector<std::string>{"m0", "m1"})) << "level 25";
  raised.clear();
  // Up to 999 come the ten steps from 10 to 100 and the eight from 200 to 900, so 18 ids, the last
  // being m17.
  manager->CompleteAchievement(999);
  EXPECT_EQ(raised.size(), 18u);
  EXPECT_EQ(raised.back(), "m17");
  raised.clear();
  // Level 1000 now lies past all three remaining entries, so the search has to end with the list
  // and not at a fixed count.
  manager->milestones.resize(3);  // fewer milestones are authored
  manager->CompleteAchievement(1000);
  EXPECT_EQ(raised.size(), 3u);
}

TEST_F(EquipmentTest, AReplacedRealItemGoesToTheInventoryAndStartingGearIsDiscarded) {
  auto cap = Gear("cap", EquipmentSlot::HELMET, ItemTier::DEFAULT, 100, 1);
  auto helm = Gear("helm", EquipmentSlot::HELMET, ItemTier::TIER_ONE, 100, 10);
  auto crown = Gear("crown", EquipmentSlot::HELMET, ItemTier::TIER_TWO, 100, 100);
  // Replacing the cap must also remove this copy; otherwise the inventory would not be empty
  // below.
  inventory->Add(cap);  // stray copy, as a save from before the swap may hold
  manager->Equip(cap);
  manager->Equip(helm);
  EXPECT_TRUE(inventory->items.empty()) << "starting gear that is replaced is not kept";
  EXPECT_EQ(Health(), LargeNumber(10));

  manager->ChangeUpgradeAmount(2);
  // Two levels cost 100 + 150 = 250, so the purchase uses up the balance.
  Souls() = 250;
  manager->BuyUpgrade(Row(kHelmet));
  manager->Equip(crown);
  ASSERT_EQ(inventory->items.size(), 1u);
  EXPECT_EQ(inventory->items[0], helm);
  EXPECT_EQ(helm->tempLevel, LargeNumber(2)) << "kept with its levels";
  // Its price for one more level is now 100 x 1.5^2 = 225. Taking it off drops the price for two
  // levels, which applied only while it was worn.
  EXPECT_EQ(helm->currentTempUpgradeCost, helm->tempUpgradeCost)
      << "priced for a single level while unworn";
  EXPECT_EQ(crown->currentTempUpgradeCost, LargeNumber(250))
      << "priced for the current amount from its own price";
  EXPECT_EQ(Health(), LargeNumber(100));
  EXPECT_EQ(manager->currentEquipment[kHelmet], crown);

  // Putting on the item that is already worn must not run the swap: the helm stays the only item
  // kept, and the health is not counted twice.
  manager->Equip(crown);
  EXPECT_EQ(inventory->items.size(), 1u) << "the worn item is not also kept";
  EXPECT_EQ(Health(), LargeNumber(100));

  // Taking an item off without a replacement also returns it to the inventory and removes its
  // contribution.
  manager->Unequip(kHelmet);
  EXPECT_EQ(manager->currentEquipment[kHelmet], nullptr);
  EXPECT_EQ(inventory->items.back(), crown);
  EXPECT_EQ(Health(), LargeNumber(0));
  // With the helmet slot empty, both calls go over a null entry.
  manager->ChangeUpgradeAmount(3);  // an empty slot is skipped
  manager->ResetData();
  EXPECT_EQ(manager->currentEquipment[kHelmet], nullptr);
}

TEST_F(EquipmentTest, TheReseedDropsTemporaryLevelsAndKeepsPermanentOnesAndTheAmount) {
  auto helm = Gear("helm", EquipmentSlot::HELMET, ItemTier::TIER_ONE, 100, 10);
  auto boots = Gear("boots", EquipmentSlot::FEET, ItemTier::TIER_ONE, 40, 1);
  helm->tempLevel = 3;
  helm->permaLevel = 2;
  // This is the price three levels lead to, 100 x 1.5^3, so the item is in the state that
  // purchases would have left.
  helm->tempUpgradeCost = 337.5;
  helm->currentPermaUpgradeCost = 150;
  manager->Equip(helm);
  manager->Equip(boots);
  hero->health.AddModifier(LargeNumber(7));  // cleared too: the reseed empties the five stats
  // The helm gives 10 x (3 + 2 + 1) = 60, the boots 1, and the loose modifier 7.
  EXPECT_EQ(Health(), LargeNumber(68));
  manager->ChangeUpgradeAmount(2);

  // The hero's stats are emptied and each worn item then contributes once at its new level. The
  // loose 7 is not put back, so 31 remains.
  GameEvents::performReseedEvent.Raise();
  EXPECT_EQ(Health(), LargeNumber(31)) << "10 x (0 + 2 + 1) and 1";
  EXPECT_EQ(hero->phyDmg.flatModifiers.size(), 2u);
  EXPECT_EQ(helm->tempLevel, LargeNumber(0));
  EXPECT_EQ(helm->permaLevel, LargeNumber(2));
  EXPECT_EQ(helm->tempUpgradeCost, LargeNumber(100));
  // The chosen amount of 2 survives the reseed, so the price is again 100 + 150.
  EXPECT_EQ(helm->currentTempUpgradeCost, LargeNumber(250)) << "two levels from the first price";
  EXPECT_EQ(helm->currentPermaUpgradeCost, LargeNumber(150));
  EXPECT_EQ(manager->numberOfUpgrades, LargeNumber(2));
  EXPECT_EQ(manager->currentEquipment[kHelmet], helm);
  EXPECT_TRUE(inventory->items.empty());
}

TEST_F(EquipmentTest, RelicChangesRepriceBothLevelsOnceStarted) {
  auto helm = Gear("helm", EquipmentSlot::HELMET);
  auto cheap = Gear("boots", EquipmentSlot::FEET);
  cheap->permaUpgradeCost = 1;
  manager->Equip(helm);
  manager->Equip(cheap);
  stats->equipmentUpgradeIngotCostDecrease.AddModifier(0.5f);
  stats->equipmentUpgradeSoulCostDecrease.AddModifier(0.25f);
  // The discounts are already in place, yet the price stays at 100: the manager reacts to this
  // event only after StartEquipmentManager.
  GameEvents::artifactUpgraded.Raise();
  EXPECT_EQ(helm->currentTempUpgradeCost, LargeNumber(100)) << "not listening before start-up";

  manager->StartEquipmentManager();
  EXPECT_EQ(helm->currentPermaUpgradeCost, LargeNumber(300)) << "start-up leaves it undiscounted";
  // The soul discount of 0.25 divides the price by 1.25, so 100 becomes 80.
  EXPECT_EQ(helm->currentTempUpgradeCost, LargeNumber(80));

  GameEvents::artifactUpgraded.Raise();
  // The ingot discount of 0.5 gives 300 / 1.5 = 200. The boots would come to 1 / 1.5, below the
  // floor, and stay at 1. The base price is left alone, so repeated repricing does not compound
  // the discount.
  EXPECT_EQ(helm->currentPermaUpgradeCost, LargeNumber(300) / LargeNumber(1.5f));
  EXPECT_EQ(cheap->currentPermaUpgradeCost, LargeNumber(1)) << "never below one";
  EXPECT_EQ(helm->permaUpgradeCost, LargeNumber(300));

  manager->ChangeUpgradeAmount(5);
  // Quitting sets the amount back to one level and reprices, which returns the helm from its price
  // for five levels to 80.
  manager->OnApplicationQuit();
  EXPECT_EQ(manager->numberOfUpgrades, LargeNumber(1));
  EXPECT_EQ(helm->currentTempUpgradeCost, LargeNumber(80));
}

TEST_F(EquipmentTest, AnAmountButtonMarksItselfAndSetsTheAmountForEverySlot) {
  auto helm = Gear("helm", EquipmentSlot::HELMET);
  auto boots = Gear("boots", EquipmentSlot::FEET, ItemTier::TIER_ONE, 10);
  manager->Equip(helm);
  manager->Equip(boots);
  engine::GameObject& panel = test.scene().CreateObject("equipmentButtonsPanel");
  std::vector<game::EquipmentMultiUpgradeHandler*> handlers;
  for (int amount : {1, 10, 100}) {
    const std::string label = "x" + std::to_string(amount);
    engine::GameObject& button = panel.CreateChild(label);
    button.AddComponent<engine::Image>();
    button.CreateChild("label").AddComponent<engine::Text>().text = label;
    // The handler sits on the button itself, beside the image it changes, while the label it
    // colours is a child object. The shared panel is how it reaches the other buttons.
    auto& handler = button.AddComponent<game::EquipmentMultiUpgradeHandler>();
    handler.equipmentButtonPanel = &panel;
    handler.numberOfUpgrades = amount;
    handler.defaultImage = "plain.png";
    handler.selectedImage = "chosen.png";
    handlers.push_back(&handler);
  }
  const auto sprite = [&](int i) {
    return panel.children()[i]->GetComponent<engine::Image>()->sprite;
  };
  const auto color = [&](int i) {
    const engine::Color c = panel.children()[i]->GetComponentInChildren<engine::Text>()->color;
    return std::vector<float>{c.r, c.g, c.b, c.a};
  };
  const std::vector<float> white = {1, 1, 1, 1};
  // The same coral that the rows use as #FF7F50, as fractions of 255: 127 / 255 and 80 / 255.
  const std::vector<float> coral = {1, 0.49803922f, 0.3137255f, 1};

  // Two choices in a row, so the second has to undo the marks of the first as well as set its own.
  handlers[2]->SelectNumberOfUpgrades(handlers[2]->gameObject());
  handlers[1]->SelectNumberOfUpgrades(handlers[1]->gameObject());
  EXPECT_EQ((std::vector<std::string>{sprite(0), sprite(1), sprite(2)}),
            (std::vector<std::string>{"plain.png", "chosen.png", "plain.png"}));
  EXPECT_EQ(color(1), coral);
  EXPECT_EQ(color(2), white) << "the earlier choice is unmarked";
  EXPECT_EQ(manager->numberOfUpgrades, LargeNumber(10));
  // Both worn items are repriced by one press: 11333 for the helm, and for the boots at a tenth of
  // the price 1133.3, floored to 1133.
  EXPECT_EQ(helm->currentTempUpgradeCost, LargeNumber(11333));
  EXPECT_EQ(boots->currentTempUpgradeCost, LargeNumber(1133));
}

TEST_F(EquipmentTest, RowsShowTheSlotTheLevelsTheContributionsAndTheNextPrice) {
  auto eq = Gear("helm", EquipmentSlot::HELMET, ItemTier::TIER_ONE, 100, 10);
  eq->icon = "sprites/helm.png";
  eq->magicResistModifier = -2;
  // Levels set by hand leave the price alone, which is why the row still shows 100 at level 3.
  eq->tempLevel = 3;
  eq->permaLevel = 2;
  manager->Equip(eq);
  manager->ChangeUpgradeAmount(1);
  const game::EquipmentDisplay& row = Row(kHelmet);
  EXPECT_EQ(row.equipment, eq);
  EXPECT_EQ(row.equipmentName->text, "Helmet") << "the slot's name, not the item's";
  EXPECT_EQ(row.equipmentLevel->text, "Lv.3");
  EXPECT_EQ(row.equipmentPermaLevel->text, "Lv.2");
  EXPECT_EQ(row.upgradeCost->text, "100");
  EXPECT_EQ(row.image->sprite, "sprites/helm.png");
  EXPECT_EQ(row.hp->text, "HP:<color=#FF7F50>+60</color>") << "10 x (3 + 2 + 1)";
  // Each contribution is the modifier times the two levels plus one, here 6. A gain is coral with
  // a plus sign, zero is white without one, and a loss such as -2 x 6 is red.
  EXPECT_EQ(row.physicalDamage->text, "Physical Damage:<color=#FF7F50>+120</color>");
  EXPECT_EQ(row.magicDamage->text, "Magic Damage:<color=white>0</color>");
  EXPECT_EQ(row.magicResist->text, "Magic Resist:<color=red>-12</color>");
  EXPECT_EQ(row.physicalResist->text, "Physical Resist:<color=white>0</color>");
  EXPECT_EQ(Row(kFeet).equipment, nullptr) << "an empty slot's row is left alone";

  GameEvents::performReseedEvent.Raise();
  EXPECT_EQ(row.hp->text, "HP:<color=#FF7F50>+30</color>") << "after a reseed: 10 x (0 + 2 + 1)";
  EXPECT_EQ(row.equipmentLevel->text, "Lv.0");
}

TEST_F(EquipmentTest, TheOverlayShowsWhileTheSoulsFallShortOfTheNextPurchase) {
  manager->Equip(Gear("helm", EquipmentSlot::HELMET));
  engine::GameObject& overlay = *Row(kHelmet).unlockPanel;
  Souls() = 99;
  // The overlay is updated per frame, so each change of souls or amount needs a frame before the
  // check.
  test.engine().Frame(0.02f);
  EXPECT_TRUE(overlay.activeSelf()) << "99 souls, price 100";
  Souls() = 100;
  test.engine().Frame(0.02f);
  EXPECT_FALSE(overlay.activeSelf());
  manager->ChangeUpgradeAmount(2);
  test.engine().Frame(0.02f);
  // The balance is still 100, so raising the amount alone brings the overlay back: 100 + 150 =
  // 250.
  EXPECT_TRUE(overlay.activeSelf()) << "two levels cost 250";
}

TEST_F(EquipmentTest, StartingGearShowsNoPriceAndADisabledButtonThatSaysWhy) {
  manager->Equip(Gear("cap", EquipmentSlot::HELMET, ItemTier::DEFAULT));
  manager->Equip(Gear("boots", EquipmentSlot::FEET));
  // Without souls both rows are out of reach, so the two reasons can be told apart: the starting
  // gear gets a disabled button with a note, and the bought item keeps its button and gets the
  // overlay.
  Souls() = 0;
  test.engine().Frame(0.02f);
  const game::EquipmentDisplay& starting = Row(kHelmet);
  EXPECT_FALSE(starting.upgradeButton->interactable);
  EXPECT_EQ(starting.upgradeNote->text, "Starting gear");
  EXPECT_EQ(starting.upgradeCost->text, "") << "no price for what cannot be bought";
  EXPECT_FALSE(starting.unlockPanel->activeSelf()) << "the disabled look, not the overlay";
  const game::EquipmentDisplay& bought = Row(kFeet);
  EXPECT_TRUE(bought.upgradeButton->interactable);
  EXPECT_EQ(bought.upgradeNote->text, "");
  EXPECT_EQ(bought.upgradeCost->text, "100");
  EXPECT_TRUE(bought.unlockPanel->activeSelf()) << "too few souls";

  // The row belongs to the slot and not to the item, so the same reference now shows the crown,
  // and the note and the disabled state must be cleared.
  manager->Equip(Gear("crown", EquipmentSlot::HELMET));
  test.engine().Frame(0.02f);
  EXPECT_TRUE(starting.upgradeButton->interactable) << "shop gear replaced it";
  EXPECT_EQ(starting.upgradeNote->text, "");
}

// The rows keep the texts they made last; each must follow its amount and
// the notation, however the two change.
TEST_F(EquipmentTest, AChangeOfNotationOrLevelRewritesTheTextsThatShowIt) {
  manager->Equip(Gear("helm", EquipmentSlot::HELMET, ItemTier::TIER_ONE, 12340, 12340));
  manager->ChangeUpgradeAmount(1);
  const game::EquipmentDisplay& row = Row(kHelmet);
  EXPECT_EQ(row.upgradeCost->text, "12.34a");
  EXPECT_EQ(row.hp->text, "HP:<color=#FF7F50>+12.34a</color>");
  // Setting the style changes no field by itself; the rows rewrite their texts when the event is
  // raised. The amounts are the same as before, so a text kept by amount alone would stay in
  // letters.
  game::Notations::SetStyle(game::NotationStyle::Engineering);
  GameEvents::notationChanged.Raise();
  EXPECT_EQ(row.upgradeCost->text, "12.34e3");
  EXPECT_EQ(row.hp->text, "HP:<color=#FF7F50>+12.34e3</color>");
  EXPECT_EQ(row.equipmentLevel->text, "Lv.0");

  // More than the price of 12340, so the purchase goes through and changes the level, the
  // contribution and the next price together.
  Souls() = 1e6;
  manager->BuyUpgrade(Row(kHelmet));
  EXPECT_EQ(row.equipmentLevel->text, "Lv.1");
  EXPECT_EQ(row.hp->text, "HP:<color=#FF7F50>+24.68e3</color>") << "12340 x (1 + 0 + 1)";
  EXPECT_EQ(row.upgradeCost->text, "18.51e3") << "12340 x 1.5";
}

TEST_F(EquipmentTest, ANewItemMarksAndRevealsTheRowOfItsSlotOnly) {
  auto helm = Gear("helm", EquipmentSlot::HELMET);
  manager->Equip(helm);
  manager->Equip(Gear("boots", EquipmentSlot::FEET));
  // Hidden beforehand, so a row that is visible later was revealed by the event.
  for (int slot : {kHelmet, kFeet}) Row(slot).gameObject().SetActive(false);

  // The temporary item lives until the end of this statement, so its pointer is valid during the
  // raise only; listeners must not keep it.
  GameEvents::newEquipmentAcquired.Raise(Gear("crown", EquipmentSlot::HELMET).get());
  EXPECT_TRUE(Row(kHelmet).gameObject().activeSelf());
  EXPECT_TRUE(Row(kHelmet).newItemNotification->activeSelf());
  EXPECT_FALSE(Row(kFeet).gameObject().activeSelf());
  EXPECT_FALSE(Row(kFeet).newItemNotification->activeSelf());
  Row(kHelmet).DeactivateNotification();
  EXPECT_FALSE(Row(kHelmet).newItemNotification->activeSelf());

  GameEvents::loadEquipmentEvent.Raise(Gear("shoes", EquipmentSlot::FEET).get());
  EXPECT_TRUE(Row(kFeet).gameObject().activeSelf()) << "a restored item reveals its row too";
  EXPECT_FALSE(Row(kFeet).newItemNotification->activeSelf()) << "but is not news";
}

TEST_F(EquipmentTest, HiddenRowsKeepTheirPermanentPriceWhenRelicsChange) {
  auto helm = Gear("helm", EquipmentSlot::HELMET);
  auto boots = Gear("boots", EquipmentSlot::FEET);
  manager->Equip(helm);
  manager->Equip(boots);
  manager->StartEquipmentManager();
  // With its row hidden, an item's permanent price is left out when relics change: the helm goes
  // to 300 / 1.5 = 200, and the boots keep 300.
  Row(kFeet).gameObject().SetActive(false);
  stats->equipmentUpgradeIngotCostDecrease.AddModifier(0.5f);
  GameEvents::artifactUpgraded.Raise();
  EXPECT_EQ(helm->currentPermaUpgradeCost, LargeNumber(200));
  EXPECT_EQ(boots->currentPermaUpgradeCost, LargeNumber(300));
}

TEST_F(EquipmentTest, UsingAnItemFromTheInventoryPutsItOnAndSwapsTheOldOneIn) {
  auto helm = Gear("helm", EquipmentSlot::HELMET);
  auto crown = Gear("crown", EquipmentSlot::HELMET, ItemTier::TIER_TWO);
  manager->Equip(helm);
  inventory->Add(crown);
  // The crown leaves the inventory as the helm enters it, so the count stays at one.
  crown->Use();
  EXPECT_EQ(manager->currentEquipment[kHelmet], crown);
  ASSERT_EQ(inventory->items.size(), 1u);
  EXPECT_EQ(inventory->items[0], helm);

  // With the manager gone, Use must leave the inventory as it is; removing the item first would
  // lose it, as no one could put it on.
  test.engine().DestroyImmediate(manager->gameObject());
  helm->Use();
  EXPECT_EQ(inventory->items.size(), 1u) << "with no one to wear it, the item stays owned";
}

// The game scene as the application builds it, with the authored items.
TEST(EquipmentGameScene, TheSceneStartsInTheStartingGearAndTheStateReportsEverySlot) {
  app::GameModules modules;
  const game::ItemContent items = game::ItemContent::Load(app::GameModules::DefaultContentFolder());
  testing_support::TestEngine test;
  // Marks the tutorial as done before the launch, so the scene starts as it does for a player who
  // has finished it.
  testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
  modules.Launch(test.engine());
  test.engine().LoadScene(2);
  test.engine().Frame(0.02f);

  const nlohmann::json slots = modules.State(test.engine())["equipment"];
  ASSERT_EQ(slots.size(), static_cast<std::size_t>(game::kEquipmentSlotCount));
  LargeNumber health;
  for (int i = 0; i < game::kEquipmentSlotCount; ++i) {
    // The database returns a general item, so the cast gives null for an unknown id or for an item
    // that is not equipment; the assertion stops the test before it is read.
    const auto* definition =
        dynamic_cast<const Equipment*>(items.database.FindItem(items.defaultEquipment[i]));
    ASSERT_NE(definition, nullptr);
    health += definition->healthModifier;
    EXPECT_EQ(slots[i]["uid"], definition->UID) << i;
    // Starting gear has tier 0 and no levels. Levels and prices are reported as text, since a
    // LargeNumber can exceed what a JSON number read as a double can hold.
    EXPECT_EQ(slots[i]["tier"], 0);
    EXPECT_EQ(slots[i]["tempLevel"], "0");
    EXPECT_EQ(slots[i]["currentTempUpgradeCost"], LargeNumber(definition->upgradeCost).ToString());
    EXPECT_EQ(slots[i]["currentPermaUpgradeCost"], definition->permaUpgradeCost.ToString());
    // Purchases change the worn object, so it must not share its address with the definition,
    // whose prices serve as the starting point.
    EXPECT_NE(EquipmentManager::Instance()->currentEquipment[i].get(), definition)
        << "a live copy is worn, not the definition";
  }
  const game::PlayerStats* hero = game::PlayerStats::instance;
  ASSERT_NE(hero, nullptr);
  // At level 0 each item contributes its modifier once, so the sum over the definitions is the
  // gear's whole share.
  EXPECT_EQ(hero->health.GetValue(), LargeNumber(hero->health.baseValue) + health);
  EXPECT_EQ(hero->currentHealth, hero->health.GetValue()) << "the hero starts with its gear on";

  // An empty slot is reported as null in its own place, so the other slots keep their positions in
  // the list.
  EquipmentManager::Instance()->Unequip(0);
  EXPECT_TRUE(modules.State(test.engine())["equipment"][0].is_null());
  test.Reset();
}

}  // namespace
