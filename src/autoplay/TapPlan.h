#pragma once

#include <deque>
#include <functional>
#include <string>

#include "autoplay/Controls.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace autoplay {

// A few taps in a row, one a frame, as a finger makes them: each control is
// looked up when its turn comes, and a control that is missing or cannot
// take a touch then drops the rest of the plan.
class TapPlan {
 public:
  using Target = std::function<engine::GameObject*(engine::Engine&)>;
  // What to do the frame after the last tap landed, or after a failure.
  using Done = std::function<void(bool tappedAll, engine::Engine& engine)>;

  // `controls` finds the objects of the taps by path; it must outlive the plan.
  explicit TapPlan(Controls& controls) : controls_(controls) {}

  // A tap on the object at `path`, as the runner's `tap` finds it: a name,
  // or a name and the path of names below it ("ritualRow0/unlockButton").
  TapPlan& Tap(const std::string& path);
  // A tap on whatever `target` finds when the turn comes.
  TapPlan& Tap(std::string what, Target target);
  TapPlan& Then(Done done);

  bool busy() const { return !steps_.empty() || awaitingDone_; }
  // Forgets the steps left and what was to follow them, as when the game
  // closes under the finger.
  void Drop();
  // Carries out the next step; call once after every frame, with the game
  // time.
  void Advance(engine::Engine& engine, double second);
  // The step that could not be done last, for messages.
  const std::string& failedStep() const { return failedStep_; }

 private:
  struct Step {
    std::string what;
    Target target;
  };
  void Finish(bool tappedAll, engine::Engine& engine);

  Controls& controls_;
  double second_ = 0;
  std::deque<Step> steps_;
  Done done_;
  bool awaitingDone_ = false;
  std::string failedStep_;
};

}  // namespace autoplay
