/*
 * Gives other code one shared way to the hero's object: Awake claims `instance` for this component
 * and OnDestroy releases it.
 */
#pragma once

#include "core/SharedInstance.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

// Holds the hero's object for whoever needs to reach it.
class PlayerManager : public engine::ComponentOf<PlayerManager> {
 public:
  static constexpr std::string_view kTypeName = "PlayerManager";
  static PlayerManager* instance;

  // Starts null and is not looked up here; it has to be assigned from outside.
  engine::GameObject* player = nullptr;

  void Awake() override { SharedInstance<PlayerManager>::Claim(instance, *this); }
  void OnDestroy() override { SharedInstance<PlayerManager>::Release(instance, *this); }
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(player); }
};

}  // namespace game
