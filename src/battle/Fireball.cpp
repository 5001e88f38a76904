/*
 * Steers a projectile by force towards one target, deals finalDamage as magic damage on touching
 * it, and then removes itself.
 */
#include "battle/Fireball.h"

#include <cmath>

#include "battle/EnemyStats.h"
#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"

namespace game {

void Fireball::Awake() {
  if (rb == nullptr) rb = gameObject().GetComponent<engine::Rigidbody2D>();
}

void Fireball::FixedUpdate() {
  engine::GameObject* homing = target.get();
  // With its target gone the projectile has nothing to hit, so it is removed at once and the step
  // ends.
  if (homing == nullptr) {
    engine().DestroyImmediate(gameObject());
    return;
  }
  const engine::Vector3 to = homing->WorldPosition();
  const engine::Vector3 at = gameObject().WorldPosition();
  engine::Vector2 v{to.x - at.x, to.y - at.y};
  const float length = v.Length();
  // Scaling to length 1 keeps the push equal to speed at any distance; the test avoids dividing by
  // 0 when both positions coincide.
  if (length > 0) v = v * (1 / length);
  if (rb != nullptr) rb->AddRelativeForce(v * speed);
}

void Fireball::OnTriggerEnter(engine::GameObject& other) {
  if (&other != target.get()) return;
  auto* enemy = other.GetComponent<EnemyStats>();
  if (enemy == nullptr) return;
  enemy->TakeDamage(finalDamage, DamageType::MAGIC, enemy->nPCType);
  engine().Destroy(gameObject());
}

void Fireball::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(rb);
}

}  // namespace game
