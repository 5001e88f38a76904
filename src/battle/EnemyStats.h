#pragma once

#include "battle/CharacterStats.h"

namespace game {

// An enemy. Dying releases a soul, sometimes an ingot, and removes it.
class EnemyStats : public CharacterStats {
 public:
  static constexpr std::string_view kTypeName = "EnemyStats";

  EnemyStats() { nPCType = NPCType::ENEMY; }
  EnemyStats(const EnemyStats&) = default;

  void Die() override;

  std::string_view TypeName() const override { return kTypeName; }
  std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<EnemyStats>(*this);
  }

 private:
  // An ingot drops for a draw of 0 to 2 out of 0 to 99.
  static constexpr int kIngotChanceBelow = 3;
};

}  // namespace game
