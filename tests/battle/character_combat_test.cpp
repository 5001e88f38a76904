/*
 * Checks how the hero picks a target, walks to it and strikes, for melee and ranged weapons. The
 * fixture extends the battlefield with a combat component, sound settings and a weapon put on
 * through the equipment event. Tests place enemies at chosen distances, run a frame so that
 * components start, and then either let frames drive the hero or trigger the moment of the hit
 * directly.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/BattleContent.h"
#include "battle/BattleTemplates.h"
#include "battle/CharacterCombat.h"
#include "core/GameEvents.h"
#include "items/Equipment.h"
#include "platform/AudioSource.h"
#include "platform/Collider.h"
#include "platform/Rigidbody2D.h"
#include "ui/Settings.h"

namespace {

using battle_test::BattleFixture;
using engine::LargeNumber;

// The hero with a weapon in its right hand and enemies it can find.
class CharacterCombatTest : public BattleFixture {
 protected:
  CharacterCombatTest() {
    // Moved from the spawn point to the origin, so an enemy's coordinates give its distance
    // directly.
    hero->transform.position = {0, 0, 0};
    hero->AddComponent<engine::AudioSource>();
    combat = &hero->AddComponent<game::CharacterCombat>();
    combat->meleeAttackRange = 1.5f;
    combat->moveSpeed = 2;
    auto& settings = test.scene().CreateObject("Settings").AddComponent<game::Settings>();
    settings.sfxEnabled = true;
    weapon = std::make_shared<game::Equipment>();
    weapon->equipSlot = game::EquipmentSlot::RIGHT_HAND;
    weapon->sounds = {"audio/swing.wav"};
    // Put on as the equipment manager announces it.
    game::GameEvents::equipmentChanged.Raise(weapon.get(), nullptr);
    // Against the template's resistance of 30, each blow deals 20.
    heroStats->phyDmg.baseValue = 50;
  }
  // Gives the enemy a collider, by which an attack can find it, and a kinematic body, which
  // physics forces do not push away from its place.
  engine::GameObject& PlaceEnemy(const std::string& name, engine::Vector3 at) {
    engine::GameObject& enemy = test.engine().Instantiate(*enemyTemplates[0]);
    enemy.set_name(name);
    enemy.transform.position = at;
    auto& collider = enemy.AddComponent<engine::Collider>();
    collider.shape = engine::Collider::Shape::Circle;
    collider.radius = 0.3f;
    enemy.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    return enemy;
  }
  LargeNumber HealthOf(engine::GameObject& enemy) {
    return enemy.GetComponent<game::EnemyStats>()->currentHealth;
  }

  game::CharacterCombat* combat = nullptr;
  std::shared_ptr<game::Equipment> weapon;
};

TEST_F(CharacterCombatTest, OfEquallyNearEnemiesTheFirstIsTheTarget) {
  engine::GameObject& first = PlaceEnemy("first", {3, 0, 0});
  engine::GameObject& second = PlaceEnemy("second", {-3, 0, 0});
  // Both stand 3 away on opposite sides. A later enemy must be strictly nearer to replace the one
  // found first.
  EXPECT_FLOAT_EQ(combat->FindNearestEnemy({&first, &second}), 3.0f);
  EXPECT_EQ(combat->target, &first);
}

TEST_F(CharacterCombatTest, AMeleeHeroWalksUpButARangedOneNeverWalks) {
  PlaceEnemy("far", {6, 0, 0});
  // The short frame lets the components start; the half second at speed 2 then covers 1 unit. The
  // tolerance takes in the 0.02 that the first frame may add.
  test.engine().Frame(0.01f);
  test.engine().Frame(0.5f);
  EXPECT_NEAR(hero->WorldPosition().x, 2 * 0.5f, 0.05f) << "walks towards the target";

  // The hero is still about 5 away from the enemy, far beyond the melee reach of 1.5, so a melee
  // hero would go on walking here.
  weapon->weaponType = game::WeaponType::RANGED;
  const float before = hero->WorldPosition().x;
  test.Frames(10, 0.5f);
  EXPECT_FLOAT_EQ(hero->WorldPosition().x, before);
}

TEST_F(CharacterCombatTest, ARangedHitWhoseTargetIsGoneShootsNothing) {
  const game::BattleContent content = game::BattleContent::Load(GROVEWARDEN_CONTENT_DIR);
  const game::BattleTemplates templates(content);
  combat->templates = &templates;
  weapon->weaponType = game::WeaponType::RANGED;
  weapon->abilities = {"fireball"};
  // If the ability were unknown, no shot would appear in any case and the test would prove
  // nothing.
  ASSERT_NE(templates.AbilityFor("fireball"), nullptr);
  engine::GameObject& enemy = PlaceEnemy("gone", {4, 0, 0});
  enemy.set_tag("Enemy");
  combat->enemies = {&enemy};
  combat->target = &enemy;
  const std::size_t before = test.engine().Roots().size();
  // The enemy goes at once, not at the end of a frame, while the hero's target was set to it. The
  // number of roots must fall by exactly one: the enemy is gone and no projectile has taken its
  // place.
  test.engine().DestroyImmediate(enemy);
  combat->RangedAttack();  // the hit moment of an attack begun at it
  EXPECT_EQ(test.engine().Roots().size(), before - 1) << "no shot at a removed target";
}

TEST_F(CharacterCombatTest, OneSwingHitsEveryEnemyInReachAndSoundsForEach) {
  // Three enemies stand 1 away, inside the reach of 1.5, and the fourth at 4 is outside it.
  std::vector<engine::GameObject*> enemies = {
      &PlaceEnemy("a", {1, 0, 0}), &PlaceEnemy("b", {0, 1, 0}), &PlaceEnemy("c", {-1, 0, 0})};
  engine::GameObject& away = PlaceEnemy("away", {4, 0, 0});
  test.engine().Frame(0.01f);
  combat->OnAnimationEvent("Attack");
  for (engine::GameObject* enemy : enemies)
    EXPECT_EQ(HealthOf(*enemy), LargeNumber(100 - (50 - 30))) << enemy->name();
  EXPECT_EQ(HealthOf(away), LargeNumber(100));
  EXPECT_EQ(test.audio().CountOf("audio/swing.wav"), 3);

  game::Settings::Instance(test.engine())->sfxEnabled = false;
  // The second blow takes the first enemy from 80 to 60, while the sound count stays at the 3 of
  // the first swing.
  combat->OnAnimationEvent("Attack");
  EXPECT_EQ(test.audio().CountOf("audio/swing.wav"), 3) << "no sound while effects are off";
  EXPECT_EQ(HealthOf(*enemies[0]), LargeNumber(60)) << "the blow still lands";
}

}  // namespace
