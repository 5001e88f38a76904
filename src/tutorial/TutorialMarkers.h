#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/AnimatorController.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"
#include "tutorial/ArrowAnimation.h"
#include "tutorial/TutorialContent.h"

namespace game {

// Makes the tutorial's pointing arrows and tap markers: interface elements
// that take no touches, follow the control they point at (MarkerAnchor)
// and start hidden. An arrow turns its picture to "up", "right" or "left"
// when its animator is told so; a tap marker pulses.
class TutorialMarkers {
 public:
  using Target = std::function<engine::GameObject*()>;

  // `content` must outlive the markers made.
  explicit TutorialMarkers(const TutorialContent& content);

  // An arrow under `parent`, pointing `direction`, whose centre stands at
  // `offset` from the point `anchor` (fractions) of the target's rectangle.
  engine::GameObject& Arrow(engine::GameObject& parent, const std::string& name,
                            ArrowDirection direction, Target target, engine::Vector2 anchor,
                            engine::Vector2 offset, float size = 40) const;
  // A tap marker centred on the target's rectangle.
  engine::GameObject& Tap(engine::GameObject& parent, const std::string& name, Target target,
                          float size = 64) const;

  // The controller an arrow of that direction starts with.
  std::shared_ptr<const engine::AnimatorController> ArrowController(ArrowDirection direction) const;

 private:
  std::shared_ptr<const engine::AnimatorController> arrows_[4];
  std::shared_ptr<const engine::AnimatorController> tap_;
};

}  // namespace game
