#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace game {

// A tappable object that drifts left across the battlefield; a tap sets off
// a flash under the object named "Flash" and takes the collectable away. It
// pays nothing. Scenes place these by authoring; the game creates none.
class Collectable : public engine::ComponentOf<Collectable> {
 public:
  static constexpr std::string_view kTypeName = "Collectable";

  float moveSpeed = 1.5f;                     // units a game second, leftwards
  const engine::GameObject* flash = nullptr;  // authored effect template

  // The tap effect: a copy of `flash` under "Flash" (when both are there),
  // and the collectable's removal.
  void BeginFlash();

  void Update() override;
  void OnTapped() override { BeginFlash(); }
};

}  // namespace game
