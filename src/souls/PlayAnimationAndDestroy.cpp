/*
 * Counts the animator's playing clips once at the start, then a routine waits that many seconds
 * and destroys the object.
 */
#include "souls/PlayAnimationAndDestroy.h"

#include "platform/Animator.h"
#include "platform/Engine.h"

namespace game {

void PlayAnimationAndDestroy::Start() {
  anim = gameObject().GetComponent<engine::Animator>();
  // Without an animator the wait is 0 seconds.
  const int clips = anim != nullptr ? anim->playingClipCount() : 0;
  StartRoutine(RemoveAfter(clips));
}

engine::Routine PlayAnimationAndDestroy::RemoveAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  engine().Destroy(gameObject());
}

}  // namespace game
