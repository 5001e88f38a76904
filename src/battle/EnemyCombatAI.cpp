/*
 * Drives an enemy against the hero: Awake finds the target once, and Update walks towards it until
 * it is within attackRange, then starts attack animations at the pace of attackSpeed. Damage is
 * dealt only when an animation event reaches OnAnimationEvent, which calls Attack or
 * AttackSpecial. Without a target the enemy stands idle.
 */
#include "battle/EnemyCombatAI.h"

#include "battle/EnemyStats.h"
#include "battle/PlayerStats.h"
#include "battle/Walking.h"
#include "platform/Animator.h"
#include "platform/Engine.h"

namespace game {
void EnemyCombatAI::Awake() {
  GetTarget();
  stats = gameObject().GetComponent<EnemyStats>();
  anim = gameObject().GetComponentInChildren<engine::Animator>(true);
}

engine::GameObject* EnemyCombatAI::GetTarget() {
  const std::vector<engine::GameObject*> heroes = engine().FindGameObjectsWithTag("Player");
  // The first object tagged "Player" is taken; with none, target becomes null and Update does
  // nothing.
  target = heroes.empty() ? nullptr : heroes.front();
  return target;
}

void EnemyCombatAI::Update() {
  if (target == nullptr) return;
  const engine::Vector3 here = gameObject().WorldPosition();
  const engine::Vector3 hero = target->WorldPosition();
  if (FlatDistance(here, hero) > attackRange) {
    if (anim != nullptr) anim->SetBool("walk", true);
    // Nothing has moved since the positions were read: the step reuses them.
    StepTowards(gameObject(), here, hero, moveSpeed * engine().time().deltaTime());
    return;
  }
  if (anim != nullptr) anim->SetBool("walk", false);
  const float now = static_cast<float>(engine().time().time());
  // With attackSpeed 2, an attack at 5.0 s allows the next only after 7.0 s.
  if (now > lastAttackTime + attackSpeed) {
    if (anim != nullptr) anim->SetTrigger("attack");
    lastAttackTime = now;
  }
}

void EnemyCombatAI::MoveToPlayer() {
  // The caller must make sure that target is set, since it is dereferenced unchecked.
  StepTowards(gameObject(), *target, moveSpeed * engine().time().deltaTime());
}

void EnemyCombatAI::Attack(PlayerStats& player, DamageType type) {
  if (stats == nullptr) return;
  const engine::LargeNumber amount =
      type == DamageType::MAGIC ? stats->magDmg.GetValue() : stats->phyDmg.GetValue();
  player.TakeDamage(amount, type, player.nPCType);
}

void EnemyCombatAI::Attack() {
  // The distance is not measured again at the hit moment, so a hero that moved off after the
  // animation began is still struck.
  if (target == nullptr) return;
  if (auto* player = target->GetComponent<PlayerStats>()) Attack(*player, damageType);
}

void EnemyCombatAI::AttackSpecial() {
  Attack();
  if (attackEffectTemplate == nullptr || target == nullptr) return;
  engine::GameObject& effect = engine().Instantiate(*attackEffectTemplate);
  // The copy is moved onto the hero and its rotation cleared, so the template's own placement does
  // not matter.
  effect.SetWorldPosition(target->WorldPosition());
  effect.transform.rotation = 0;
}

void EnemyCombatAI::OnAnimationEvent(std::string_view name) {
  if (name == "Attack") {
    Attack();
  } else if (name == "AttackSpecial") {
    AttackSpecial();
  }
}

void EnemyCombatAI::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(target);
  map.Remap(stats);
  map.Remap(anim);
}

}  // namespace game
