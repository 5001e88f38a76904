#include "battle/HealthBar.h"

#include <cmath>

namespace game {

void HealthBar::SetMaxHealth(const engine::LargeNumber& health) {
  maxHealth = health;
  if (slider == nullptr) return;
  // A health of 0 would make this 0/0; authored healths are positive.
  const double full = health != 0 ? std::floor(100 * (health / health).ToDouble()) : 100;
  slider->maxValue = static_cast<float>(full);
  slider->SetValue(static_cast<float>(full));
}

void HealthBar::SetHealth(const engine::LargeNumber& health) {
  if (slider == nullptr || maxHealth == 0) return;
  slider->SetValue(static_cast<float>(100 * (health / maxHealth).ToDouble()));
}

}  // namespace game
