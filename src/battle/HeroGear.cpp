/*
 * Adds and removes the ability objects that hang on the hero as children, and passes the clearing
 * of modifiers on to the shared PlayerStats, if there is one. An unknown ability ID attaches
 * nothing.
 */
#include "battle/HeroGear.h"

#include <vector>

#include "battle/Ability.h"
#include "battle/BattleTemplates.h"
#include "battle/PlayerStats.h"
#include "platform/Engine.h"

namespace game {

void HeroGear::AttachAbility(const std::string& abilityID) {
  if (templates == nullptr) return;
  const engine::GameObject* original = templates->AbilityTemplate(abilityID);
  if (original == nullptr) return;
  engine::GameObject& copy = engine().Instantiate(*original, &gameObject());
  if (Ability* ability = copy.GetComponent<Ability>())
    ability->projectilePoint = engine().Find("Attack Position");
}

void HeroGear::RemoveAbilities() {
  // Collected first: removing children while walking them would skip some.
  std::vector<engine::GameObject*> attached;
  // Only direct children carrying an Ability are collected, so others, such as the attack
  // position, stay on the hero.
  for (const auto& child : gameObject().children())
    if (child->GetComponent<Ability>() != nullptr) attached.push_back(child.get());
  for (engine::GameObject* object : attached) engine().DestroyImmediate(*object);
}

void HeroGear::RemoveAllModifiers() {
  if (PlayerStats::instance != nullptr) PlayerStats::instance->RemoveAllModifiers();
}

}  // namespace game
