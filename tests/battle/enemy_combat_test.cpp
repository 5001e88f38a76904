/*
 * Runs an enemy's combat component through engine frames and through direct calls of its animation
 * event handler. The fixture sets the hero at the origin and the enemy five units along x, so both
 * distances and damage can be worked out by hand. One test steps time to watch the approach and
 * the pace of attacks; the other sends events and then steps time until the effect has gone.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/EnemyCombatAI.h"
#include "platform/Animator.h"
#include "souls/PlayAnimationAndDestroy.h"

namespace {

using battle_test::BattleFixture;
using engine::LargeNumber;

std::shared_ptr<const engine::AnimatorController> EnemyAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states = {
      {"idle", {"idle", {"i.png"}, 0.1f, true}, "", "", ""},
      {"walk", {"walk", {"w.png"}, 0.1f, true}, "walk", "", "idle"},
      {"attack", {"attack", {"a0.png", "a1.png"}, 0.1f, false}, "", "attack", "idle"}};
  controller->defaultState = "idle";
  return controller;
}

class EnemyCombatTest : public BattleFixture {
 protected:
  EnemyCombatTest() {
    effect = engine::Engine::CreateTemplate("slash");
    effect->AddComponent<engine::Animator>().SetController(EnemyAnimations());
    effect->AddComponent<game::PlayAnimationAndDestroy>();
    hero->transform.position = {0, 0, 0};
    heroStats->phyRes.baseValue = 4;
    engine::GameObject& enemy = test.engine().Instantiate(*enemyTemplates[0]);
    enemy.transform.position = {5, 0, 0};
    enemy.AddComponent<engine::Animator>().SetController(EnemyAnimations());
    // The component borrows the effect template by raw pointer; the fixture's effect member owns
    // it.
    ai = &enemy.AddComponent<game::EnemyCombatAI>();
    ai->moveSpeed = 2;
    ai->attackRange = 1;
    ai->attackSpeed = 1;
    ai->attackEffectTemplate = effect.get();
    // This frame already moves the enemy by 2 * 0.01 = 0.02 units.
    test.engine().Frame(0.01f);  // starts
  }
  engine::Animator& anim() { return *ai->anim; }

  std::unique_ptr<engine::GameObject> effect;
  game::EnemyCombatAI* ai = nullptr;
};

TEST_F(EnemyCombatTest, WalksUpToTheHeroThenStrikesAtItsPace) {
  ASSERT_EQ(ai->target, hero) << "found by its tag";
  test.engine().Frame(0.5f);
  EXPECT_NEAR(ai->gameObject().WorldPosition().x, 5 - 2 * (0.01f + 0.5f), 1e-4);
  EXPECT_TRUE(anim().GetBool("walk"));

  // Unit steps lead from 3.98 to 0.98 in three frames, which is within the attack range of 1, so
  // the fourth must not move it.
  test.Frames(4, 0.5f);  // 4 more units would pass the hero; it stops within reach
  EXPECT_LE(ai->gameObject().WorldPosition().x, 1.0f + 1e-4);
  EXPECT_GE(ai->gameObject().WorldPosition().x, 0.0f);
  EXPECT_FALSE(anim().GetBool("walk"));

  std::vector<double> attacks;
  // Four seconds in steps of 0.1 leave time for the three attacks required at one per second. An
  // attack shows only as a changed lastAttackTime.
  for (int i = 0; i < 40; ++i) {
    const float before = ai->lastAttackTime;
    test.engine().Frame(0.1f);
    if (ai->lastAttackTime != before) attacks.push_back(ai->lastAttackTime);
  }
  ASSERT_GE(attacks.size(), 3u);
  for (std::size_t i = 1; i < attacks.size(); ++i)
    EXPECT_GT(attacks[i] - attacks[i - 1], 1.0 - 1e-4) << "no faster than its attack speed";
}

TEST_F(EnemyCombatTest, TheHitMomentDealsTheBlowAndTheSpecialLeavesAnEffect) {
  heroStats->currentHealth = 500;
  // Calling the handler directly runs no frame, so no other attack can alter the health between
  // the checks.
  ai->OnAnimationEvent("Attack");
  EXPECT_EQ(heroStats->currentHealth, LargeNumber(500 - (10 - 4)));
  ai->damageType = game::DamageType::MAGIC;
  ai->OnAnimationEvent("AttackSpecial");
  EXPECT_EQ(heroStats->currentHealth, LargeNumber(494 - 10)) << "the hero has no magic resistance";
  engine::GameObject* slash = test.engine().Find("slash");
  ASSERT_NE(slash, nullptr);
  EXPECT_EQ(slash->WorldPosition(), hero->WorldPosition());
  ai->OnAnimationEvent("Unknown");
  EXPECT_EQ(heroStats->currentHealth, LargeNumber(484));

  // Half a second in, the effect still stands; six more frames bring it to 1.1 seconds.
  test.Frames(5, 0.1f);
  EXPECT_NE(test.engine().Find("slash"), nullptr);
  test.Frames(6, 0.1f);
  EXPECT_EQ(test.engine().Find("slash"), nullptr) << "gone a second after it began";
}

}  // namespace
