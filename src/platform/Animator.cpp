/*
 * Plays the states of a shared controller, one clip at a time. Each Update first lets bools and
 * triggers pick a state, then advances the position, announcing the events it crosses, and last
 * shows the frame. Event handlers run in the middle of this and may switch state, swap the
 * controller or destroy the animator. playCount_ and the alive flag reveal that, and a false
 * result travels up from Dispatch through Announce and Advance so that Update stops at once.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/SpriteRenderer.h"

namespace engine {
namespace {

// currentStateName returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

// The parameter of that name in a list of bools, or null.
template <class Bools>
auto FindBool(Bools& bools, std::string_view name) -> decltype(bools.data()) {
  for (auto& parameter : bools)
    if (parameter.name == name) return &parameter;
  return nullptr;
}

}  // namespace

// The alive flag and the remembered renderers are not copied: with a shared flag, destroying one
// animator would stop the other, and the renderers belong to the other's object.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other),
      speed(other.speed),
      controller_(other.controller_),
      bools_(other.bools_),
      boolsChanged_(other.boolsChanged_),
      triggers_(other.triggers_),
      current_(other.current_),
      eventOrder_(other.eventOrder_),
      position_(other.position_),
      passes_(other.passes_),
      ended_(other.ended_),
      playCount_(other.playCount_) {}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  current_ = AnimatorController::npos;
  // An update running a handler that swaps the controller must stop.
  ++playCount_;
  if (!controller_ || controller_->states.empty()) return;
  // A default state that is not found falls back to the first state.
  const std::size_t index = controller_->IndexOf(controller_->defaultState);
  Enter(index != AnimatorController::npos ? index : 0);
}

void Animator::SetBool(std::string_view name, bool value) {
  BoolParameter* parameter = FindBool(bools_, name);
  if (parameter == nullptr)
    parameter = &bools_.emplace_back(BoolParameter{.name = std::string(name)});
  // A bool switched on and off again between two updates sets this flag too, but its value then
  // equals `seen`, so no state reacts.
  if (parameter->value != value) boolsChanged_ = true;
  parameter->value = value;
}

bool Animator::GetBool(std::string_view name) const {
  const BoolParameter* parameter = FindBool(bools_, name);
  return parameter != nullptr && parameter->value;
}

void Animator::SetTrigger(std::string_view name) {
  // A trigger is held once however often it is set before a state uses it.
  if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end())
    triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase(triggers_, name);
}

bool Animator::Play(std::string_view stateName) {
  if (!controller_) return false;
  const std::size_t index = controller_->IndexOf(stateName);
  if (index == AnimatorController::npos) return false;
  Enter(index);
  return true;
}

const std::string& Animator::currentStateName() const {
  return current_ != AnimatorController::npos ? state().name : kNoState;
}

float Animator::normalizedTime() const {
  if (current_ == AnimatorController::npos) return 0;
  const AnimationClip& clip = state().clip;
  const double length = clip.length();
  // A clip without length cannot be divided by; one that does not loop counts as run through.
  if (length <= 0) return clip.loop ? 0.0f : 1.0f;
  // Two full passes and 0.3 s into a 0.6 s clip give 2.5.
  return static_cast<float>(static_cast<double>(passes_) + position_ / length);
}

void Animator::Enter(std::size_t index) {
  current_ = index;
  position_ = 0;
  passes_ = 0;
  ended_ = false;
  // Counts entering the same state again as well, so Announce notices a restart from within a
  // handler.
  ++playCount_;
  const std::vector<AnimationClip::Event>& events = state().clip.events;
  eventOrder_.resize(events.size());
  for (std::size_t i = 0; i < events.size(); ++i) eventOrder_[i] = i;
  // The clip is shared and const, so indices are sorted in its place; being stable, the sort keeps
  // events of equal time in their listed order.
  std::stable_sort(eventOrder_.begin(), eventOrder_.end(),
                   [&](std::size_t a, std::size_t b) { return events[a].time < events[b].time; });
  ShowFrame();
}

void Animator::EvaluateParameters() {
  // With no trigger set and every bool as last seen, no state can start or
  // end: the walk below would find nothing and change nothing.
  if (triggers_.empty() && !boolsChanged_) return;
  boolsChanged_ = false;
  const auto rose = [&](const std::string& name) {
    const BoolParameter* parameter = FindBool(bools_, name);
    return parameter != nullptr && parameter->value && !parameter->seen;
  };
  const auto fell = [&](const std::string& name) {
    const BoolParameter* parameter = FindBool(bools_, name);
    return parameter != nullptr && !parameter->value && parameter->seen;
  };
  const AnimatorController::State& playing = state();
  // Must be worked out before `seen` is brought up to date below, which wipes out the fall.
  const bool leave = !playing.enterOnBool.empty() && fell(playing.enterOnBool);
  std::size_t next = AnimatorController::npos;
  const std::vector<AnimatorController::State>& states = controller_->states;
  // The first state in the controller's order wins. A trigger may restart the state already
  // playing, while a bool cannot.
  for (std::size_t i = 0; i < states.size() && next == AnimatorController::npos; ++i) {
    const AnimatorController::State& s = states[i];
    const auto trigger = s.enterOnTrigger.empty()
                             ? triggers_.end()
                             : std::find(triggers_.begin(), triggers_.end(), s.enterOnTrigger);
    if (trigger != triggers_.end()) {
      // Only the trigger that is used is removed; others stay set for later updates.
      triggers_.erase(trigger);
      next = i;
    } else if (i != current_ && !s.enterOnBool.empty() && rose(s.enterOnBool)) {
      next = i;
    }
  }
  // Each change of a bool counts for one evaluation, even when an earlier state in the list won
  // over it.
  for (BoolParameter& parameter : bools_) parameter.seen = parameter.value;
  // A falling bool ends the state only if nothing else starts; without a state named by exitTo, it
  // plays on.
  if (next == AnimatorController::npos && leave) next = controller_->IndexOf(playing.exitTo);
  if (next != AnimatorController::npos) Enter(next);
}

void Animator::Update() {
  if (current_ == AnimatorController::npos) return;
  // A handler may remove the object at once; Dispatch takes a copy that
  // keeps the flag alive before it runs the first one. Most updates run
  // none and so skip the copy's reference counting.
  std::shared_ptr<bool> alive;
  // Done before advancing, so a state entered now already runs for this update's time.
  EvaluateParameters();
  // A negative speed holds the clip still instead of running it backwards.
  const double seconds = static_cast<double>(engine().time().deltaTime()) * std::max(speed, 0.0f);
  if (!Advance(seconds, alive)) return;
  ShowFrame();
}

// Returns false when a handler cut the playback short; the caller must then leave the animator
// alone, as it may be gone.
bool Animator::Advance(double seconds, std::shared_ptr<bool>& alive) {
  if (!(seconds > 0)) return true;
  const AnimatorController::State& playing = state();
  const double length = playing.clip.length();
  // Most clips (idle, walk) have no events: nothing to announce, and the
  // call for it every frame was a good part of an update.
  const bool announces = !eventOrder_.empty();
  if (!playing.clip.loop) {
    if (ended_) return true;
    double end = position_ + seconds;
    const bool reachesEnd = end >= length;
    // Time left over past the end is dropped, not carried into the next state.
    if (reachesEnd) end = length;
    if (announces && !Announce(position_, end, reachesEnd, alive)) return false;
    position_ = end;
    if (!reachesEnd) return true;
    // Set before Enter, which clears it for the new state. With no state to go to, it keeps the
    // end event from firing again.
    ended_ = true;
    const std::size_t next = controller_->IndexOf(playing.exitTo);
    if (next != AnimatorController::npos) Enter(next);
    return true;
  }
  if (length <= 0) return true;
  double remaining = seconds;
  // From 0.4 s in a 0.5 s clip, 1.2 s more leaves 1.1, 0.6 and then 0.1 after three passes, if the
  // cap allows that many.
  for (int pass = 0; pass < kMaxPassesPerUpdate; ++pass) {
    const double end = position_ + remaining;
    if (end < length) {
      if (announces && !Announce(position_, end, false, alive)) return false;
      position_ = end;
      return true;
    }
    if (announces && !Announce(position_, length, true, alive)) return false;
    remaining = end - length;
    position_ = 0;
    ++passes_;
  }
  // Passes beyond the cap are skipped without their events; only the place within a pass is kept.
  position_ = std::fmod(remaining, length);
  return true;
}

// Announces the events in [from, to), or [from, to] with `includeEnd`.
bool Animator::Announce(double from, double to, bool includeEnd, std::shared_ptr<bool>& alive) {
  const std::vector<AnimationClip::Event>& events = state().clip.events;
  const unsigned long playing = playCount_;
  for (std::size_t i = 0; i < eventOrder_.size(); ++i) {
    const AnimationClip::Event& event = events[eventOrder_[i]];
    const double t = event.time;
    if (t < from) continue;
    if (t > to || (t == to && !includeEnd)) break;
    position_ = t;  // handlers see the event's moment
    // Dispatch has to be asked first: when it returns false, playCount_ may no longer exist to be
    // read.
    if (!Dispatch(event.function, alive) || playCount_ != playing) return false;
  }
  return true;
}

bool Animator::Dispatch(const std::string& function, std::shared_ptr<bool>& alive) {
  if (!alive) alive = alive_;
  GameObject& object = gameObject();
  // The size and the component are fetched anew each round, because a handler may add or remove
  // components.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    if (component.isActiveAndEnabled()) component.OnAnimationEvent(function);
    // The local copy is tested before any member, since a destroyed animator must not be touched.
    if (!*alive) return false;
    if (!isActiveAndEnabled() || object.removalPending()) return false;
  }
  return true;
}

void Animator::ShowFrame() {
  const AnimationClip& clip = state().clip;
  if (clip.frames.empty()) return;
  const auto count = static_cast<long>(clip.frames.size());
  long index = count - 1;
  if (clip.frameDuration > 0) {
    // The position is never negative, and for those truncating is the floor
    // without a call into the maths library.
    const double at = position_ / clip.frameDuration;
    index = static_cast<long>(at >= 0 ? at : std::floor(at));
  }
  // At the end of a clip of four 0.1 s frames the division gives 4, which is held to the last
  // index, 3.
  index = std::clamp(index, 0L, count - 1);
  const std::string& frame = clip.frames[static_cast<std::size_t>(index)];
  const GameObject& object = gameObject();
  // The renderers are looked up again only when the object or its number of components has
  // changed.
  if (shownOn_ != &object || componentsSeen_ != object.components().size()) {
    shownOn_ = &object;
    componentsSeen_ = object.components().size();
    sprite_ = object.GetComponent<SpriteRenderer>();
    image_ = object.GetComponent<Image>();
  }
  if (sprite_ != nullptr) sprite_->sprite = frame;
  if (image_ != nullptr) image_->sprite = frame;
}

void Animator::OnDestroy() {
  *alive_ = false;
}

}  // namespace engine
