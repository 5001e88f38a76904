#pragma once

#include "core/CombatTypes.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace engine {
class Animator;
}

namespace game {

class EnemyStats;
class PlayerStats;

// Makes an enemy walk up to the hero and strike it. The blow itself lands
// at the hit moment of the attack animation, which calls Attack or
// AttackSpecial.
class EnemyCombatAI : public engine::ComponentOf<EnemyCombatAI> {
 public:
  static constexpr std::string_view kTypeName = "EnemyCombatAI";

  engine::GameObject* target = nullptr;  // the hero, found by its tag
  EnemyStats* stats = nullptr;
  engine::Animator* anim = nullptr;
  float moveSpeed = 1;    // units a second
  float attackRange = 1;  // distance at which it stops and strikes
  float lastAttackTime = 0;
  float attackSpeed = 1;  // minimum game seconds between two attacks
  DamageType damageType = DamageType::PHYSICAL;
  const engine::GameObject* attackEffectTemplate = nullptr;  // shown on the hero by the special

  engine::GameObject* GetTarget();
  void MoveToPlayer();
  // One blow of the enemy's damage type to the hero.
  void Attack();
  // The same blow, then the effect on the hero.
  void AttackSpecial();
  void Attack(PlayerStats& player, DamageType type);

  void Awake() override;
  void Update() override;
  void OnAnimationEvent(std::string_view name) override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
