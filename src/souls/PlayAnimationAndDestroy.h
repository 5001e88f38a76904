#pragma once

#include "platform/Component.h"

namespace engine {
class Animator;
}

namespace game {

// An effect that removes itself once its animation is over: one second per
// clip the animator plays.
class PlayAnimationAndDestroy : public engine::ComponentOf<PlayAnimationAndDestroy> {
 public:
  static constexpr std::string_view kTypeName = "PlayAnimationAndDestroy";

  engine::Animator* anim = nullptr;  // taken before the first frame

  void Start() override;

 private:
  engine::Routine RemoveAfter(double seconds);
};

}  // namespace game
