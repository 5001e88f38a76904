/*
 * Runs the tree's glow as a small state machine driven by game time. The reseed-possible event
 * sets the active flag, Update then moves the time up and back down while writing the matching
 * alpha to the outlines, and at the bottom it switches itself off until the next event. The two
 * fading flags choose the branch, and with neither set Update changes nothing, which is why Start
 * has to set the first one.
 */
#include "souls/TreeGlow.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "platform/Engine.h"

namespace game {

void TreeGlow::Start() {
  subscriptions_.push_back(GameEvents::performReseedEvent.Subscribe([this] { ResetData(); }));
  subscriptions_.push_back(GameEvents::canReseedEvent.Subscribe([this] { StartGlow(); }));
  SetOutline(0);
  fadingIn = true;
}

void TreeGlow::OnDestroy() {
  // The handlers capture `this`, so they are dropped when the component goes.
  subscriptions_.clear();
}

void TreeGlow::StartGlow() {
  isActive = true;
}

void TreeGlow::ResetData() {
  SetOutline(0);
}

void TreeGlow::ShowSeeds() {
  if (seed == nullptr) return;
  for (const engine::GameObject* point : seeds) {
    if (point == nullptr) continue;
    engine::GameObject& copy = engine().Instantiate(*seed);
    copy.transform.position = point->WorldPosition();
    copy.transform.rotation = 0;
  }
}

void TreeGlow::Update() {
  if (!isActive) return;
  const float dt = engine().time().deltaTime();
  // The time is held to its ends before the alpha is taken from it, so that
  // a frame that overshoots an end draws that end and no more.
  if (fadingIn) {
    time += dt;
    const bool risen = time >= 1;
    if (risen) time = 1;
    alpha = std::clamp(time / total, 0.0f, 1.0f);
    SetOutline(alpha);
    if (risen) {
      fadingIn = false;
      fadingOut = true;
    }
  } else if (fadingOut) {
    time -= dt;
    const bool fallen = time <= 0;
    if (fallen) time = 0;
    alpha = std::clamp(time / total, 0.0f, 1.0f);
    SetOutline(alpha);
    // Back at 0 with the flags set to rising, so the next StartGlow begins a whole pulse rather
    // than the tail of this one.
    if (fallen) {
      fadingIn = true;
      fadingOut = false;
      isActive = false;
    }
  }
}

void TreeGlow::SetOutline(float outlineAlpha) {
  // Yellow throughout; the pulse changes just the alpha. Null entries are skipped.
  for (engine::SpriteRenderer* picture : tree)
    if (picture != nullptr) picture->outline = {1, 1, 0, outlineAlpha};
}

void TreeGlow::RemapReferences(const engine::ReferenceMap& map) {
  for (engine::SpriteRenderer*& picture : tree) map.Remap(picture);
  for (engine::GameObject*& point : seeds) map.Remap(point);
}

}  // namespace game
