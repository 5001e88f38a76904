#pragma once

#include <memory>
#include <optional>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "platform/FakeClock.h"
#include "platform/SystemClock.h"
#include "platform/web/BrowserFiles.h"
#include "platform/web/CanvasFrontEnd.h"

namespace app {

// The game in the page: a game session on the canvas, played on the
// browser's animation frames; or, with a runner script, the script run
// through the scripted runner on frames it steps itself, and the picture it
// ends on left on the canvas. Hiding the page quits the game (its quit
// calls save it) and showing it again launches it in the scene it left, so
// the time away counts as it does after a quit and a launch.
class WebApp {
 public:
  explicit WebApp(const Invocation& invocation);

  // Plays until the page closes: each animation frame runs Step.
  void Play();
  // Runs the script at `file` to its end; the runner's exit status.
  int RunScript(const std::string& file);

  // One animation frame, `now` in seconds.
  void Step(double now);
  void PageHidden();
  void PageShown();

  engine::web::CanvasFrontEnd& canvas() { return canvas_; }
  // The runner's `state` of the game running now, as JSON text; "null"
  // while none runs. For tests and the curious, from the page's console.
  std::string StateText();
  // The engine the pointer's taps go to; null while no game runs or a
  // script drives the game.
  engine::Engine* interactive();

 private:
  // Has the browser call Step at each of its animation frames from now on.
  void StepWithTheBrowser();

  Invocation invocation_;
  engine::SystemClock systemClock_;
  // A script moves its own clock, from --clock.
  engine::FakeClock scriptClock_;
  std::shared_ptr<engine::web::BrowserFiles> files_;
  std::optional<GameSession> session_;
  engine::web::CanvasFrontEnd canvas_;
  bool scripted_ = false;
  bool hidden_ = false;
  // The scene a hidden page left, to come back to.
  int leftScene_ = 0;
  double lastFrame_ = -1;
};

}  // namespace app
