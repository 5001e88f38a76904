#pragma once

#include <vector>

#include "battle/CharacterStats.h"
#include "core/GameEvent.h"

namespace game {

class Equipment;

// The hero. Its death is only reported: the next stage load revives it.
class PlayerStats : public CharacterStats {
 public:
  static constexpr std::string_view kTypeName = "PlayerStats";
  static PlayerStats* instance;

  // Called, without arguments, each time the hero dies.
  struct OnPlayerDeath : GameEvent<> {};
  OnPlayerDeath onPlayerDeath;

  PlayerStats() { nPCType = NPCType::PLAYER; }
  PlayerStats(const PlayerStats& other) : CharacterStats(other) {}

  void Die() override;
  // The gear's contribution: each modifier times (tempLevel + permaLevel + 1)
  // of the item at this moment. Level changes come bracketed, so the removal
  // finds what was added. The current health stays until the next revival.
  void OnEquipmentChanged(Equipment* newItem, Equipment* oldItem);
  // Empties the modifiers of the five stats the gear moves.
  void RemoveAllModifiers();

  std::string_view TypeName() const override { return kTypeName; }
  std::unique_ptr<engine::Component> Clone() const override {
    return std::make_unique<PlayerStats>(*this);
  }
  void Awake() override;
  void OnDestroy() override;

 private:
  Subscription equipmentChanges_;
};

}  // namespace game
