/*
 * Exercises the window that lists inventory items to swap into a tapped row, and the window that
 * shows a worn item and sells it permanent levels. A fixture builds the rows, managers, hero and
 * both windows. Most tests then tap the rows' buttons and read the outcome from window texts, the
 * inventory, the worn items and the hero's stats. Items are held by shared pointer, so a test can
 * compare identities and change an item after handing it over. Price and milestone rules are
 * driven by direct calls, and the last test runs against the scene the application itself loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameModules.h"
#include "battle/PlayerStats.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactStats.h"
#include "items/EquipmentItemPopupWindow.h"
#include "items/EquipmentManager.h"
#include "items/EquipmentPanel.h"
#include "items/EquippedItemPopupWindow.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "items/ItemWindows.h"
#include "items/RelicPanel.h"
#include "support/TestEngine.h"
#include "ui/PopupWindow.h"
#include "ui/UiFactory.h"

namespace {

using engine::GameObject;
using engine::LargeNumber;
using game::Artifact;
using game::Equipment;
using game::EquipmentSlot;
using game::ItemTier;

// The slot's number serves both as the suffix of its row's name and as the index into the
// manager's worn gear and displays.
constexpr int kHelmet = static_cast<int>(EquipmentSlot::HELMET);

// Base and current prices start equal, 50 for temporary and 100 for permanent levels, so the first
// permanent upgrade costs exactly 100 whatever the tier or discount. The UID doubles as name and
// icon stem, which lets a test recognise an item by any of the three.
std::shared_ptr<Equipment> Gear(const std::string& uid, EquipmentSlot slot,
                                ItemTier tier = ItemTier::TIER_ONE, int health = 10) {
  auto eq = std::make_shared<Equipment>();
  eq->UID = uid;
  eq->name = uid;
  eq->icon = uid + ".png";
  eq->equipSlot = slot;
  eq->tier = tier;
  eq->upgradeCost = 50;
  eq->tempUpgradeCost = eq->currentTempUpgradeCost = 50;
  eq->permaUpgradeCost = eq->currentPermaUpgradeCost = 100;
  eq->healthModifier = health;
  return eq;
}

// Soul gain is the one stat given here, so the souls statistic alone tells which relics are worn.
std::shared_ptr<Artifact> Relic(const std::string& uid, float soulGain) {
  auto relic = std::make_shared<Artifact>();
  relic->UID = uid;
  relic->name = uid;
  relic->description = uid + " brings more souls";
  relic->tier = ItemTier::TIER_ONE;
  relic->soulGain = soulGain;
  return relic;
}

// Within rounding: 100 x 1.1 is not 110 to the last bit, and is kept unrounded.
bool Near(const LargeNumber& value, double expected) {
  // Both bounds are needed: a value far below the expected one also passes the first comparison.
  const LargeNumber off = value - LargeNumber(expected);
  return off < LargeNumber(1e-9) && off > LargeNumber(-1e-9);
}

// The equipment and relic rows, the managers and the hero, with both item
// windows built and wired to the rows as the game builds them. The hero's
// stats start from 0, so a stat reads the worn gear's contribution.
class ItemWindowsTest : public ::testing::Test {
 protected:
  // Order matters here: the inventory, stats and hero are created first, then the rows, then the
  // windows, whose buttons are added to rows that already exist. The managers come to life after
  // their row parents are assigned.
  ItemWindowsTest() {
    engine::Scene& scene = test.scene();
    gameManager = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    inventory = &scene.CreateObject("Inventory").AddComponent<game::Inventory>();
    stats = &scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
    hero = &scene.CreateObject("hero").AddComponent<game::PlayerStats>();
    GameObject& canvas = game::ui::Canvas(scene, "interface");
    GameObject& gearPanel = game::ui::Fill(canvas, "equipmentPanel");
    GameObject& relicPanel = game::ui::Fill(canvas, "artifactPanel");

    // The fixture keeps ownership of the template, while the windows are built from a reference to
    // it.
    slotTemplate = game::BuildItemSlotTemplate();
    // The authored permanent milestones: 10, 20, ... 100, then 200 ... 1000.
    std::vector<game::Milestone> milestones;
    // The step changes at k = 10: k = 9 gives level 100 and k = 10 gives 100 x 2 = 200, so the ids
    // perma0 to perma18 run in rising level order.
    for (int k = 0; k < 19; ++k)
      milestones.push_back(
          {k < 10 ? 10 * (k + 1) : 100 * (k - 8), std::string("perma").append(std::to_string(k))});
    // The result holds references to the two windows, so the pointers taken from it stay good
    // after this local is gone.
    const game::ItemWindows windows = game::BuildItemWindows(scene, *slotTemplate, milestones);
    comparison = &windows.comparison;
    equipped = &windows.equipped;
    // Same order as the five texts in StatTexts: health, physical damage and resistance, magic
    // damage and resistance. Swapping two entries would measure a change against the wrong total.
    comparison->playerStats = {&hero->health, &hero->phyDmg, &hero->phyRes, &hero->magDmg,
                               &hero->magRes};

    game::BuildRelicRows(relicPanel, {});
    game::AddRelicCompareButtons(relicPanel, *comparison);
    GameObject& relicHolder = scene.CreateObject("ArtifactManager");
    // The holder is inactive while the component is added, so the manager does not wake up before
    // its display parent is set. The gear manager below is handled the same way.
    relicHolder.SetActive(false);
    relics = &relicHolder.AddComponent<game::ArtifactManager>();
    relics->artifactDisplayParent = &relicPanel;
    relicHolder.SetActive(true);

    GameObject& gearHolder = scene.CreateObject("EquipmentManager");
    gearHolder.SetActive(false);
    gear = &gearHolder.AddComponent<game::EquipmentManager>();
    gear->equipmentDisplayParent = &game::BuildEquipmentRows(gearPanel);
    game::AddItemWindowButtons(*gear->equipmentDisplayParent, *comparison, *equipped);
    gearHolder.SetActive(true);
    // One health per starting piece makes the hero's health count the slots still in starting
    // gear. The DEFAULT tier marks these pieces as starting gear, which the swap and upgrade tests
    // rely on.
    for (int slot = 0; slot < game::kEquipmentSlotCount; ++slot)
      gear->Equip(Gear("start" + std::to_string(slot), static_cast<EquipmentSlot>(slot),
                       ItemTier::DEFAULT, 1));
    gear->StartEquipmentManager();
    milestones_ = game::GameEvents::achievementCompleteEvent.Subscribe(
        [this](const std::string& id) { raised.push_back(id); });
    // One frame lets the new objects settle before a test taps anything.
    test.engine().Frame(0.02f);
  }
  // The handler captures this fixture and writes to its list, so the subscription is dropped
  // before the engine is reset.
  ~ItemWindowsTest() override {
    milestones_.Reset();
    test.Reset();
  }

  // The frame after the tap gives the scene a chance to update before the test reads it.
  void Tap(GameObject& object) {
    test.engine().Tap(object);
    test.engine().Frame(0.02f);
  }
  // Searches inactive objects too, since a row may sit under a hidden panel. The row must exist,
  // because the result is dereferenced at once.
  GameObject& EquipmentRow(int slot) {
    return *test.engine().FindIncludingInactive("equipmentRow" + std::to_string(slot));
  }
  GameObject& RelicRow(int row) {
    return *test.engine().FindIncludingInactive("artifactRow" + std::to_string(row));
  }
  // Reads the UIDs in the window's own order, so a comparison checks the order as well as the
  // content.
  std::vector<std::string> Listed() const {
    std::vector<std::string> uids;
    for (const game::ItemSlot* slot : comparison->ListedSlots()) uids.push_back(slot->item->UID);
    return uids;
  }
  // Slots are numbered from 0 within the current list, so an index is only meaningful until the
  // list is rebuilt.
  GameObject& Slot(int i) {
    return *comparison->equipmentParent->FindChild("itemSlot" + std::to_string(i));
  }
  // Looks at the window's own active flag, not at whether its parents are shown.
  bool Open(const engine::Component& window) const { return window.gameObject().activeSelf(); }
  std::vector<std::string> StatTexts() const {
    return {comparison->hpText->text, comparison->phyDmgText->text, comparison->phyResText->text,
            comparison->magDmgText->text, comparison->magResText->text};
  }
  // Compares pointers, not UIDs, and adds the inventory's and the worn relics' counts. A relic
  // lost in a swap gives 0 and one duplicated gives 2.
  int Count(const std::shared_ptr<Artifact>& relic) const {
    return static_cast<int>(
        std::count(inventory->items.begin(), inventory->items.end(), relic) +
        std::count(relics->currentArtifacts.begin(), relics->currentArtifacts.end(), relic));
  }

  testing_support::TestEngine test;
  // Owned here and not by the scene, unlike the components the raw pointers below refer to.
  std::unique_ptr<GameObject> slotTemplate;
  game::GameManager* gameManager = nullptr;
  game::Inventory* inventory = nullptr;
  game::ArtifactStats* stats = nullptr;
  game::PlayerStats* hero = nullptr;
  game::ArtifactManager* relics = nullptr;
  game::EquipmentManager* gear = nullptr;
  game::EquipmentItemPopupWindow* comparison = nullptr;
  game::EquippedItemPopupWindow* equipped = nullptr;
  // Ids of completed milestones in the order they were raised, repeats included.
  std::vector<std::string> raised;

 private:
  game::Subscription milestones_;
};

// Boots and a relic are placed between the two hoods, so the filter has to skip a wrong slot and a
// wrong kind of item without disturbing the order.
TEST_F(ItemWindowsTest, ARowsSwapButtonListsTheInventorysGearForThatSlotOnly) {
  inventory->Add(Gear("hoodA", EquipmentSlot::HELMET));
  inventory->Add(Gear("boots", EquipmentSlot::FEET));
  inventory->Add(Relic("lamp", 0.1f));
  inventory->Add(Gear("hoodB", EquipmentSlot::HELMET));
  Tap(*EquipmentRow(kHelmet).FindChild("compareButton"));
  EXPECT_TRUE(Open(*comparison));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"hoodA", "hoodB"})) << "in inventory order";
  EXPECT_EQ(Slot(1).GetComponent<game::ItemSlot>()->image->sprite, "hoodB.png");
  EXPECT_FALSE(comparison->emptyHint->activeSelf());
  EXPECT_FALSE(comparison->equipButton->gameObject().activeSelf()) << "nothing chosen yet";

  Tap(*comparison->gameObject().FindInTree("closeButton"));
  EXPECT_FALSE(Open(*comparison));
  // The starting cloak is being worn and is not in the inventory, so it is not offered as a
  // replacement for itself.
  Tap(*EquipmentRow(static_cast<int>(EquipmentSlot::CLOAK)).FindChild("compareButton"));
  EXPECT_TRUE(Listed().empty()) << "the list of the last opening is gone, and no cloak is owned";
  EXPECT_TRUE(comparison->emptyHint->activeSelf());
}

TEST_F(ItemWindowsTest, TheLastItemTappedIsTheOneEquippedAndTheReplacedRealItemIsKept) {
  auto worn = Gear("worn", EquipmentSlot::HELMET);
  // This replaces the starting helmet, which does not turn up in the inventory list checked below:
  // starting gear is discarded when replaced, while a real item is returned.
  gear->Equip(worn);
  auto first = Gear("first", EquipmentSlot::HELMET);
  auto second = Gear("second", EquipmentSlot::HELMET);
  inventory->Add(first);
  inventory->Add(second);
  Tap(*EquipmentRow(kHelmet).FindChild("compareButton"));
  Tap(Slot(0));
  EXPECT_TRUE(comparison->equipButton->gameObject().activeSelf());
  EXPECT_EQ(comparison->equipmentName->text, "first");
  // Choosing again must replace the first choice. If the equip button kept its earlier action, the
  // tap further down could put both items on in turn.
  Tap(Slot(1));
  auto* a = Slot(0).GetComponent<game::ItemSlot>();
  auto* b = Slot(1).GetComponent<game::ItemSlot>();
  EXPECT_FALSE(a->selected->enabled()) << "the highlight moves to the last tapped";
  EXPECT_TRUE(b->selected->enabled());
  EXPECT_EQ(comparison->equipmentName->text, "second");
  EXPECT_EQ(comparison->equipmentSlot->text, "Helmet");

  Tap(comparison->equipButton->gameObject());
  EXPECT_EQ(gear->currentEquipment[kHelmet], second);
  // The chosen item leaves the inventory and the replaced one joins at the end, so the order is
  // first and then worn.
  EXPECT_EQ(inventory->items, (std::vector<std::shared_ptr<game::Item>>{first, worn}));
  EXPECT_EQ(hero->health.GetValue(), LargeNumber(12 + 10))
      << "twelve pieces of starting gear and the new item";
  EXPECT_FALSE(Open(*comparison));
  EXPECT_TRUE(Listed().empty());
  // With no listener left on the button, the next opening cannot repeat this exchange.
  EXPECT_EQ(comparison->equipButton->listenerCount(), 0u);
  EXPECT_EQ(comparison->equipmentName->text, "");
}

// A contribution is the modifier times one plus both levels: 10 x (1 + 1 + 2) = 40 health for the
// worn helmet and 25 x (1 + 0 + 1) = 50 for the other, hence +10. Damage falls from 6 x 4 = 24 to
// 0, and magic resistance rises from 0 to 3 x 2 = 6.
TEST_F(ItemWindowsTest, TheStatChangesCompareContributionsAtTheirLevelsInColour) {
  auto worn = Gear("worn", EquipmentSlot::HELMET, ItemTier::TIER_ONE, 10);
  worn->physicalDamageModifier = 6;
  worn->tempLevel = 1;
  worn->permaLevel = 2;  // contributes 40 health, 24 physical damage
  gear->Equip(worn);
  // A copy with the same modifiers and levels but its own identity, so it can lie in the inventory
  // while the original is worn.
  auto twin = std::make_shared<Equipment>(*worn);
  auto other = Gear("other", EquipmentSlot::HELMET, ItemTier::TIER_TWO, 25);
  other->magicResistModifier = 3;
  other->permaLevel = 1;  // 50 health, 6 magic resistance, no damage
  inventory->Add(twin);
  inventory->Add(other);
  Tap(*EquipmentRow(kHelmet).FindChild("compareButton"));
  Tap(Slot(0));
  EXPECT_EQ(StatTexts(), (std::vector<std::string>{
                             "HP:<color=white>0</color>", "Phy Dmg:<color=white>0</color>",
                             "Phy Res:<color=white>0</color>", "Mag Dmg:<color=white>0</color>",
                             "Mag Res:<color=white>0</color>"}))
      << "an equal item changes nothing";
  Tap(Slot(1));
  EXPECT_EQ(StatTexts(), (std::vector<std::string>{
                             "HP:<color=green>+10</color>", "Phy Dmg:<color=red>-24</color>",
                             "Phy Res:<color=white>0</color>", "Mag Dmg:<color=white>0</color>",
                             "Mag Res:<color=green>+6</color>"}))
      << "both items at their temporary and permanent levels";
}

// The arguments are the new and the old contribution. The change is measured on the hero's total,
// and adding 5 to 1e20 is lost to rounding, so the result is 0 and takes the white, unsigned form.
// With no stat to measure against, the plain difference 105 - 100 = 5 is returned.
TEST(ItemComparison, AChangeTooSmallToMoveTheHerosTotalReadsZero) {
  game::Stat health;
  health.AddModifier(LargeNumber::Parse("1e20").value());
  const LargeNumber change = game::EquipmentItemPopupWindow::GetFinalStatChange(105, 100, &health);
  EXPECT_EQ(change, LargeNumber(0));
  EXPECT_EQ(game::EquipmentItemPopupWindow::GetColorString(change), "<color=white>0</color>");
  EXPECT_EQ(game::EquipmentItemPopupWindow::GetFinalStatChange(105, 100, nullptr), LargeNumber(5));
}

// Follows three relics through three exchanges. The worn list goes from lamp, to lamp and mole, to
// mole and heart, while the inventory keeps the hood and whichever relics are not worn.
TEST_F(ItemWindowsTest, RelicSwapsThroughTheRowsKeepEveryRelicExactlyOnce) {
  auto lamp = Relic("lamp", 0.1f);
  auto heart = Relic("heart", 0.25f);
  auto mole = Relic("mole", 0.05f);
  inventory->Add(lamp);
  inventory->Add(Gear("hood", EquipmentSlot::HELMET));
  inventory->Add(heart);
  inventory->Add(mole);

  Tap(*RelicRow(0).FindChild("compareButton"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"lamp", "heart", "mole"}))
      << "every relic, no gear";
  Tap(Slot(0));
  EXPECT_EQ(comparison->equipmentName->text, "lamp") << "the relic is named, not only pictured";
  EXPECT_EQ(comparison->description->text, "lamp brings more souls");
  Tap(comparison->equipButton->gameObject());
  EXPECT_EQ(relics->currentArtifacts, (std::vector<std::shared_ptr<Artifact>>{lamp}))
      << "an empty row takes the relic with none in exchange";
  EXPECT_FALSE(Open(*comparison));

  Tap(*RelicRow(1).FindChild("compareButton"));
  // The lamp is already worn, so the list is now heart, mole and index 1 is the mole.
  Tap(Slot(1));  // mole
  Tap(comparison->equipButton->gameObject());
  // Row 0 shows the lamp, so this exchange removes the lamp and not the mole, although the mole
  // was equipped last.
  Tap(*RelicRow(0).FindChild("compareButton"));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"heart"}));
  Tap(Slot(0));
  Tap(comparison->equipButton->gameObject());
  EXPECT_EQ(relics->currentArtifacts, (std::vector<std::shared_ptr<Artifact>>{mole, heart}))
      << "the row's relic went out, the new one joined at the end";
  // Looks in both places at once, so a relic left in the inventory while worn would be caught too.
  for (const auto& relic : {lamp, heart, mole}) EXPECT_EQ(Count(relic), 1) << relic->UID;
  EXPECT_NE(std::find(inventory->items.begin(), inventory->items.end(), lamp),
            inventory->items.end());
  // Mole and heart give 0.05 + 0.25 = 0.3. With the lamp still counted it would be 0.4.
  EXPECT_FLOAT_EQ(stats->soulIncrease.GetFloatValue(), 0.3f) << "the lamp's share left the stats";
}

// At temporary level 4 the blade gives 7 x (1 + 4) = 35 physical damage. One permanent level adds
// another 7, for 42.
TEST_F(ItemWindowsTest, TheDetailsButtonShowsTheWornItemsContributionsAndPrice) {
  auto blade = Gear("blade", EquipmentSlot::RIGHT_HAND, ItemTier::TIER_ONE, 0);
  blade->physicalDamageModifier = 7;
  blade->tempLevel = 4;
  gear->Equip(blade);
  Tap(*EquipmentRow(1).FindChild("detailsButton"));
  EXPECT_TRUE(Open(*equipped));
  EXPECT_EQ(equipped->weaponName->text, "blade");
  EXPECT_EQ(equipped->equipmentImage->sprite, "blade.png");
  EXPECT_EQ(equipped->phyDmgText->text, "<color=#228B22>Phy Dmg:</color> 35");
  EXPECT_EQ(equipped->hpText->text, "<color=#228B22>HP:</color> 0");
  // Changed on the worn item directly, so the button is tapped again to make the window read it
  // afresh: 2.5e20 x 5 = 1.25e21.
  blade->magicResistModifier = 2.5e20;
  Tap(*EquipmentRow(1).FindChild("detailsButton"));
  EXPECT_EQ(equipped->magResText->text, "<color=#228B22>Mag Res:</color> 1.25g")
      << "written as every amount is";
  // This is the permanent price of 100, not the temporary one of 50 that Gear also sets.
  EXPECT_EQ(equipped->upgradeCost->text,
            "<color=white>Cost:</color>\n" + game::Notations::Notation(100));

  gameManager->playerInfo.ingots = 100;
  Tap(*equipped->gameObject().FindInTree("permaUpgradeButton"));
  EXPECT_EQ(gameManager->playerInfo.ingots, LargeNumber(0)) << "exactly the price is enough";
  EXPECT_EQ(blade->permaLevel, LargeNumber(1));
  EXPECT_EQ(equipped->phyDmgText->text, "<color=#228B22>Phy Dmg:</color> 42");
  // The starting pieces carry no physical damage, so the blade accounts for the whole total.
  EXPECT_EQ(hero->phyDmg.GetValue(), LargeNumber(42)) << "the hero's stats follow";
  const game::EquipmentDisplay& row = *EquipmentRow(1).GetComponent<game::EquipmentDisplay>();
  EXPECT_EQ(row.equipmentPermaLevel->text, "Lv.1") << "the row is rewritten";

  // The balance is 0 at this point, so the refusal must leave the level at 1.
  Tap(*equipped->gameObject().FindInTree("permaUpgradeButton"));
  EXPECT_EQ(blade->permaLevel, LargeNumber(1)) << "too few ingots buy nothing";
}

// The base price grows by 1.1, or by 1.2 once the new level is 100 or more. The price charged next
// is the base plus the tier's number, divided by one plus the discount: (110 + 1) / 1.5 = 74 for
// tier one at a half discount, and 110 + 3 = 113 for tier three.
TEST_F(ItemWindowsTest, ThePermanentPriceGrowsByATenthThenAFifthAndChargesTheTierOverTheDiscount) {
  struct Case {
    const char* what;
    ItemTier tier;
    int levelBefore;
    float ingotDiscount;
    double base;     // after the upgrade
    double charged;  // for the next one
  };
  const Case cases[] = {
      {"tier one, no discount", ItemTier::TIER_ONE, 0, 0, 110, 111},
      {"a half ingot discount", ItemTier::TIER_ONE, 0, 0.5f, 110, 74},
      {"tier three", ItemTier::TIER_THREE, 0, 0, 110, 113},
      {"99 to 100 grows by a fifth", ItemTier::TIER_ONE, 99, 0, 120, 121},
      {"and so does every later one", ItemTier::TIER_ONE, 150, 0, 120, 121},
      {"98 to 99 still by a tenth", ItemTier::TIER_ONE, 98, 0, 110, 111},
  };
  for (const Case& c : cases) {
    // A fresh item per case starts again from the price of 100, so no growth carries over from the
    // case before.
    auto hood = Gear("hood", EquipmentSlot::HELMET, c.tier);
    hood->permaLevel = c.levelBefore;
    gear->Equip(hood);
    // Modifiers add up, so the last case's discount is cleared before this one's is added.
    stats->equipmentUpgradeIngotCostDecrease.RemoveAllModifiers();
    stats->equipmentUpgradeIngotCostDecrease.AddModifier(c.ingotDiscount);
    // Tells the window which item it is showing. The upgrade call below takes no argument and
    // works on that item.
    equipped->DisplayEquipmentStats(*gear->equipmentDisplays[kHelmet]);
    gameManager->playerInfo.ingots = 1000;
    equipped->AttemptPermanentUpgradeProgress();
    // The charge is 100 in each case, even with a discount set, because the current price was
    // fixed beforehand and the discount enters when the next one is worked out.
    EXPECT_EQ(gameManager->playerInfo.ingots, LargeNumber(900)) << c.what;
    EXPECT_EQ(hood->permaLevel, LargeNumber(c.levelBefore + 1)) << c.what;
    EXPECT_TRUE(Near(hood->permaUpgradeCost, c.base))
        << c.what << ": " << hood->permaUpgradeCost.ToString();
    EXPECT_TRUE(Near(hood->currentPermaUpgradeCost, c.charged))
        << c.what << ": " << hood->currentPermaUpgradeCost.ToString();
  }
}

// With 1000 ingots against a price of 100, money cannot be the reason for the refusal. The DEFAULT
// tier is what sets this helmet apart from the upgradable ones.
TEST_F(ItemWindowsTest, StartingGearTakesNoPermanentLevels) {
  gameManager->playerInfo.ingots = 1000;
  Tap(*EquipmentRow(kHelmet).FindChild("detailsButton"));
  Tap(*equipped->gameObject().FindInTree("permaUpgradeButton"));
  EXPECT_EQ(gameManager->playerInfo.ingots, LargeNumber(1000));
  EXPECT_EQ(gear->currentEquipment[kHelmet]->permaLevel, LargeNumber(0));
}

// The first upgrade reaches level 10 and raises perma0. The second reaches 11 and raises it again,
// because milestones at or below the level are not remembered as done, so a listener must cope
// with repeats.
TEST_F(ItemWindowsTest, PermanentMilestonesAreRaisedAtEveryUpgradeOnceReached) {
  auto hood = Gear("hood", EquipmentSlot::HELMET);
  hood->permaLevel = 9;
  gear->Equip(hood);
  equipped->DisplayEquipmentStats(*gear->equipmentDisplays[kHelmet]);
  gameManager->playerInfo.ingots = 10000;
  equipped->AttemptPermanentUpgradeProgress();
  EXPECT_EQ(raised, (std::vector<std::string>{"perma0"}));
  equipped->AttemptPermanentUpgradeProgress();
  EXPECT_EQ(raised, (std::vector<std::string>{"perma0", "perma0"}));
  raised.clear();
  // Asked directly with a level between two milestones: ten from 10 to 100, plus 200, while 300 is
  // still out of reach.
  equipped->CompleteAchievement(250);
  EXPECT_EQ(raised.size(), 11u) << "10 .. 100 and 200";
}

// The game scene as the application builds it.
TEST(ItemWindowsGameScene, EveryRowCarriesItsWindowControlsAndTheStateListsOpenWindows) {
  app::GameModules modules;
  testing_support::TestEngine test;
  // Written before the launch, so the modules find the tutorial already finished when they start.
  testing_support::WriteFinishedTutorialKeys(test.engine().preferences());
  modules.Launch(test.engine());
  test.engine().LoadScene(2);
  test.engine().Frame(0.02f);
  engine::GameObject* rows = test.engine().FindIncludingInactive("equipmentRows");
  // A fatal check, since the loop below dereferences the rows.
  ASSERT_NE(rows, nullptr);
  for (int slot = 0; slot < game::kEquipmentSlotCount; ++slot) {
    GameObject* row = rows->FindChild("equipmentRow" + std::to_string(slot));
    EXPECT_NE(row->FindChild("compareButton"), nullptr) << slot;
    EXPECT_NE(row->FindChild("detailsButton"), nullptr) << slot;
  }
  for (int i = 0; i < game::ArtifactManager::kRows; ++i)
    EXPECT_NE(test.engine()
                  .FindIncludingInactive("artifactRow" + std::to_string(i))
                  ->FindChild("compareButton"),
              nullptr);
  EXPECT_EQ(modules.State(test.engine())["popups"], nlohmann::json::array());

  // The inventory gets a clone, so the entry in the database remains a separate object.
  game::Inventory::Instance()->Add(
      game::GameManager::instance->inventoryDatabase->FindItem("ThornedgeBlade")->Clone());
  // The equipment tab is opened first, so that the row's button is on show when it is tapped.
  test.engine().Tap(*test.engine().Find("equipmentTab"));
  test.engine().Frame(0.02f);
  test.engine().Tap(*rows->FindPath("equipmentRow1/compareButton"));
  test.engine().Frame(0.02f);
  test.engine().Tap(*test.engine().FindIncludingInactive("itemSlot0"));
  test.engine().Frame(0.02f);
  const nlohmann::json popups = modules.State(test.engine())["popups"];
  // Fatal as well, because the lines below index the first entry.
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]["name"], "equipmentItemPopupWindow");
  // Index 1 is physical damage, in the same order as the window's texts: 15 - 5 = +10.
  EXPECT_EQ(popups[0]["stats"][1], "Phy Dmg:<color=green>+10</color>")
      << "the blade's 15 against the branch's 5";
  // The engine is reset while the modules, declared before it, are still alive.
  test.Reset();
}

}  // namespace
