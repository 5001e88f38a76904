/*
 * Checks how relics are worn, exchanged, taken off and levelled for seeds, and how rows, stats and
 * events follow. The fixture wires seven hand-made rows to the relic manager and the upgrade
 * handler. A test equips relics through the manager and then passes a row to the handler, which
 * levels the relic that row shows. Worn relics fill the rows from the top in list order, so a
 * relic's row changes when an earlier one leaves. Stats, the seed balance and recorded events show
 * whether each step took effect once.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactStats.h"
#include "items/ArtifactUpgradeButtonHandler.h"
#include "items/Inventory.h"
#include "platform/Button.h"
#include "support/TestEngine.h"
#include "ui/Settings.h"

namespace {

using engine::LargeNumber;
using game::Artifact;
using game::ArtifactDisplay;
using game::ArtifactManager;
using game::GameEvents;
using game::ItemTier;

// Set on the rows' sources and used again to count plays, so both must name the same clip.
constexpr const char* kUpgradeClip = "audio/relic_upgrade.wav";

// Seven relic rows under a panel that also holds a title, the relic stats,
// an inventory, balances, the sound switch and an upgrade handler whose
// milestones are recorded.
class RelicTest : public ::testing::Test {
 protected:
  RelicTest() {
    engine::Scene& scene = test.scene();
    scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    settings = &scene.CreateObject("Settings").AddComponent<game::Settings>();
    inventory = &scene.CreateObject("Inventory").AddComponent<game::Inventory>();
    stats = &scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
    engine::GameObject& panel = scene.CreateObject("artifactPanel");
    // A child without a display, ahead of the rows, so a row's number is not its position among
    // the panel's children.
    panel.CreateChild("artifactPanelTitle");
    for (int i = 0; i < ArtifactManager::kRows; ++i) {
      engine::GameObject& row = panel.CreateChild("artifactRow" + std::to_string(i));
      auto& display = row.AddComponent<ArtifactDisplay>();
      // Captures the row by reference and is used only within this pass of the loop.
      const auto text = [&row](const char* name) {
        return &row.CreateChild(name).AddComponent<engine::Text>();
      };
      display.artifactName = text("artifactName");
      display.artifactDescription = text("artifactDescription");
      display.upgradeCost = text("upgradeCost");
      display.artifactLevel = text("artifactLevel");
      display.image = &row.CreateChild("image").AddComponent<engine::Image>();
      display.emptySlotSprite = "sprites/empty.png";
      display.upgradeButton = &row.CreateChild("upgradeButton").AddComponent<engine::Button>();
      display.sound = &row.AddComponent<engine::AudioSource>();
      display.sound->clip = kUpgradeClip;
      // Rows 3 to 6 start hidden, matching the limit of three relics before any stage raises it.
      if (i >= 3) row.SetActive(false);
      rows.push_back(&display);
    }
    engine::GameObject& holder = scene.CreateObject("ArtifactManager");
    // Kept inactive until the display parent is set, so the manager does not wake up without its
    // rows.
    holder.SetActive(false);
    manager = &holder.AddComponent<ArtifactManager>();
    manager->artifactDisplayParent = &panel;
    holder.SetActive(true);
    handler = &scene.CreateObject("handler").AddComponent<game::ArtifactUpgradeButtonHandler>();
    // Ids m0 to m9 stand for levels 10 to 100 in steps of ten.
    for (int k = 0; k < 10; ++k)
      handler->milestones.push_back({10 * (k + 1), std::string("m").append(std::to_string(k))});
    milestones_ = GameEvents::achievementCompleteEvent.Subscribe(
        [this](const std::string& id) { raised.push_back(id); });
    upgraded_ = GameEvents::artifactUpgraded.Subscribe([this] { ++upgradedEvents; });
  }
  // Both handlers capture this fixture, so they are unsubscribed before the engine is torn down.
  ~RelicTest() override {
    milestones_.Reset();
    upgraded_.Reset();
    test.Reset();
  }

  // Defaults to tier one and a price of 100. Passing DEFAULT and 0 gives a relic that can be
  // levelled without seeds.
  static std::shared_ptr<Artifact> Relic(const std::string& uid, float soulGain,
                                         ItemTier tier = ItemTier::TIER_ONE, int cost = 100) {
    auto relic = std::make_shared<Artifact>();
    relic->UID = uid;
    relic->name = uid;
    relic->description = "More souls";
    relic->icon = "sprites/items/" + uid + ".png";
    relic->soulGain = soulGain;
    relic->tier = tier;
    relic->upgradeCost = cost;
    return relic;
  }
  // Returns a reference, so a test can set the balance as well as read it.
  LargeNumber& Seeds() { return game::GameManager::instance->playerInfo.seeds; }
  // Lists the names of all seven rows, hidden ones included.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const ArtifactDisplay* row : rows) names.push_back(row->artifactName->text);
    return names;
  }

  testing_support::TestEngine test;
  game::Settings* settings = nullptr;
  game::Inventory* inventory = nullptr;
  game::ArtifactStats* stats = nullptr;
  ArtifactManager* manager = nullptr;
  game::ArtifactUpgradeButtonHandler* handler = nullptr;
  std::vector<ArtifactDisplay*> rows;
  std::vector<std::string> raised;
  int upgradedEvents = 0;

 private:
  game::Subscription milestones_;
  game::Subscription upgraded_;
};

// A relic gives its gain times one plus its level, so level 1 raises 0.1 to 0.2. The old share
// must be removed while the relic is still at level 0: at level 1 the amount to remove would be
// 0.2, which does not match the 0.1 that was added.
TEST_F(RelicTest, AnUpgradeIsPaidInSeedsAndMovesTheStatFromTheOldLevelToTheNew) {
  auto relic = Relic("lamp", 0.1f);
  manager->Equip(relic, nullptr);
  EXPECT_EQ(stats->soulIncrease.GetFloatValue(), 0.1f);
  EXPECT_EQ(upgradedEvents, 1);

  std::vector<std::pair<int, bool>> seen;  // the relic's level at each announcement, and which side
  // Declared after the list it writes to, so it is destroyed first.
  auto watch = GameEvents::artifactChanged.Subscribe([&](Artifact* added, Artifact* removed) {
    seen.emplace_back((added ? added : removed)->level, added != nullptr);
  });
  Seeds() = 100;
  handler->AttemptUpgradeProgress(*rows[0]);
  EXPECT_EQ(Seeds(), LargeNumber(0)) << "exactly the price in seeds is enough";
  EXPECT_EQ(relic->level, 1);
  EXPECT_EQ((seen), (std::vector<std::pair<int, bool>>{{0, false}, {1, true}}))
      << "removed at the old level, added at the new one";
  // Exactly one modifier remains, which shows that the old share was removed and not just topped
  // up.
  EXPECT_EQ(stats->soulIncrease.percentModifiers, std::vector<float>{0.2f});
  // One event came from equipping, and two more from the removal and the addition during the
  // upgrade.
  EXPECT_EQ(upgradedEvents, 3);
  EXPECT_EQ(rows[0]->artifactLevel->text, "Lv.1");
  EXPECT_EQ(rows[0]->upgradeCost->text, "110");
  EXPECT_EQ(rows[0]->artifactDescription->text, "More souls: <color=#FF7F50>1.2x</color>");

  // The balance is 0 and the new price is 110. Neither this attempt nor the one on the empty row
  // may announce a change.
  handler->AttemptUpgradeProgress(*rows[0]);
  handler->AttemptUpgradeProgress(*rows[1]);  // an empty row
  EXPECT_EQ(relic->level, 1) << "110 seeds are missing";
  EXPECT_EQ(seen.size(), 2u);
}

// A save may hold a relic at the highest level an int holds (the fuzzer's
// find): it counts as that level, and it can go no higher, whatever is paid.
TEST_F(RelicTest, ARelicAtTheHighestLevelCountsInFullAndLevelsNoFurther) {
  auto relic = Relic("lamp", 0.1f);
  relic->level = std::numeric_limits<int>::max();
  manager->Equip(relic, nullptr);
  // The factor is the highest int plus one, 2147483648, which an int cannot hold, so the sum has
  // to be made in a wider or floating type.
  EXPECT_EQ(stats->soulIncrease.percentModifiers, std::vector<float>{0.1f * 2147483648.0f});
  // Exactly the price is available, so a shortage of seeds cannot explain the refusal.
  Seeds() = relic->upgradeCost;
  handler->AttemptUpgradeProgress(*rows[0]);
  EXPECT_EQ(relic->level, std::numeric_limits<int>::max());
  EXPECT_EQ(Seeds(), relic->upgradeCost) << "nothing is paid";
  EXPECT_EQ(stats->soulIncrease.percentModifiers, std::vector<float>{0.1f * 2147483648.0f});
}

// The new price is the tier's number times the sum of the old price and ten. Tier three goes 3 x
// (100 + 10) = 330, then 3 x (330 + 10) = 1020. The DEFAULT tier counts as 0, so its price drops
// to 0 after the first upgrade.
TEST_F(RelicTest, TheNextPriceIsTheTierTimesThePriceAndTen) {
  struct Case {
    ItemTier tier;
    std::vector<int> prices;  // after each upgrade
  };
  const Case cases[] = {{ItemTier::TIER_ONE, {110, 120}},
                        {ItemTier::TIER_THREE, {330, 1020}},
                        {ItemTier::DEFAULT, {0, 0}}};
  for (const Case& c : cases) {
    auto relic = Relic("r" + std::to_string(static_cast<int>(c.tier)), 0.1f, c.tier);
    manager->Equip(relic, nullptr);
    // The relic just equipped is the last in the list, so its row is found from the list's size.
    ArtifactDisplay& row = *rows[manager->currentArtifacts.size() - 1];
    for (int price : c.prices) {
      Seeds() = 5000;
      handler->AttemptUpgradeProgress(row);
      EXPECT_EQ(relic->upgradeCost, LargeNumber(price)) << "tier " << static_cast<int>(c.tier);
    }
  }
}

TEST_F(RelicTest, MilestonesAreRaisedAgainAtEveryUpgradeOnceReached) {
  auto relic = Relic("lamp", 0.1f, ItemTier::DEFAULT, 0);  // upgrades for free
  manager->Equip(relic, nullptr);
  // Set directly to skip the early upgrades; the next two reach 9 and 10.
  relic->level = 8;
  handler->AttemptUpgradeProgress(*rows[0]);
  EXPECT_TRUE(raised.empty()) << "level 9";
  handler->AttemptUpgradeProgress(*rows[0]);
  EXPECT_EQ(raised, std::vector<std::string>{"m0"});
  raised.clear();
  // The upgrades reach 25 and 26. Both levels are past 10 and 20, so m0 and m1 are raised each
  // time.
  relic->level = 24;
  handler->AttemptUpgradeProgress(*rows[0]);
  handler->AttemptUpgradeProgress(*rows[0]);
  EXPECT_EQ(raised, (std::vector<std::string>{"m0", "m1", "m0", "m1"}));
  raised.clear();
  handler->CompleteAchievement(1000);
  EXPECT_EQ(raised.size(), 10u) << "the tenth milestone, level 100, is the last";
}

TEST_F(RelicTest, RowsShowTheWholeGameWideMultiplierOfTheFirstNonZeroField) {
  test.engine().Frame(0.1f);
  EXPECT_EQ(Shown()[0], "Empty Relic Slot");
  EXPECT_EQ(rows[0]->artifactLevel->text, "Lv.0");

  manager->Equip(Relic("lamp", 0.1f), nullptr);
  manager->Equip(Relic("jar", 0.25f), nullptr);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(rows[i]->artifactDescription->text, "More souls: <color=#FF7F50>1.35x</color>");
  EXPECT_EQ(rows[1]->image->sprite, "sprites/items/jar.png");
  EXPECT_EQ(rows[1]->upgradeCost->text, "100");

  // The display order differs from the stat order: the unlock price comes first.
  auto hymn = Relic("hymn", 0);
  hymn->ritualUpgradeCost = 0.1f;
  hymn->ritualOpenCost = 0.3f;
  manager->Equip(hymn, nullptr);
  // Both ritual fields are set, and the 0.3 is the one shown as 1.3, while the 0.1 still reaches
  // its own stat below.
  EXPECT_FLOAT_EQ(manager->GetStatNumber(*hymn), 1.3f);
  EXPECT_EQ(stats->ritualUpgradeCostDecrease.GetFloatValue(), 0.1f);
  // With no field set the result is 0, not the neutral multiplier 1.
  EXPECT_EQ(manager->GetStatNumber(*Relic("blank", 0)), 0.0f);
}

// The new relic joins at the end instead of taking the old one's place, so b and c each move up a
// row. At level 3 the outgoing relic counts 0.1 x 4 = 0.4, and the total goes from 1.0 to 0.2 +
// 0.4 + 0.5 = 1.1.
TEST_F(RelicTest, ExchangingARelicMovesTheLaterOnesUpAndKeepsTheOldOneWithItsLevel) {
  auto a = Relic("a", 0.1f), b = Relic("b", 0.2f), c = Relic("c", 0.4f), d = Relic("d", 0.5f);
  a->level = 3;
  for (const auto& relic : {a, b, c}) manager->Equip(relic, nullptr);
  manager->Equip(d, a);
  const std::vector<std::string> shown = Shown();
  EXPECT_EQ((std::vector<std::string>(shown.begin(), shown.begin() + 4)),
            (std::vector<std::string>{"b", "c", "d", ""}))
      << "the fourth row stays as it was";
  ASSERT_EQ(inventory->items.size(), 1u);
  EXPECT_EQ(inventory->items[0], a);
  EXPECT_EQ(a->level, 3);
  EXPECT_FLOAT_EQ(stats->soulIncrease.GetFloatValue(), 1.1f) << "a's 0.4 left, d's 0.5 came";
}

// Row 1 showed b until b moved up, so it must be cleared, or it would still offer an upgrade for a
// relic it no longer holds.
TEST_F(RelicTest, ARelicTakenOffLeavesItsRowEmptyAndNoLongerSold) {
  auto a = Relic("a", 0.1f), b = Relic("b", 0.2f);
  manager->Equip(a, nullptr);
  manager->Equip(b, nullptr);
  test.engine().Frame(0.02f);
  EXPECT_TRUE(rows[1]->upgradeButton->interactable);
  manager->Unequip(a);
  EXPECT_EQ(Shown()[0], "b");
  EXPECT_EQ(Shown()[1], "Empty Relic Slot");
  EXPECT_EQ(rows[1]->image->sprite, "sprites/empty.png") << "the empty-slot picture";
  // The button is read after a frame has run, as it was before the relic came off.
  test.engine().Frame(0.02f);
  EXPECT_FALSE(rows[1]->upgradeButton->interactable) << "nothing to level: disabled";
  EXPECT_TRUE(rows[0]->upgradeButton->interactable);
  EXPECT_EQ(inventory->items.size(), 1u);
  EXPECT_FLOAT_EQ(stats->soulIncrease.GetFloatValue(), 0.2f);

  // Plenty of seeds, so the attempt fails because the row is empty and not because of the price.
  Seeds() = 1000;
  handler->AttemptUpgradeProgress(*rows[1]);
  EXPECT_EQ(a->level, 0) << "the relic in the inventory is not levelled from a stale row";
  EXPECT_FLOAT_EQ(stats->soulIncrease.GetFloatValue(), 0.2f);
  // A second removal must not put another copy in the inventory.
  manager->Unequip(a);
  EXPECT_EQ(inventory->items.size(), 1u) << "taking off what is not on changes nothing";
}

// The cases share one manager, so their order matters: the last entry goes back to stage 100 and
// the limit stays at 7. The pairs 5000 and 5001 mark the edge of the first step.
TEST_F(RelicTest, TheStageReachedRaisesTheRelicLimitAndShowsItsRows) {
  const std::vector<std::pair<int, int>> table = {{5000, 3},  {5001, 4},  {12000, 5},
                                                  {15001, 6}, {20001, 7}, {100, 7}};
  for (const auto& [stage, limit] : table) {
    manager->GetMaxArtifacts(stage);
    EXPECT_EQ(manager->maxArtifacts, limit) << "stage " << stage;
  }
  EXPECT_TRUE(rows[6]->gameObject().activeSelf());
}

// Four relics exceed the starting limit of three, as no stage has been reported. The fourth is
// still worn and its row appears, while the fifth stays hidden.
TEST_F(RelicTest, RelicsBeyondTheShownRowsBringTheirRowsIntoView) {
  for (int i = 0; i < 4; ++i) manager->Equip(Relic("r" + std::to_string(i), 0.1f), nullptr);
  EXPECT_TRUE(rows[3]->gameObject().activeSelf());
  EXPECT_FALSE(rows[4]->gameObject().activeSelf());
}

// The relic is free, so both upgrades can go through without seeds, and the switch alone accounts
// for the single play.
TEST_F(RelicTest, TheUpgradeSoundObeysTheEffectsSwitch) {
  manager->Equip(Relic("lamp", 0.1f, ItemTier::DEFAULT, 0), nullptr);
  handler->AttemptUpgradeProgress(*rows[0]);
  settings->sfxEnabled = false;
  handler->AttemptUpgradeProgress(*rows[0]);
  EXPECT_EQ(test.audio().CountOf(kUpgradeClip), 1);
}

}  // namespace
