/*
 * Checks what happens to a combatant when it is hit, killed or given gear, and how that is shown
 * through damage numbers and the health bar. Most tests place an enemy, call its damage method
 * directly and read its health, the floating texts and the dropped objects. Frames matter between
 * steps: they start new components, age the numbers and remove the dead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "items/Equipment.h"

namespace {

using battle_test::BattleFixture;
using engine::LargeNumber;
using game::DamageType;
using game::NPCType;

class CombatantsTest : public BattleFixture {
 protected:
  // Runs a frame on each call, so placing a further enemy also moves time on by 0.01 s for what is
  // already there.
  game::EnemyStats& PlaceEnemy() {
    engine::GameObject& enemy = test.engine().Instantiate(*enemyTemplates[0]);
    enemy.transform.position = {1, 2, 0};
    test.engine().Frame(0.01f);  // its start fills the health
    return *enemy.GetComponent<game::EnemyStats>();
  }
  // Lists the texts in the order of the engine's roots. The tests take the last one as the newest.
  std::vector<game::FloatingText*> Texts() {
    std::vector<game::FloatingText*> texts;
    for (engine::GameObject* root : test.engine().Roots())
      if (auto* text = root->GetComponent<game::FloatingText>())
        if (!root->removalPending()) texts.push_back(text);
    return texts;
  }
  int Count(const std::string& name) {
    int n = 0;
    for (engine::GameObject* root : test.engine().Roots())
      if (root->name() == name && !root->removalPending()) ++n;
    return n;
  }
};

TEST_F(CombatantsTest, ResistanceIsTakenOffEachHitAndTheNumberShowsWhatWasDealt) {
  game::EnemyStats& enemy = PlaceEnemy();
  // 120 less the resistance of 30 deals 90 and leaves 10 of 100. The last argument names the side
  // that is hit, which decides the colour of the number.
  enemy.TakeDamage(120, DamageType::PHYSICAL, NPCType::ENEMY);
  EXPECT_EQ(enemy.currentHealth, LargeNumber(10));
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0]->textMesh->text, "90");
  EXPECT_EQ(Texts()[0]->textColor, game::FloatingText::kDealtColor) << "damage dealt shows gold";
  EXPECT_FLOAT_EQ(enemy.healthBar->slider->value(), 10.0f);

  test.Frames(2, 0.2f);  // past the time in which hits merge
  // The 25 is below the resistance of 30. The result stops at 0 rather than healing the enemy, and
  // the number is still shown.
  enemy.TakeDamage(25, DamageType::MAGIC, NPCType::ENEMY);
  EXPECT_EQ(enemy.currentHealth, LargeNumber(10)) << "at or below the resistance deals 0";
  EXPECT_EQ(Texts().back()->textMesh->text, "0");

  heroStats->phyRes.baseValue = 5;
  test.engine().Frame(0.01f);
  heroStats->TakeDamage(12, DamageType::PHYSICAL, NPCType::PLAYER);
  EXPECT_EQ(Texts().back()->textColor, engine::Color::White()) << "damage taken shows white";
}

// A burst of blows on one enemy reads as one rising number of their sum;
// another enemy's hits and a blow after the burst get numbers of their own.
TEST_F(CombatantsTest, HitsOnOneEnemyCloseTogetherMergeIntoOneNumberOfTheirSum) {
  game::EnemyStats& enemy = PlaceEnemy();
  game::EnemyStats& other = PlaceEnemy();
  other.transform().position = {3, 2, 0};
  // Enough health that neither enemy dies during the blows, which would add souls and remove the
  // targets.
  enemy.currentHealth = other.currentHealth = 1000000;
  // Blows at 0, 0.09 and 0.18 s fall into one burst for each enemy: 3 * 1000 is shown as 3a and 3
  // * 300 as 900. The blows alternate, so merging must go by the enemy hit and not by the latest
  // number.
  for (int hit = 0; hit < 3; ++hit) {
    enemy.TakeDamage(1030, DamageType::PHYSICAL, NPCType::ENEMY);  // 1000 dealt
    other.TakeDamage(330, DamageType::PHYSICAL, NPCType::ENEMY);   // 300 dealt
    test.Frames(1, 0.09f);
  }
  std::vector<std::string> shown;
  for (const game::FloatingText* text : Texts()) shown.push_back(text->textMesh->text);
  // Sorted as text, so the test does not depend on which number was created first.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"3a", "900"})) << "one number a combatant";
  const float risen = Texts()[0]->transform().position.y;
  EXPECT_GT(risen, 2.0f) << "the merged number goes on rising";

  test.Frames(1, 0.1f);  // 0.37 s since the first blow
  enemy.TakeDamage(1030, DamageType::PHYSICAL, NPCType::ENEMY);
  EXPECT_EQ(Texts().size(), 3u) << "a blow after the burst starts a number of its own";
  EXPECT_EQ(Texts().back()->textMesh->text, "1000");
}

TEST_F(CombatantsTest, AnEnemyHitAgainInItsDyingFrameDiesAgainButGoesOnce) {
  game::EnemyStats& enemy = PlaceEnemy();
  int killed = 0;
  auto listening = game::GameEvents::enemyKilled.Subscribe([&] { ++killed; });
  enemy.TakeDamage(1000, DamageType::PHYSICAL, NPCType::ENEMY);
  // The dead enemy stays until the frame ends and can be hit again. Each deadly blow raises the
  // event and drops a soul, but the enemy is removed once.
  enemy.TakeDamage(1000, DamageType::PHYSICAL, NPCType::ENEMY);
  EXPECT_EQ(killed, 2);
  EXPECT_EQ(Count("soul"), 2);
  test.engine().Frame(0.01f);
  EXPECT_EQ(test.engine().FindIncludingInactive("grunt"), nullptr);
  EXPECT_EQ(Count("soul"), 2) << "the souls outlive the enemy";
}

TEST_F(CombatantsTest, DamageEqualToTheResistanceStillKillsAnEnemyAlreadyAtZero) {
  game::EnemyStats& enemy = PlaceEnemy();
  enemy.currentHealth = 0;
  int killed = 0;
  auto listening = game::GameEvents::enemyKilled.Subscribe([&] { ++killed; });
  // The blow deals 30 - 30 = 0. Death is judged by the health left after the hit, not by whether
  // the hit took anything.
  enemy.TakeDamage(30, DamageType::PHYSICAL, NPCType::ENEMY);
  EXPECT_EQ(killed, 1);
}

TEST_F(CombatantsTest, IngotsDropOnlyOnceTheTutorialHasShownThem) {
  // Each enemy is killed before the next is placed, and the frame inside the placing clears the
  // one before. The closing frame clears the last.
  auto kill = [&](int enemies) {
    for (int i = 0; i < enemies; ++i)
      PlaceEnemy().TakeDamage(1000, DamageType::PHYSICAL, NPCType::ENEMY);
    test.engine().Frame(0.01f);
  };
  kill(300);
  EXPECT_EQ(Count("ingot"), 0);
  test.engine().preferences().SetInt("tutorial6", 1);
  // At about 3 in 100, 300 kills give about 9 ingots. The drops are random, so the test sets wide
  // bounds instead of an exact number.
  kill(300);
  EXPECT_GT(Count("ingot"), 0) << "about 3 in 100";
  EXPECT_LT(Count("ingot"), 30);
}

TEST_F(CombatantsTest, FloatingTextsRiseThenFadeAndGo) {
  game::FloatingText& text =
      game::FloatingText::Create(test.engine(), {0, 1, 0}, LargeNumber(25000), NPCType::ENEMY);
  EXPECT_EQ(text.textMesh->text, "25a");
  test.engine().Frame(0.01f);
  // 0.41 s have passed, in which the text rises 0.7 a second: 0.287 above its start at 1. The fade
  // has begun by 0.61 s, and by 0.91 s the text is gone.
  test.Frames(4, 0.1f);
  EXPECT_NEAR(text.transform().position.y, 1 + 0.7 * 0.41, 1e-4);
  EXPECT_FLOAT_EQ(text.textColor.a, 1.0f) << "no fade before the timer runs out";
  test.Frames(2, 0.1f);
  EXPECT_LT(text.textColor.a, 1.0f);
  test.Frames(3, 0.1f);
  EXPECT_TRUE(Texts().empty()) << "gone about 0.2 s into the fade";

  // The form that takes a colour instead of a side shows a gain: it puts a plus before the amount
  // and stays for a full second before fading.
  game::FloatingText& gain = game::FloatingText::Create(test.engine(), {0, 0, 0}, LargeNumber(75),
                                                        engine::Color{1, 0, 0, 1});
  EXPECT_EQ(gain.textMesh->text, "+75");
  EXPECT_FLOAT_EQ(gain.disappearTimer, 1.0f);
}

TEST_F(CombatantsTest, NumbersMadeTogetherAtOnePlaceStackApartAndALateOneDoesNot) {
  const engine::Vector3 at{1, 2, 0};
  // Kept as values at the moment of creation, because the texts themselves rise with each frame.
  std::vector<engine::Vector3> placed;  // where each came up
  auto hit = [&](int amount) {
    game::FloatingText& text =
        game::FloatingText::Create(test.engine(), at, LargeNumber(amount), NPCType::ENEMY);
    placed.push_back(text.transform().position);
    return &text;
  };
  const game::FloatingText* first = hit(22);
  hit(22);
  hit(22);
  // A short wait, after which the earlier numbers still count as young and the fourth must keep
  // clear of them too.
  test.engine().Frame(0.05f);
  hit(77);
  EXPECT_EQ(placed[0], at) << "the first keeps its place";
  for (std::size_t i = 1; i < placed.size(); ++i) {
    EXPECT_GE(placed[i].y - placed[i - 1].y, 0.44f) << "a line above the one before: " << i;
    EXPECT_NE(placed[i].x, placed[i - 1].x) << "and to the other side";
  }
  const float size = first->textMesh->fontSize;
  game::FloatingText& far =
      game::FloatingText::Create(test.engine(), {4, 2, 0}, LargeNumber(5), NPCType::ENEMY);
  EXPECT_EQ(far.transform().position, (engine::Vector3{4, 2, 0})) << "elsewhere: not crowded";

  test.Frames(7, 0.1f);
  game::FloatingText& late =
      game::FloatingText::Create(test.engine(), at, LargeNumber(9), NPCType::ENEMY);
  EXPECT_EQ(late.transform().position, at) << "the others are no longer young";
  EXPECT_EQ(late.textMesh->fontSize, size) << "the same look";
}

TEST_F(CombatantsTest, GearRaisesTheHerosStatsByItsLevelsAndComesOffExactly) {
  test.engine().Frame(0.01f);
  const LargeNumber before = heroStats->currentHealth;
  game::Equipment helmet;
  // The gear counts once for itself and once for each of its 2 + 1 levels, so four times: health 4
  // * 10 = 40 and resistance 4 * 2.5 = 10.
  helmet.healthModifier = 10;
  helmet.physicalResistModifier = 2.5;
  helmet.tempLevel = 2;
  helmet.permaLevel = 1;
  game::GameEvents::equipmentChanged.Raise(&helmet, nullptr);
  EXPECT_EQ(heroStats->health.GetValue(), LargeNumber(500 + 40));
  EXPECT_EQ(heroStats->phyRes.GetValue(), LargeNumber(10));
  EXPECT_EQ(heroStats->currentHealth, before) << "healed to the new maximum only when revived";

  // A level bought: announced as (none, item) before and (item, none) after.
  game::GameEvents::equipmentChanged.Raise(nullptr, &helmet);
  // The level changes only while the item is off. Its bonus is worked out from the current levels,
  // so it must come off while they still give the 40 that was added; put on again, it gives 5 * 10
  // = 50.
  helmet.tempLevel = 3;
  game::GameEvents::equipmentChanged.Raise(&helmet, nullptr);
  EXPECT_EQ(heroStats->health.GetValue(), LargeNumber(550));
  game::GameEvents::equipmentChanged.Raise(nullptr, &helmet);
  EXPECT_EQ(heroStats->health.GetValue(), LargeNumber(500));
  // The list itself must be empty, since leftovers that cancel out would give the right value and
  // still pile up with each change.
  EXPECT_TRUE(heroStats->phyRes.flatModifiers.empty());
}

TEST_F(CombatantsTest, TheHealthBarIsAHundredWideAndFollowsTheHealth) {
  game::HealthBar& bar = *PlaceEnemy().healthBar;
  EXPECT_FLOAT_EQ(bar.slider->maxValue, 100.0f);
  EXPECT_FLOAT_EQ(bar.slider->value(), 100.0f);
  // The maximum is 1e600 and the health 2.5e599, both beyond the 1.8e308 or so that a double can
  // hold. The quarter must be worked out in large numbers before it becomes the slider's 25.
  bar.SetMaxHealth(LargeNumber(1e300) * LargeNumber(1e300));
  bar.SetHealth(LargeNumber(1e300) * LargeNumber(2.5e299));
  EXPECT_FLOAT_EQ(bar.slider->value(), 25.0f) << "works far beyond the double range";
  bar.SetHealth(LargeNumber(-5));
  EXPECT_FLOAT_EQ(bar.slider->value(), 0.0f) << "shown empty below 0";
}

}  // namespace
