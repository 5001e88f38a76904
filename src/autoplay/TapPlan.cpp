/*
 * Queues taps and carries out at most one per Advance, then reports through a single callback
 * whether all of them went through.
 */
#include "autoplay/TapPlan.h"

#include "platform/Engine.h"

namespace autoplay {

TapPlan& TapPlan::Tap(const std::string& path) {
  // The lookup captures this plan and reads second_ when it runs, so the plan must stay at its
  // address while steps are queued.
  return Tap(
      path, [this, path](engine::Engine& engine) { return controls_.Find(engine, path, second_); });
}

TapPlan& TapPlan::Tap(std::string what, Target target) {
  steps_.push_back({std::move(what), std::move(target)});
  return *this;
}

TapPlan& TapPlan::Then(Done done) {
  done_ = std::move(done);
  return *this;
}

void TapPlan::Advance(engine::Engine& engine, double second) {
  second_ = second;
  if (steps_.empty()) {
    // The last tap landed in the frame just run.
    if (awaitingDone_) Finish(true, engine);
    return;
  }
  Step step = std::move(steps_.front());
  steps_.pop_front();
  engine::GameObject* object = step.target(engine);
  if (object == nullptr || !engine::Engine::AcceptsTouch(*object)) {
    failedStep_ = step.what;
    steps_.clear();
    Finish(false, engine);
    return;
  }
  engine.Tap(*object);
  awaitingDone_ = true;
}

void TapPlan::Finish(bool tappedAll, engine::Engine& engine) {
  awaitingDone_ = false;
  // The callback is moved out and cleared before it runs, so it can set up a new plan with its own
  // Then without losing it.
  Done done = std::move(done_);
  done_ = nullptr;
  if (done) done(tappedAll, engine);
}

void TapPlan::Drop() {
  steps_.clear();
  done_ = nullptr;
  awaitingDone_ = false;
}

}  // namespace autoplay
