/*
 * Drives the hero's attacks in two stages. Each Update looks up the enemies, takes the nearest as
 * target and either walks or sets an attack trigger, but deals no damage itself. Damage comes
 * later, when the animation calls OnAnimationEvent, so the hit methods check afresh what they
 * need. The weapon in hand decides between melee and ranged, and it is known here only through
 * equipment events.
 */
#include "battle/CharacterCombat.h"

#include <algorithm>
#include <limits>

#include "battle/Ability.h"
#include "battle/BattleTemplates.h"
#include "battle/CharacterStats.h"
#include "battle/EnemyStats.h"
#include "battle/Walking.h"
#include "core/GameEvents.h"
#include "items/Equipment.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "ui/Settings.h"

namespace game {
void CharacterCombat::Awake() {
  stats = gameObject().GetComponent<CharacterStats>();
  anim = gameObject().GetComponentInChildren<engine::Animator>(true);
  audioSource = gameObject().GetComponent<engine::AudioSource>();
  enemyKilled_ = GameEvents::enemyKilled.Subscribe([this] { EnemyKilled(); });
  equipmentChanged_ = GameEvents::equipmentChanged.Subscribe(
      [this](Equipment* newItem, Equipment* oldItem) { OnEquipmentChanged(newItem, oldItem); });
}

void CharacterCombat::OnEquipmentChanged(const Equipment* newItem, const Equipment* oldItem) {
  // The old item is cleared before the new one is set, so swapping sword A for sword B ends with B
  // in hand. Taking off an item that is not the weapon changes nothing.
  if (oldItem != nullptr && oldItem == weapon_) weapon_ = nullptr;
  if (newItem != nullptr && newItem->equipSlot == EquipmentSlot::RIGHT_HAND) weapon_ = newItem;
}

void CharacterCombat::OnDestroy() {
  // The callbacks capture this component, so they must not outlive it.
  enemyKilled_.Reset();
  equipmentChanged_.Reset();
}

void CharacterCombat::Update() {
  engine().FindGameObjectsWithTag("Enemy", enemies);
  if (enemies.empty()) return;
  // Undoes the flag a last kill has set; otherwise MoveToEnemy would refuse to walk to the next
  // enemies.
  allEnemiesKilled = false;
  const float distance = FindNearestEnemy(enemies);
  const Equipment* weapon = Weapon();
  if (weapon == nullptr) return;  // nothing in hand: neither walk nor strike

  const char* trigger = nullptr;
  if (weapon->weaponType == WeaponType::RANGED) {
    trigger = "ranged_attack";
  } else if (distance <= meleeAttackRange) {
    trigger = "attack";
  } else {
    if (anim != nullptr) anim->SetBool("walk", true);
    MoveToEnemy();
    return;
  }
  if (anim != nullptr) anim->SetBool("walk", false);
  const float now = static_cast<float>(engine().time().time());
  // The interval runs from trigger to trigger, not from the hit. With attackSpeed 1 and a trigger
  // at 10.0, a frame at exactly 11.0 still waits.
  if (now > lastAttackTime + attackSpeed) {
    if (anim != nullptr) anim->SetTrigger(trigger);
    lastAttackTime = now;
  }
}

float CharacterCombat::FindNearestEnemy(const std::vector<engine::GameObject*>& objects) {
  // Any ordinary distance beats this start value. An empty list returns it unchanged and leaves
  // target as it was.
  float best = std::numeric_limits<float>::max();
  const engine::Vector3 here = gameObject().WorldPosition();
  for (engine::GameObject* object : objects) {
    const float distance = FlatDistance(here, object->WorldPosition());
    if (distance < best) {
      best = distance;
      target = object;
    }
  }
  return best;
}

void CharacterCombat::MoveToEnemy() {
  if (allEnemiesKilled || target == nullptr) return;
  // Scaling by the frame time keeps the pace independent of frame rate: speed 2 over 0.02 s is a
  // step of 0.04 units.
  StepTowards(gameObject(), *target, moveSpeed * engine().time().deltaTime());
}

void CharacterCombat::PlayWeaponSound() {
  const Equipment* weapon = Weapon();
  if (weapon == nullptr || audioSource == nullptr) return;
  const std::string clip = weapon->GetSound(engine().random());
  if (!clip.empty()) Settings::PlayEffect(*audioSource, clip);
}

void CharacterCombat::Attack() {
  const engine::GameObject* centre = attackPosition != nullptr ? attackPosition : &gameObject();
  const engine::Vector3 at = centre->WorldPosition();
  for (engine::GameObject* hit : engine().physics().OverlapCircle(at.xy(), meleeAttackRange)) {
    auto* enemy = hit->GetComponent<EnemyStats>();
    // The circle can also catch bodies that are not enemies. The sound comes after this check, so
    // a swing that meets no enemy is silent and one that meets three plays it three times.
    if (enemy == nullptr) continue;
    PlayWeaponSound();
    Attack(*enemy, DamageType::PHYSICAL);
  }
}

void CharacterCombat::Attack(EnemyStats& enemy, DamageType damageType) {
  if (stats == nullptr) return;
  // This is the raw amount; TakeDamage subtracts the enemy's resistance, so 30 against 10 costs 20
  // health.
  const engine::LargeNumber amount =
      damageType == DamageType::MAGIC ? stats->magDmg.GetValue() : stats->phyDmg.GetValue();
  enemy.TakeDamage(amount, damageType, enemy.nPCType);
}

void CharacterCombat::RangedAttack() {
  if (enemies.empty() || target == nullptr || stats == nullptr) return;
  // The hit moment may come in a frame after the target was removed (a
  // stage load clears the enemies) and before the next search: the target
  // is shot only while it is still among the enemies in the scene.
  const std::vector<engine::GameObject*> alive = engine().FindGameObjectsWithTag("Enemy");
  // Compares addresses only, so a target that is already gone is never dereferenced.
  if (std::find(alive.begin(), alive.end(), target) == alive.end()) return;
  const Equipment* weapon = Weapon();
  if (weapon == nullptr || weapon->abilities.empty() || templates == nullptr) return;
  // Only the first listed ability is fired, even if the weapon names more.
  const Ability* ability = templates->AbilityFor(weapon->abilities.front());
  if (ability == nullptr) return;
  PlayWeaponSound();
  const engine::GameObject& point = attackPosition != nullptr ? *attackPosition : gameObject();
  ability->Shoot(*stats, *target, point);
}

void CharacterCombat::EnemyKilled() {
  // Searches the scene again because `enemies` still holds what the last Update found.
  if (engine().FindGameObjectsWithTag("Enemy").empty()) allEnemiesKilled = true;
}

void CharacterCombat::OnAnimationEvent(std::string_view name) {
  if (name == "Attack") {
    Attack();
  } else if (name == "RangedAttack") {
    RangedAttack();
  }
}

void CharacterCombat::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(target);
  map.Remap(stats);
  map.Remap(anim);
  map.Remap(attackPosition);
  map.Remap(audioSource);
}

}  // namespace game
