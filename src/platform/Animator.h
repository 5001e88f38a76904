#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimatorController.h"
#include "platform/Component.h"

namespace engine {

class Image;
class SpriteRenderer;

// Plays the states of an AnimatorController on its object: the current
// clip advances with game time (Time::deltaTime, times `speed`) in Update,
// shows its frame on the object's SpriteRenderer and Image, and announces
// the clip's events to the object's enabled components
// (Component::OnAnimationEvent) in time order, once per pass, however large
// the time step. Events stop for the rest of an update when a handler
// plays another state, or disables, deactivates or removes the object.
//
// Parameters are read at the start of each update, which makes at most one
// parameter transition (see AnimatorController); a state is then played on
// from its start within the same update. A clip that ends enters its
// `exitTo` state at once; that state plays from the next update.
//
// Triggers: a trigger fired while its own state plays restarts that state
// from its start, so every fire plays a whole clip and announces its events
// again (the game fires "attack" at most once per attack interval; raise
// `speed` when the interval gets shorter than the clip). A trigger that no
// state is waiting for stays set until ResetTrigger, as does one that lost
// to a state listed before it.
class Animator : public ComponentOf<Animator> {
 public:
  static constexpr std::string_view kTypeName = "Animator";
  // A looping clip runs at most this many passes in one update (the rest of
  // the time is dropped), so that a clip of almost no length cannot stall.
  static constexpr int kMaxPassesPerUpdate = 1000;

  Animator() = default;
  Animator(const Animator& other);

  // Multiplies game time for playback; 0 or less holds the current frame.
  float speed = 1;

  // The states to play, shared with other animators; enters the default
  // state at once. Call it once the component sits on its object.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Bool parameters; unknown names read as false. Only a change counts:
  // setting a bool to the value it has does nothing.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Sets a trigger until a transition uses it up (see above).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Plays the state of that name from its start, at once (its events from
  // the next update); false when there is none.
  bool Play(std::string_view stateName);

  // The playing state's name; empty without a controller.
  const std::string& currentStateName() const;
  // How far the playing clip has run: 0 at its start, 1 at its end; a
  // looping clip counts on past 1 (2.5 is half way through its third pass).
  // Inside OnAnimationEvent it reads the event's own moment.
  float normalizedTime() const;
  // Clips playing: 1 while a state plays (no blending), else 0.
  int playingClipCount() const { return current_ != AnimatorController::npos ? 1 : 0; }

  void Update() override;
  void OnDestroy() override;

 private:
  struct BoolParameter {
    std::string name;
    bool value = false;
    bool seen = false;  // the value at the last update's evaluation
  };

  const AnimatorController::State& state() const { return controller_->states[current_]; }
  void Enter(std::size_t index);
  void EvaluateParameters();
  // Each returns false when the update must stop: the animator is gone,
  // disabled, or a handler played another state. `alive` holds the flag
  // once a handler ran.
  bool Advance(double seconds, std::shared_ptr<bool>& alive);
  bool Announce(double from, double to, bool includeEnd, std::shared_ptr<bool>& alive);
  bool Dispatch(const std::string& function, std::shared_ptr<bool>& alive);
  void ShowFrame();

  std::shared_ptr<const AnimatorController> controller_;
  // In the order first set. A controller names one or two, and the
  // fighters set theirs every frame: a search of a short list is cheaper
  // than a tree's, and a copy of it (every fighter made) is one allocation.
  std::vector<BoolParameter> bools_;
  // Set when a bool took a new value since the last evaluation; while it is
  // clear every bool reads as it was seen, so only triggers can act.
  bool boolsChanged_ = false;
  std::vector<std::string> triggers_;  // in firing order
  std::size_t current_ = AnimatorController::npos;
  std::vector<std::size_t> eventOrder_;  // the clip's events by time
  double position_ = 0;                  // seconds into the current pass
  long passes_ = 0;                      // completed passes of a looping clip
  bool ended_ = false;                   // a clip that does not loop reached its end
  unsigned long playCount_ = 0;          // grows with every state entered
  // Cleared by OnDestroy, so that an update can tell that a handler removed
  // the object at once; each copy has its own.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  // Where ShowFrame puts the frame, looked up again only when the object
  // gained components (an object never loses one but with itself); a copy
  // looks them up afresh.
  const GameObject* shownOn_ = nullptr;
  std::size_t componentsSeen_ = 0;
  SpriteRenderer* sprite_ = nullptr;
  Image* image_ = nullptr;
};

}  // namespace engine
