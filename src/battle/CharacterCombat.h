#pragma once

#include <vector>

#include "core/GameEvent.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class BattleTemplates;
class CharacterStats;
class EnemyStats;
class Equipment;
enum class DamageType;

// Makes the hero fight: it finds the nearest enemy, walks up and strikes
// everything within reach, or with a ranged weapon stays put and fires the
// weapon's ability. The blows land at the hit moments of the attack
// animations, which call Attack and RangedAttack.
class CharacterCombat : public engine::ComponentOf<CharacterCombat> {
 public:
  static constexpr std::string_view kTypeName = "CharacterCombat";

  engine::GameObject* target = nullptr;  // the nearest enemy of the last frame
  CharacterStats* stats = nullptr;
  engine::Animator* anim = nullptr;
  std::vector<engine::GameObject*> enemies;  // found in the last frame
  float moveSpeed = 2;
  float meleeAttackRange = 1;  // where it stops to strike, and the strike's radius
  float lastAttackTime = 0;
  float attackSpeed = 1;  // minimum game seconds between two attack animations
  engine::GameObject* attackPosition = nullptr;  // the strike's centre, the shots' start
  bool allEnemiesKilled = false;
  engine::AudioSource* audioSource = nullptr;
  const BattleTemplates* templates = nullptr;  // where the weapons' abilities are found

  // The distance to the nearest of `objects`; it becomes the target. Of
  // equally near ones the first keeps it.
  float FindNearestEnemy(const std::vector<engine::GameObject*>& objects);
  void MoveToEnemy();
  // The melee hit: every enemy within reach of the attack position.
  void Attack();
  // The ranged hit: the weapon's ability fired at the target.
  void RangedAttack();
  void Attack(EnemyStats& enemy, DamageType damageType);
  // An enemy died: when none is left, stop walking.
  void EnemyKilled();

  // The gear changed: an item put into the right hand becomes the weapon,
  // and the weapon taken off leaves the hand empty.
  void OnEquipmentChanged(const Equipment* newItem, const Equipment* oldItem);

  // Listens for kills and for the gear that is put on.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnAnimationEvent(std::string_view name) override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  const Equipment* Weapon() const { return weapon_; }
  void PlayWeaponSound();

  // The item in the right hand, as the equipment events last told; owned by
  // whoever wears the gear.
  const Equipment* weapon_ = nullptr;
  Subscription enemyKilled_;
  Subscription equipmentChanged_;
};

}  // namespace game
