#pragma once

#include <memory>
#include <vector>

#include "battle/BattleContent.h"
#include "battle/LevelGroup.h"
#include "platform/GameObject.h"
#include "ui/GameAssets.h"

namespace game {

// The battle's object templates made from the authored content: one per
// enemy kind, and the shared display templates. Templates live outside
// every scene; copies of them fight.
class BattleTemplates {
 public:
  explicit BattleTemplates(const BattleContent& content);

  // The level groups, drawing on the enemy templates held here.
  std::vector<LevelGroup> LevelGroups() const;
  const engine::GameObject& Enemy(const std::string& id) const;
  // The ability a weapon names ("fireball"), or null for an unknown one.
  const class Ability* AbilityFor(const std::string& id) const;
  // The object template that carries that ability, or null for an unknown
  // id: what the equipment manager attaches to the hero.
  const engine::GameObject* AbilityTemplate(const std::string& id) const;
  // The effect a tapped drifting collectable sets off under "Flash".
  const engine::GameObject& Flash() const { return *flash_; }
  // A seed that sprouts where the tree drops it.
  const engine::GameObject& Seed() const { return *seed_; }

  // The display templates: the damage text, the soul and the ingot.
  static std::unique_ptr<GameAssets> MakeGameAssets(const BattleContent& content);
  // A combatant's body: sprite, animator, collider, health bar and stats.
  static void Dress(engine::GameObject& object, const CombatantDefinition& definition,
                    class CharacterStats& stats);

 private:
  const BattleContent& content_;
  std::vector<std::unique_ptr<engine::GameObject>> enemies_;
  std::unique_ptr<engine::GameObject> hitEffect_;
  std::unique_ptr<engine::GameObject> flash_;
  std::unique_ptr<engine::GameObject> seed_;
  std::unique_ptr<engine::GameObject> fireball_;
  std::unique_ptr<engine::GameObject> fireballAbility_;
};

}  // namespace game
