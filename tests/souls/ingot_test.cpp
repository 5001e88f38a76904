/*
 * Follows an ingot from its drop to its end: the worth drawn at its start, the arc it flies, and
 * its removal by a tap or by age. `Drop` copies the template and sets the stage, and the first
 * frame then draws the worth into `amount`, so a test that wants a fixed worth must write it after
 * that frame. The arc runs on game time and the lifetime on real time, which is why several tests
 * change the game's speed. The script sits on the child "ingotPickup", while the position and the
 * removal concern the root.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/BattleContent.h"
#include "battle/BattleFixture.h"
#include "battle/BattleTemplates.h"
#include "items/ArtifactStats.h"
#include "platform/Collider.h"
#include "platform/SpriteRenderer.h"
#include "souls/IngotCollection.h"
#include "ui/AudioManager.h"
#include "ui/Settings.h"

namespace {

using engine::GameObject;
using engine::LargeNumber;
using engine::Vector3;
using game::GameManager;
using game::IngotCollection;

// The battle's fixture with the game's own ingot template: an ingot object
// whose child "ingotPickup" draws it, takes the taps and carries the
// collection, with an arc speed of 0.5 and a lifetime of 10 real seconds.
class IngotTest : public battle_test::BattleFixture {
 protected:
  static constexpr float kSpeed = 0.5f;
  static constexpr float kLifetime = 10;

  IngotTest() {
    // The loader is set before the first frame below, so assets asked for from that frame on are
    // made from this content. The constants are static, so the lambda needs no capture.
    game::GameAssets::SetLoader([] {
      game::BattleContent content;
      content.ingot = {"sprites/battle/ingot.png", {0.6f, 0.6f}};
      content.ingotSpeed = kSpeed;
      content.ingotDestroyTime = kLifetime;
      content.ingotPickupClip = "audio/ingot_pickup.wav";
      return game::BattleTemplates::MakeGameAssets(content);
    });
    test.engine().Frame(0.02f);  // the fixture's starts; the first stage loads
  }

  // A copy of the ingot template at `at`, as a dying enemy drops one: told
  // the stage it fell in.
  GameObject& Drop(Vector3 at) {
    GameObject& ingot = test.engine().Instantiate(*game::GameAssets::i().ingot);
    ingot.transform.position = at;
    // Set before the first frame, because the start adds the stage to the worth it draws.
    CollectionOf(ingot).stageNumber = battle->stageNumber;
    return ingot;
  }
  static GameObject& PickupOf(GameObject& ingot) { return *ingot.FindChild("ingotPickup"); }
  static IngotCollection& CollectionOf(GameObject& ingot) {
    return *PickupOf(ingot).GetComponent<IngotCollection>();
  }
  // Drops an ingot and runs the frame of its start: its worth is drawn.
  LargeNumber WorthOfOneDrop() {
    GameObject& ingot = Drop({0, 0, 0.1f});
    test.engine().Frame(0.01f);
    // Copied out before the ingot is destroyed. Removing each drop keeps hundreds of them from
    // piling up in the scene.
    const LargeNumber worth = CollectionOf(ingot).amount;
    test.engine().Destroy(ingot);
    return worth;
  }
  void SetGameSpeed(float speed) {
    GameManager::instance->gameSpeed = speed;
    test.engine().Frame(0.01f);  // the manager applies it to the time scale
    // In a helper an assertion leaves just the helper, so the test itself would go on after a
    // failure.
    ASSERT_FLOAT_EQ(test.engine().time().timeScale(), speed);
  }
  // Skips objects marked for removal, which can still be listed among the roots until a frame
  // clears them.
  int IngotsInScene() {
    int n = 0;
    for (GameObject* root : test.engine().Roots())
      if (root->name() == "ingot" && !root->removalPending()) ++n;
    return n;
  }
  // A reference to the live balance; tests that need the earlier value copy it into a
  // `LargeNumber` first.
  LargeNumber& Ingots() { return GameManager::instance->playerInfo.ingots; }
};

TEST_F(IngotTest, TheTemplateIsAnIngotWithAPickupChildThatDrawsItAndTakesTaps) {
  const GameObject& ingot = *game::GameAssets::i().ingot;
  EXPECT_EQ(ingot.components().size(), 0u) << "the ingot object itself only carries its child";
  ASSERT_EQ(ingot.children().size(), 1u);
  const GameObject& pickup = *ingot.children()[0];
  EXPECT_EQ(pickup.name(), "ingotPickup");
  const auto* picture = pickup.GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite, "sprites/battle/ingot.png");
  EXPECT_GT(picture->sortingOrder, 5) << "in front of the hero and the enemies it lies on";
  const auto* area = pickup.GetComponent<engine::Collider>();
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->isTrigger) << "souls fly through it";
  EXPECT_GE(area->radius, 0.3f) << "the whole picture takes taps";
  const auto* collection = pickup.GetComponent<IngotCollection>();
  ASSERT_NE(collection, nullptr);
  EXPECT_EQ(pickup.tag(), IngotCollection::kTag) << "the ingots on the ground are found by it";
  // The tag sits on the child alone, so a search by tag finds each ingot once.
  EXPECT_EQ(ingot.tag(), "") << "one object of the tag to an ingot";
  EXPECT_FLOAT_EQ(collection->speed, kSpeed);
  EXPECT_FLOAT_EQ(collection->destroyTime, kLifetime);
  EXPECT_FLOAT_EQ(collection->arcHeight, 1.0f);
}

TEST_F(IngotTest, AtStageZeroWithoutRelicsAnIngotIsWorthFiftyToAHundred) {
  battle->stageNumber = 0;
  std::set<double> seen;
  // With 51 equally likely values, 400 draws miss a given end about once in 2800 runs, so both
  // ends can be expected.
  for (int i = 0; i < 400; ++i) {
    const double worth = WorthOfOneDrop().ToDouble();
    ASSERT_GE(worth, 50);
    ASSERT_LE(worth, 100);
    ASSERT_EQ(worth, std::floor(worth)) << "a whole number";
    seen.insert(worth);
  }
  EXPECT_EQ(*seen.begin(), 50) << "both ends are drawn";
  EXPECT_EQ(*seen.rbegin(), 100);
  EXPECT_GT(seen.size(), 45u) << "uniformly";
}

TEST_F(IngotTest, AtStageTwoHundredWithHalfAgainFromRelicsItIsWorthOneAndAHalfTimesMore) {
  auto& relics = test.scene().CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
  // The two increases are added up to 0.5; compounding them would give 0.5625.
  relics.ingotIncrease.AddModifier(0.25f);
  relics.ingotIncrease.AddModifier(0.25f);
  ASSERT_FLOAT_EQ(relics.ingotIncrease.GetFloatValue(), 0.5f);
  battle->stageNumber = 200;
  std::set<double> seen;
  for (int i = 0; i < 400; ++i) {
    // Dividing by 1.5 undoes the relics' factor and leaves the drawn number plus the stage: 50 +
    // 200 = 250 up to 100 + 200 = 300.
    double before = WorthOfOneDrop().ToDouble() / 1.5;
    ASSERT_GE(before, 250);
    ASSERT_LE(before, 300);
    // LargeNumber's decimal mantissa may leave the last bit of a half.
    ASSERT_NEAR(before, std::round(before), 1e-9) << "1.5 x a whole number";
    // Rounded before it goes into the set, so that tiny errors do not make one value count as two
    // or spoil the exact comparison of the ends.
    before = std::round(before);
    seen.insert(before);
  }
  EXPECT_EQ(*seen.begin(), 250);
  EXPECT_EQ(*seen.rbegin(), 300);

  // With a known seed the draw is known: the ingot's start is the frame's only draw.
  test.engine().random().Seed(42);
  // A second generator with the same seed yields the same first number as the engine's.
  engine::Random same(42);
  // The upper bound is left out of the range, so 101 is what allows 100 to be drawn.
  const int drawn = same.Range(50, 101);
  const LargeNumber worth = WorthOfOneDrop();
  // The stage is added first and the relics' factor applied to the sum, so the stage's share grows
  // with the relics too.
  EXPECT_EQ(worth, LargeNumber(drawn + 200) * LargeNumber(1.5f));
  EXPECT_NEAR(worth.ToDouble(), 1.5 * (drawn + 200), 1e-9);
}

TEST_F(IngotTest, TheArcGoesHalfAUnitLeftAndAFifthDownOverTheLineByItsHeightAtTheMiddle) {
  GameObject& ingot = Drop({2, 1, 0.1f});
  // 0.5 units a second: a tenth of the way a frame of 0.1 s.
  std::vector<Vector3> path;
  for (int i = 0; i < 12; ++i) {
    test.engine().Frame(0.1f);
    path.push_back(ingot.transform.position);
  }
  const IngotCollection& collection = CollectionOf(ingot);
  EXPECT_EQ(collection.startPos, (Vector3{2, 1, 0.1f}));
  EXPECT_NEAR(collection.targetPos.x, 1.5f, 1e-6);
  EXPECT_NEAR(collection.targetPos.y, 0.8f, 1e-6);
  for (int i = 0; i < 12; ++i) {
    // Frame `i` has made `i + 1` steps of 0.05, and from the tenth on the ingot stays at 1.5.
    const float x = 2 - 0.05f * static_cast<float>(std::min(i + 1, 10));
    const float t = (x - 2) / -0.5f;
    // A straight line plus a parabola that is zero at both ends. At x = 1.75 the product is -0.25
    // x 0.25, the divisor is the same, and the height is 1: 1 - 0.1 + 1 = 1.9.
    const float expectedY = 1 - 0.2f * t + 1 * (x - 2) * (x - 1.5f) / (-0.25f * 0.25f);
    EXPECT_NEAR(path[i].x, x, 1e-4) << "frame " << i;
    EXPECT_NEAR(path[i].y, expectedY, 1e-4) << "frame " << i;
    EXPECT_FLOAT_EQ(path[i].z, 0.1f) << "frame " << i;
  }
  EXPECT_NEAR(path[4].y, 1.9f, 1e-4) << "the middle: 0.1 down the line, 1 over it";
  EXPECT_NEAR(path[9].x, 1.5f, 1e-4) << "the end after a second";
  EXPECT_NEAR(path[9].y, 0.8f, 1e-4);
  // An exact comparison, since a resting ingot must not creep even by a rounding error.
  EXPECT_EQ(path[11], path[10]) << "it rests at the end";
  // The child's own position is relative to the root and stays zero; the arc moves the root.
  EXPECT_EQ(PickupOf(ingot).transform.position, (Vector3{})) << "the child rides along";
}

TEST_F(IngotTest, TheArcFollowsGameTime) {
  SetGameSpeed(2);
  GameObject& ingot = Drop({2, 1, 0});
  // 0.25 real seconds at double speed are half a game second, which at 0.5 units a second is 0.25
  // of a unit.
  for (int i = 0; i < 5; ++i) test.engine().Frame(0.05f);  // a quarter of a real second
  EXPECT_NEAR(ingot.transform.position.x, 1.75f, 1e-4) << "half a game second: the middle";
  EXPECT_NEAR(ingot.transform.position.y, 1.9f, 1e-4);

  SetGameSpeed(0);
  // Read after the frame that `SetGameSpeed` runs, when the time scale is already 0.
  const Vector3 held = ingot.transform.position;
  test.Frames(10, 0.1f);
  EXPECT_EQ(ingot.transform.position, held) << "a stopped game holds it";
}

TEST_F(IngotTest, AnUntappedIngotLastsItsLifetimeInRealSecondsAtAnyGameSpeedAndPaysNothing) {
  SetGameSpeed(2);
  const LargeNumber before = Ingots();
  GameObject& ingot = Drop({1, 1, 0.1f});
  // On game time the ingot would have been gone after about half of these frames.
  test.Frames(99, 0.1f);  // 9.9 real seconds, 19.8 game seconds
  EXPECT_FALSE(ingot.removalPending()) << "a boost does not shorten it";
  EXPECT_EQ(IngotsInScene(), 1);
  // 10.1 s in all, just over the lifetime. `ingot` may not be used from here on, so the scene is
  // searched instead.
  test.Frames(2, 0.1f);
  EXPECT_EQ(IngotsInScene(), 0);
  EXPECT_EQ(test.engine().FindIncludingInactive("ingot"), nullptr);
  EXPECT_EQ(test.engine().FindIncludingInactive("ingotPickup"), nullptr);
  EXPECT_EQ(Ingots(), before);
}

TEST_F(IngotTest, AtNormalSpeedItAlsoLastsItsLifetime) {
  GameObject& ingot = Drop({1, 1, 0.1f});
  // The same count of frames as at double speed, so the lifetime does not depend on the speed.
  test.Frames(99, 0.1f);
  EXPECT_FALSE(ingot.removalPending());
  test.Frames(2, 0.1f);
  EXPECT_EQ(IngotsInScene(), 0);
}

TEST_F(IngotTest, ATapPaysOnceShowsARedPlusTextWhereItLandedAndRemovesTheIngot) {
  test.scene().CreateObject("Settings").AddComponent<game::Settings>();
  GameObject& speaker = test.scene().CreateObject("AudioManager");
  speaker.AddComponent<game::AudioManager>();
  speaker.AddComponent<engine::AudioSource>();
  GameObject& ingot = Drop({1, 2, 0.1f});
  // The ingot is in mid-arc, so the text's position differs from both the drop and the end of the
  // arc.
  test.Frames(3, 0.1f);
  IngotCollection& collection = CollectionOf(ingot);
  // Written after the start has drawn the worth, which would otherwise replace it.
  collection.amount = 75;
  // Read before the tap, because the pickup is gone when the text is checked.
  const Vector3 tappedAt = PickupOf(ingot).WorldPosition();
  const LargeNumber before = Ingots();
  test.engine().Tap(PickupOf(ingot));
  test.engine().Tap(PickupOf(ingot));  // a second finger in the same frame
  test.engine().Frame(0.01f);
  // 75 and not 150: the ingot is still in the scene for the second tap and has to refuse it.
  EXPECT_EQ(Ingots(), before + 75);
  EXPECT_EQ(IngotsInScene(), 0) << "the ingot object goes, not only its child";
  EXPECT_EQ(test.engine().FindIncludingInactive("ingotPickup"), nullptr);

  GameObject* text = test.engine().Find("damageFloatingText");
  ASSERT_NE(text, nullptr);
  const auto& floating = *text->GetComponent<game::FloatingText>();
  EXPECT_EQ(floating.textMesh->text, "+75");
  EXPECT_EQ(floating.textColor, (engine::Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(floating.disappearTimer, 1.0f);
  EXPECT_EQ(text->transform.position, tappedAt);

  // Further frames would show a payment or a sound that came late.
  test.Frames(5, 0.1f);
  EXPECT_EQ(Ingots(), before + 75) << "paid once";
  EXPECT_EQ(test.audio().CountOf("audio/ingot_pickup.wav"), 1) << "and heard once";
}

TEST_F(IngotTest, TheTextUsesTheSmallNotation) {
  GameObject& ingot = Drop({1, 2, 0});
  test.engine().Frame(0.01f);
  // 25000 is written as 25 with the suffix a for thousands, while the full amount is paid.
  CollectionOf(ingot).amount = LargeNumber(25000);
  test.engine().Tap(PickupOf(ingot));
  test.engine().Frame(0.01f);
  GameObject* text = test.engine().Find("damageFloatingText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetComponent<engine::Text>()->text, "+25a");
  EXPECT_EQ(Ingots(), LargeNumber(25000));
}

TEST_F(IngotTest, ATapInTheIngotsFirstFrameStillPaysItsWorth) {
  battle->stageNumber = 0;
  GameObject& ingot = Drop({1, 2, 0});
  test.engine().Tap(PickupOf(ingot));  // delivered before the ingot's start
  test.engine().Frame(0.01f);
  // The draw is random, so the test checks the range. Paying `amount` as it stood before the start
  // drew it would fall outside.
  EXPECT_GE(Ingots(), LargeNumber(50));
  EXPECT_LE(Ingots(), LargeNumber(100));
  EXPECT_EQ(IngotsInScene(), 0);
}

TEST_F(IngotTest, ADyingEnemyDropsThisIngotWithItsPickup) {
  test.engine().preferences().SetInt("tutorial6", 1);
  GameObject* dropped = nullptr;
  // At 3 in 100, 500 enemies without a drop happen about twice in ten million runs. The loop ends
  // at the first ingot.
  for (int i = 0; i < 500 && dropped == nullptr; ++i) {
    GameObject& enemy = test.engine().Instantiate(*enemyTemplates[0]);
    enemy.transform.position = {1, 2, 0};
    // Runs the enemy's start before it is hurt.
    test.engine().Frame(0.01f);
    enemy.GetComponent<game::EnemyStats>()->TakeDamage(1000, game::DamageType::PHYSICAL,
                                                       game::NPCType::PLAYER);
    // No frame has run since the blow, so the ingot is found before its start and still lies
    // exactly where it was dropped.
    for (GameObject* root : test.engine().Roots())
      if (root->name() == "ingot") dropped = root;
  }
  ASSERT_NE(dropped, nullptr) << "3 in 100";
  // The enemy's place, with z moved from 0 to 0.1.
  EXPECT_EQ(dropped->transform.position, (Vector3{1, 2, 0.1f}));
  ASSERT_NE(dropped->FindChild("ingotPickup"), nullptr);
  // The worth is drawn in this frame, so `amount` may not be read earlier.
  test.engine().Frame(0.01f);
  const LargeNumber worth = CollectionOf(*dropped).amount;
  EXPECT_EQ(worth, LargeNumber(std::floor(worth.ToDouble()))) << "drawn at its start";
  EXPECT_GE(worth, LargeNumber(50 + battle->stageNumber));
  // Copied just before the tap, so whatever the defeated enemies changed in the balance is left
  // out of the comparison.
  const LargeNumber before = Ingots();
  test.engine().Tap(PickupOf(*dropped));
  test.engine().Frame(0.01f);
  EXPECT_EQ(Ingots(), before + worth);
}

}  // namespace
