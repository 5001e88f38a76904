#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace game {

// Keeps an arrow or a tap marker over the control it points at, wherever
// that control is drawn (scrolled, or made anew), and draws the marker only
// while the control itself can be seen. The marker's object is an interface
// element centred on its own rectangle.
class MarkerAnchor : public engine::ComponentOf<MarkerAnchor> {
 public:
  static constexpr std::string_view kTypeName = "MarkerAnchor";

  // The control, asked for every frame: one made while the game runs (a
  // shop offer) is found when it is there. Null while there is none.
  std::function<engine::GameObject*()> target;
  // The point of the control's rectangle the marker is set by, as fractions
  // of its width and height (0.5, 0.5 its centre), and where the marker's
  // centre goes from there, in screen units.
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 offset;

  // A target that is a fixed object.
  static std::function<engine::GameObject*()> Fixed(engine::GameObject* object) {
    return [object] { return object; };
  }

  // Whether `object` can be seen now: active, in no panel made transparent,
  // and inside the view of any scroll view it moves in.
  static bool Visible(const engine::GameObject& object);

  // Follows at once, so that the first frame it is drawn in is right.
  void OnEnable() override;
  void Update() override;

 private:
  void Follow();
};

}  // namespace game
