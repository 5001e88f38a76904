#pragma once

#include "app/GameSession.h"
#include "platform/sdl/WindowFrontEnd.h"

namespace app {

// The window's main loop around a game session. A frame takes the input,
// runs the engine for the real time since the previous frame (in steps of
// about 1/60 s, see FramePacer::GameStepsFor), draws, and waits out the
// rest of the frame. It always works on the session's engine
// of the moment, so a relaunch shows at once; while no game runs it shows
// black.
class WindowLoop {
 public:
  enum class Outcome {
    Running,
    Closed,    // the window was closed (or SIGINT / SIGTERM came)
    GameQuit,  // the game asked to quit by itself
  };

  // Both must outlive the loop.
  WindowLoop(engine::sdl::WindowFrontEnd& window, GameSession& session)
      : window_(window), session_(session) {}

  // One frame.
  Outcome Step();
  // Frames until `seconds` of real time have passed; at least one. Stops
  // early at any outcome but Running.
  Outcome RunFor(double seconds);
  // Frames until the steady time `deadline` (WindowFrontEnd::Now()).
  Outcome RunUntil(double deadline);
  // Frames until the window closes or the game quits.
  Outcome Run();

  // The application ends: the session quits (the engine's quit calls run),
  // then the Info line "the application quit" is logged.
  void QuitApplication();

  // The session's engine of the moment; null while no game runs.
  engine::Engine* engine() { return session_.running() ? &session_.engine() : nullptr; }

  // The real time the last step handed the game, and the real seconds it
  // worked (input, the game's frame, the drawing), its wait for the next
  // frame left out.
  float lastFrame() const { return lastFrame_; }
  double lastStepWork() const { return lastStepWork_; }

 private:
  engine::sdl::WindowFrontEnd& window_;
  GameSession& session_;
  float lastFrame_ = 0;
  double lastStepWork_ = 0;
};

}  // namespace app
