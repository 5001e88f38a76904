#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

// Marks a soul released by a fallen enemy: a stage load removes every
// soul still in flight.
class Soul : public engine::ComponentOf<Soul> {
 public:
  static constexpr std::string_view kTypeName = "Soul";

  engine::GameObject* treeLocation = nullptr;  // "Soul Gathering Location"
  float time = 0;                              // physics seconds since it was made

  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(treeLocation); }
};

}  // namespace game
