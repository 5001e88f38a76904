#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

// Carries a soul straight toward the tree picture shown when it started, a
// fixed distance every physics step.
class SoulTravel : public engine::ComponentOf<SoulTravel> {
 public:
  static constexpr std::string_view kTypeName = "SoulTravel";

  engine::GameObject* treeImageManager = nullptr;  // "Tree Image Parent"
  engine::GameObject* activeSeed = nullptr;        // its first active child
  float speed = 0.06f;                             // world units per physics step

  // Finds the tree and the picture it shows.
  void Start() override;
  // Moves at most `speed` toward the picture; stays put for good when none
  // was shown at the start.
  void FixedUpdate() override;
  void RemapReferences(const engine::ReferenceMap& map) override {
    map.Remap(treeImageManager);
    map.Remap(activeSeed);
  }
};

}  // namespace game
