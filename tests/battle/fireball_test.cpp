/*
 * Shoots the ability's projectiles at placed enemies and checks their number, damage, flight and
 * end. Each test places its enemies, runs one short frame and only then shoots. The fixture uses
 * one template for both projectile slots of the ability, and the tests that follow a single shot
 * clear one of them.
 */
#include "battle/Fireball.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/Ability.h"
#include "platform/Collider.h"
#include "platform/Rigidbody2D.h"

namespace {

using battle_test::BattleFixture;
using engine::LargeNumber;

class FireballTest : public BattleFixture {
 protected:
  FireballTest() {
    shot = engine::Engine::CreateTemplate("shot");
    auto& body = shot->AddComponent<engine::Rigidbody2D>();
    // With no gravity the shot is not pulled off its line to the target.
    body.gravityScale = 0;
    body.linearDamping = 2;
    auto& collider = shot->AddComponent<engine::Collider>();
    collider.shape = engine::Collider::Shape::Circle;
    collider.radius = 0.2f;
    collider.isTrigger = true;
    shot->AddComponent<game::Fireball>();
    ability = &test.scene().CreateObject("staff").AddComponent<game::FireballAbility>();
    // Both slots borrow the same template, which the fixture owns, so one call of Shoot gives two
    // projectiles of the same kind.
    ability->projectile = shot.get();
    ability->fireBall = shot.get();
    heroStats->magDmg.baseValue = 15;
  }
  // The collider gives the enemy something to be hit by, and the kinematic body keeps physics from
  // pushing it away.
  engine::GameObject& PlaceEnemy(engine::Vector3 at) {
    engine::GameObject& enemy = test.engine().Instantiate(*enemyTemplates[0]);
    enemy.transform.position = at;
    auto& collider = enemy.AddComponent<engine::Collider>();
    collider.shape = engine::Collider::Shape::Circle;
    collider.radius = 0.5f;
    enemy.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    return enemy;
  }
  // A shot already marked for removal is left out, so a spent projectile does not count while it
  // waits to be removed.
  std::vector<game::Fireball*> Shots() {
    std::vector<game::Fireball*> found;
    for (engine::GameObject* root : test.engine().Roots())
      if (auto* f = root->GetComponent<game::Fireball>(); f && !root->removalPending())
        found.push_back(f);
    return found;
  }

  std::unique_ptr<engine::GameObject> shot;
  game::FireballAbility* ability = nullptr;
};

TEST_F(FireballTest, OneShotLaunchesTwoProjectilesEachWithBaseAndMagicDamage) {
  engine::GameObject& enemy = PlaceEnemy({4, 0, 0});
  test.engine().Frame(0.01f);
  ability->Shoot(*heroStats, enemy, *hero);
  ASSERT_EQ(Shots().size(), 2u);
  for (game::Fireball* f : Shots()) {
    EXPECT_EQ(f->finalDamage, LargeNumber(25 + 15));
    EXPECT_EQ(f->target.get(), &enemy);
    EXPECT_EQ(f->gameObject().WorldPosition(), hero->WorldPosition());
  }
}

TEST_F(FireballTest, AProjectileHomesInPassesOthersAndHurtsOnlyItsTarget) {
  // The bystander stands at x = 2, right on the line from the hero at 0 to the target at 4.
  engine::GameObject& bystander = PlaceEnemy({2, 0, 0});
  engine::GameObject& target = PlaceEnemy({4, 0, 0});
  ability->fireBall = nullptr;
  test.engine().Frame(0.01f);
  ability->Shoot(*heroStats, target, *hero);
  // At most 300 * 0.02 = 6 seconds are run, so a shot that never arrives fails the test instead of
  // hanging it.
  for (int i = 0; i < 300 && !Shots().empty(); ++i) test.engine().Frame(0.02f);
  EXPECT_TRUE(Shots().empty()) << "it reached its target";
  // 100 health, 30 magic resistance, 40 damage.
  EXPECT_EQ(target.GetComponent<game::EnemyStats>()->currentHealth, LargeNumber(90));
  EXPECT_EQ(bystander.GetComponent<game::EnemyStats>()->currentHealth, LargeNumber(100));
}

TEST_F(FireballTest, AProjectileWhoseTargetIsGoneVanishesOnTheNextStep) {
  engine::GameObject& target = PlaceEnemy({6, 0, 0});
  ability->fireBall = nullptr;
  test.engine().Frame(0.01f);
  ability->Shoot(*heroStats, target, *hero);
  test.engine().Frame(0.02f);
  ASSERT_EQ(Shots().size(), 1u);
  // The target goes at once, with the shot still in flight, so the very next frame must find it
  // missing.
  test.engine().DestroyImmediate(target);
  test.engine().Frame(0.02f);
  EXPECT_TRUE(Shots().empty());
}

}  // namespace
