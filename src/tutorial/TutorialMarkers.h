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

  using Layout = TutorialContent::MarkerLayout;

  // An arrow under `parent`, pointing `direction`, placed by the target's
  // rectangle as `layout` says, its nudge as long as the layout's slide.
  engine::GameObject& Arrow(engine::GameObject& parent, const std::string& name,
                            ArrowDirection direction, Target target, const Layout& layout) const;
  // A tap marker placed by the target's rectangle as `layout` says.
  engine::GameObject& Tap(engine::GameObject& parent, const std::string& name, Target target,
                          const Layout& layout) const;

  // The controller an arrow of that direction starts with.
  std::shared_ptr<const engine::AnimatorController> ArrowController(ArrowDirection direction) const;

 private:
  std::shared_ptr<const engine::AnimatorController> arrows_[4];
  std::shared_ptr<const engine::AnimatorController> tap_;
};

}  // namespace game
