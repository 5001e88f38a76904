#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/AudioBackend.h"
#include "platform/Log.h"
#include "platform/Vector.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Grovewarden";
  // The window's first size in screen points, taken as it is. Left at 0 x 0,
  // the window is as tall as the display comfortably allows (about nine
  // tenths of its usable height) in the logical screen's upright shape.
  int width = 0;
  int height = 0;
  // Where sprite and sound paths start.
  std::filesystem::path contentDir;
  // A font file for every text; empty for DejaVu Sans found on the system.
  std::string fontFile;
  // No window on the screen, for tests and benchmarks: drawing, screenshots
  // and input given through the Simulate calls still work.
  bool hidden = false;
  // Presents wait for the display's refresh when it can (the 60 a second cap
  // holds either way); off for benchmarks that time the drawing itself.
  bool vsync = true;
};

// The game's window: shows whatever an engine's scenes hold, turns clicks
// and touches into taps, plays sound, and paces the loop. It knows nothing
// of the game. Time here is seconds on a steady clock.
class WindowFrontEnd {
 public:
  using EscapeHandler = std::function<void()>;
  struct Stats {
    long framesDrawn = 0;         // frames actually drawn and presented
    std::size_t textsBuilt = 0;   // text textures made so far
    std::size_t textsCached = 0;  // text textures kept now
    long long pixelsDrawn = 0;    // output pixels drawn again, frame after frame
    std::string renderer;         // SDL's name of what draws: "opengl", "software", ...
  };

  // Opens the fonts, then the window (resizable, high-density aware, the
  // logical 540 x 960 screen letterboxed in it), then the sound device.
  // nullptr with `error` naming what failed (a font path, the display);
  // a missing sound device is only a warning in log().
  static std::unique_ptr<WindowFrontEnd> Open(const WindowOptions& options, std::string& error);
  WindowFrontEnd(const WindowFrontEnd&) = delete;
  WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;
  ~WindowFrontEnd();

  // A fresh audio backend for one engine, playing through the window's sound
  // device (silent without one); `warn` hears of clips that cannot be loaded.
  std::unique_ptr<AudioBackend> CreateAudio(std::function<void(const std::string&)> warn);
  // Whether a sound device opened.
  bool audioAvailable() const;

  // Handles the events that arrived, on `engine` when not null. A left
  // click or a touch becomes a tap (see TapAt) as it goes down, except over
  // a scroll view: there it taps when it comes up, unless it moved far
  // enough to be a drag, which scrolls the view with the pointer instead
  // (see PointerGesture). A mouse wheel over a scroll view scrolls it.
  // Escape calls the escape handler. Scrolling shows at the next Draw. False
  // once the window was closed, also by SIGINT or SIGTERM.
  bool PollEvents(Engine* engine);
  // A tap at a window point (in screen points) at once, wherever it is:
  // the object FindTapTarget picks under it receives engine.Tap. Returns
  // that object, or null when the point is in a letterbox bar or nothing
  // takes it.
  GameObject* TapAt(Engine& engine, Vector2 windowPoint);
  // What Escape does; none (the default) ignores Escape.
  void SetEscapeHandler(EscapeHandler handler);

  // Input as if from the user, handled by the next PollEvents. A click and
  // a touch go down and come up at the same point; a drag presses the left
  // button at `from`, moves to `to` in a few steps and lets go there;
  // positive wheel notches turn the wheel away from the user.
  void SimulateClick(Vector2 windowPoint);
  void SimulateTouch(Vector2 windowPoint);
  void SimulateDrag(Vector2 from, Vector2 to);
  void SimulateWheel(Vector2 windowPoint, float notches);
  void SimulateEscape();
  // The system hides the window (another desktop, the app sent away) or
  // shows it again.
  void SimulateHidden(bool hidden);

  // Draws and presents what `engine` shows (black when null), unless it is
  // the picture already on screen, or the window is minimised or was hidden
  // (a window opened hidden draws all the same). The picture is kept between
  // frames, and only the areas where this frame's draw list differs from
  // the last one are drawn again. Returns whether it drew.
  bool Draw(Engine* engine);
  // The next Draw draws whatever it holds.
  void Invalidate();
  // Writes what `engine` shows now (black when null) to a PNG file; false
  // with `error` when that fails. The picture is the logical screen's
  // 540 x 960 pixels drawn afresh, or with `asWindow` the window's own
  // picture, scaled and letterboxed as the player sees it (brought up to
  // this frame; the window shows it at the next Draw).
  bool SaveScreenshot(Engine* engine, const std::filesystem::path& file, std::string& error,
                      bool asWindow = false);

  // Starts a frame: the real time since the previous one, at most 0.25 s.
  float BeginFrame();
  // Waits out the rest of the frame, asleep: up to 1/60 s a frame while the
  // window shows (or the period of the frame rate the engine last drawn
  // asked for, Presentation::frameRateCap), 1/10 s while it is hidden or
  // minimised (events end the wait). Presents that wait for the display's
  // refresh take their share of it.
  void WaitForNextFrame();
  // The drawing area's size in output pixels.
  void OutputSize(int& width, int& height) const;
  // Whether the window shows: not hidden, not minimised.
  bool visible() const;
  // Seconds on the steady clock that pacing and screenshots go by.
  static double Now();

  // What the window itself has to report (the sound device, the renderer).
  Log& log();
  // Counts for benchmarks and tests: drawing that repeats shows here.
  Stats stats() const;

 private:
  struct Parts;
  explicit WindowFrontEnd(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine::sdl
