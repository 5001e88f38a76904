#include "autoplay/TapPlan.h"

#include "platform/Engine.h"


namespace autoplay {

engine::GameObject* TapPlan::Resolve(engine::Engine& engine, const std::string& path) {
  const std::size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  // Of several objects of one name, the one in view is meant.
  engine::GameObject* start = engine.Find(first);
  if (start == nullptr) start = engine.FindIncludingInactive(first);
  if (start == nullptr || slash == std::string::npos) return start;
  return start->FindPath(path.substr(slash + 1));
}

TapPlan& TapPlan::Tap(const std::string& path) {
  return Tap(path, [path](engine::Engine& engine) { return Resolve(engine, path); });
}

TapPlan& TapPlan::Tap(std::string what, Target target) {
  steps_.push_back({std::move(what), std::move(target)});
  return *this;
}

TapPlan& TapPlan::Then(Done done) {
  done_ = std::move(done);
  return *this;
}

void TapPlan::Advance(engine::Engine& engine) {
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
  Done done = std::move(done_);
  done_ = nullptr;
  if (done) done(tappedAll, engine);
}

}  // namespace autoplay
