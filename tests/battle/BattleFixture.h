/*
 * Builds a small battlefield out of real game components, so that battle tests can drive it frame
 * by frame. Two free functions make display and enemy templates; the fixture's constructor places
 * the managers, the hero and the spawn points in the test engine's scene and wires them to each
 * other by pointer. A derived test sets fields on the battle manager or the hero, advances frames,
 * and reads the results back through the same pointers.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/EnemyStats.h"
#include "battle/HealthBar.h"
#include "battle/PlayerManager.h"
#include "battle/PlayerStats.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "souls/Soul.h"
#include "support/TestEngine.h"
#include "ui/FloatingText.h"
#include "ui/GameAssets.h"

namespace battle_test {

// Small display templates: a floating text, a soul, an ingot.
inline std::unique_ptr<game::GameAssets> MakeAssets() {
  auto assets = std::make_unique<game::GameAssets>();
  assets->damageFloatingText = engine::Engine::CreateTemplate("damageFloatingText");
  assets->damageFloatingText->AddComponent<engine::Text>();
  assets->damageFloatingText->AddComponent<game::FloatingText>();
  assets->soul = engine::Engine::CreateTemplate("soul");
  assets->soul->AddComponent<game::Soul>();
  assets->ingot = engine::Engine::CreateTemplate("ingot");
  return assets;
}

// An enemy template with the given base stats and a health bar.
inline std::unique_ptr<engine::GameObject> MakeEnemy(const std::string& name, int health,
                                                     int damage, int resistance) {
  auto enemy = engine::Engine::CreateTemplate(name);
  enemy->set_tag("Enemy");
  auto& stats = enemy->AddComponent<game::EnemyStats>();
  // Both damage types share one value, as do both resistances, so a test may strike with either
  // type and expect the same result. Against a resistance of 30, a blow of 120 deals 90.
  stats.health.baseValue = health;
  stats.phyDmg.baseValue = damage;
  stats.magDmg.baseValue = damage;
  stats.phyRes.baseValue = resistance;
  stats.magRes.baseValue = resistance;
  engine::GameObject& bar = enemy->CreateChild("healthBar");
  auto& healthBar = bar.AddComponent<game::HealthBar>();
  healthBar.slider = &bar.AddComponent<engine::Slider>();
  stats.healthBar = &healthBar;
  return enemy;
}

// A battlefield: game manager, hero, spawn points and a battle manager with
// level groups of the test's enemy templates.
class BattleFixture : public ::testing::Test {
 protected:
  BattleFixture() {
    game::GameAssets::SetLoader(MakeAssets);
    // The two templates differ in nothing but their names, so an enemy's name tells which level
    // group it came from.
    enemyTemplates.push_back(MakeEnemy("grunt", 100, 10, 30));
    enemyTemplates.push_back(MakeEnemy("brute", 100, 10, 30));
    engine::Scene& scene = test.scene();
    scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    hero = &scene.CreateObject("hero");
    hero->set_tag("Player");
    heroStats = &hero->AddComponent<game::PlayerStats>();
    heroStats->health.baseValue = 500;
    scene.CreateObject("PlayerManager").AddComponent<game::PlayerManager>().player = hero;
    engine::GameObject& spawn = scene.CreateObject("playerSpawn");
    spawn.transform.position = {-2, 0, 0};
    engine::GameObject& ground = scene.CreateObject("groundSpawn");
    ground.transform.position = {3, 0, 0};
    engine::GameObject& flying = scene.CreateObject("flyingSpawn");
    battle = &scene.CreateObject("BattleManager").AddComponent<game::BattleManager>();
    battle->player = hero;
    battle->playerSpawn = &spawn;
    battle->groundSpawn = &ground;
    battle->flyingSpawn = &flying;
    // Each group holds a bare pointer to its template, which the fixture keeps alive in
    // enemyTemplates. Two groups make two sections, the least that shows a change of section.
    battle->levelGroups = {game::LevelGroup{{enemyTemplates[0].get()}},
                           game::LevelGroup{{enemyTemplates[1].get()}}};
    battle->achievementID = {"reachWave100"};
  }
  ~BattleFixture() override { test.Reset(); }

  // Counts what stands under the ground spawn point, leaving out enemies already marked for
  // removal but not yet gone. Children of the flying spawn point are not looked at.
  std::vector<engine::GameObject*> Enemies() const {
    std::vector<engine::GameObject*> enemies;
    for (const auto& child : battle->groundSpawn->children())
      if (!child->removalPending()) enemies.push_back(child.get());
    return enemies;
  }
  // Enough frames for a stage to place all its enemies (one per second at most).
  void PlaceAll() { test.Frames(12, 1.0f); }

  // Declared before the engine and so destroyed after it, because members go in reverse order. The
  // battle manager's pointers to the templates therefore stay valid while the engine is torn down.
  std::vector<std::unique_ptr<engine::GameObject>> enemyTemplates;
  testing_support::TestEngine test;
  engine::GameObject* hero = nullptr;
  game::PlayerStats* heroStats = nullptr;
  game::BattleManager* battle = nullptr;
};

}  // namespace battle_test
