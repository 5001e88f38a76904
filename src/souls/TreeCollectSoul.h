#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace game {

// The tree's catch: a soul that reaches its trigger is taken in and
// announced through GameEvents::soulCollected.
class TreeCollectSoul : public engine::ComponentOf<TreeCollectSoul> {
 public:
  static constexpr std::string_view kTypeName = "TreeCollectSoul";

  // Removes `other` and raises soulCollected when it is a travelling soul;
  // anything else passes unnoticed.
  void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace game
