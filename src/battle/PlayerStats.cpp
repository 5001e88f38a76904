#include "battle/PlayerStats.h"

namespace game {

PlayerStats* PlayerStats::instance = nullptr;

void PlayerStats::Awake() {
  instance = this;
}

void PlayerStats::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PlayerStats::Die() {
  CharacterStats::Die();
  onPlayerDeath.Raise();
}

void PlayerStats::RemoveAllModifiers() {
  health.RemoveAllModifiers();
  phyDmg.RemoveAllModifiers();
  phyRes.RemoveAllModifiers();
  magDmg.RemoveAllModifiers();
  magRes.RemoveAllModifiers();
}

}  // namespace game
