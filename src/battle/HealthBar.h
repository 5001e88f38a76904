#pragma once

#include "platform/Component.h"
#include "platform/LargeNumber.h"
#include "platform/ReferenceMap.h"
#include "platform/Slider.h"

namespace game {

// A combatant's bar on a scale of 0 to 100.
class HealthBar : public engine::ComponentOf<HealthBar> {
 public:
  static constexpr std::string_view kTypeName = "HealthBar";

  engine::Slider* slider = nullptr;
  engine::LargeNumber maxHealth;  // the health that fills the bar

  // The bar is full: 100 for any positive health.
  void SetMaxHealth(const engine::LargeNumber& health);
  // The share of maxHealth left; below 0 the widget shows an empty bar.
  void SetHealth(const engine::LargeNumber& health);

  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(slider); }
};

}  // namespace game
