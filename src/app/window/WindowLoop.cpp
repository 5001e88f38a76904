#include "app/window/WindowLoop.h"

#include "platform/sdl/FramePacer.h"

namespace app {
namespace {

// A frame that ends within half a frame of the goal meets it: frames of
// 1/60 s each fill `run` exactly instead of overshooting by a frame.
constexpr double kTolerance = engine::sdl::FramePacer::kFramePeriod / 2;

}  // namespace

WindowLoop::Outcome WindowLoop::Step() {
  const double start = engine::sdl::WindowFrontEnd::Now();
  lastFrame_ = window_.BeginFrame();
  if (!window_.PollEvents(engine())) return Outcome::Closed;
  Outcome outcome = Outcome::Running;
  if (engine::Engine* running = engine()) {
    // The game runs in the same steps whatever the frame rate: a frame of
    // the battery saver's 30 a second is two of its frames.
    const int steps = engine::sdl::FramePacer::GameStepsFor(lastFrame_);
    for (int step = 0; step < steps && !running->quitRequested(); ++step)
      running->Frame(lastFrame_ / static_cast<float>(steps));
    if (running->quitRequested()) outcome = Outcome::GameQuit;
  }
  window_.Draw(engine());
  lastStepWork_ = engine::sdl::WindowFrontEnd::Now() - start;
  window_.WaitForNextFrame();
  return outcome;
}

WindowLoop::Outcome WindowLoop::RunFor(double seconds) {
  double passed = 0;
  do {
    const Outcome outcome = Step();
    if (outcome != Outcome::Running) return outcome;
    // With frames of 1/60 s, a run of 0.05 s takes three: two plus the tolerance reach about
    // 0.042, three about 0.058.
    passed += lastFrame_;
  } while (passed + kTolerance < seconds);
  return Outcome::Running;
}

WindowLoop::Outcome WindowLoop::RunUntil(double deadline) {
  while (engine::sdl::WindowFrontEnd::Now() < deadline) {
    const Outcome outcome = Step();
    if (outcome != Outcome::Running) return outcome;
  }
  return Outcome::Running;
}

WindowLoop::Outcome WindowLoop::Run() {
  Outcome outcome;
  while ((outcome = Step()) == Outcome::Running) {
  }
  return outcome;
}

void WindowLoop::QuitApplication() {
  if (!session_.running()) {
    window_.log().Info("the application quit");
    return;
  }
  engine::Engine& running = session_.engine();
  // The engine quits and logs before session_.Quit(), while the session is still running the
  // engine.
  running.Quit();
  running.log().Info("the application quit");
  session_.Quit();
}

}  // namespace app
