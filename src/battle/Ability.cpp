/*
 * Copies a projectile template into the game, places it at the firing point and, if the copy has a
 * Fireball, hands it the target and the damage. A null template launches nothing. FireballAbility
 * fires the base shot first, then its own projectile by the same path.
 */
#include "battle/Ability.h"

#include "battle/CharacterStats.h"
#include "battle/Fireball.h"
#include "platform/Engine.h"

namespace game {

void Ability::Launch(const engine::GameObject& original, CharacterStats& stats,
                     engine::GameObject& target, const engine::GameObject& point) const {
  engine::GameObject& shot = stats.engine().Instantiate(original);
  shot.SetWorldPosition(point.WorldPosition());
  shot.transform.rotation = point.WorldRotation();
  if (auto* fireball = shot.GetComponent<Fireball>()) {
    fireball->target = engine::ObjectHandle(&target);
    // The shooter's magic damage is read at launch and added to the projectile's own: 10 and 25
    // give 35.
    fireball->finalDamage = engine::LargeNumber(fireball->baseDamage) + stats.magDmg.GetValue();
  }
}

void Ability::Shoot(CharacterStats& stats, engine::GameObject& target,
                    const engine::GameObject& point) const {
  if (projectile != nullptr) Launch(*projectile, stats, target, point);
}

void FireballAbility::Shoot(CharacterStats& stats, engine::GameObject& target,
                            const engine::GameObject& point) const {
  Ability::Shoot(stats, target, point);
  if (fireBall != nullptr) Launch(*fireBall, stats, target, point);
}

}  // namespace game
