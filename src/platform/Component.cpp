/*
 * Carries a component's enabled switch and its routines to the engine, which it reaches through
 * the owning object.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform;
}

Engine& Component::engine() const {
  return owner_->engine();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshDue();
  Scene* scene = owner_ != nullptr ? owner_->scene() : nullptr;
  if (scene == nullptr || !scene->live() || !owner_->activeInHierarchy()) return;
  if (enabled) {
    engine().ActivateComponent(*this);
  } else if (enableCalled_) {
    // Cleared before the call, so that a nested switch made inside OnDisable does not find it
    // still set and run OnDisable again.
    enableCalled_ = false;
    OnDisable();
  }
}

void Component::RefreshDue() {
  // The order test comes first because an unregistered component may have no owner to reach the
  // engine through.
  if (registrationOrder_ == 0 || frameCalls_ == 0) return;
  owner_->engine().RefreshDue(*this);
}

void Component::StartRoutine(Routine routine) {
  Engine& e = engine();
  e.routines().Start(*this, std::move(routine), e.time().time(), e.time().frameCount());
}

void Component::StopAllRoutines() {
  if (owner_ != nullptr && owner_->scene() != nullptr) engine().routines().StopOwnedBy(*this);
}

}  // namespace engine
