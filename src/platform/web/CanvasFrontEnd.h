#pragma once

#include <optional>

#include "platform/DrawCommand.h"
#include "platform/Vector.h"
#include "platform/sdl/DrawListDiffer.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PointerGesture.h"
#include "platform/web/CanvasTexts.h"

namespace engine {
class Engine;
}

namespace engine::web {

// The page's canvas as the game's screen: draws what an engine's scenes
// show, letterboxed as the desktop window does, and turns pointers into
// taps and scrolls as the window does (see sdl::PointerGesture). Points
// come in the page's CSS pixels, the canvas has its own pixels.
class CanvasFrontEnd {
 public:
  // The canvas now has `pixelWidth` x `pixelHeight` pixels shown over
  // `cssWidth` x `cssHeight` CSS pixels.
  void Resize(int pixelWidth, int pixelHeight, int cssWidth, int cssHeight);
  // Draws what `engine` shows (black when null) unless the canvas already
  // shows it; `now` in seconds. Returns whether it drew.
  bool Draw(const Engine* engine, double now);
  // The next Draw draws whatever it holds (a picture or a font arrived).
  void Invalidate();
  // A font arrived: texts must be measured again.
  void FontsChanged();

  // Pointer `id` (a mouse, a finger) went down, moved, came up or was cancelled.
  void PointerDown(Engine& engine, int id, Vector2 cssPoint);
  void PointerMoved(int id, Vector2 cssPoint);
  void PointerUp(Engine& engine, int id);
  void PointerCancelled(int id);
  // A wheel turned `deltaY` logical units' worth over a point (positive shows what lies below).
  void Wheel(Engine& engine, Vector2 cssPoint, float deltaY);

  const sdl::Letterbox& letterbox() const { return letterbox_; }
  long framesDrawn() const { return framesDrawn_; }

 private:
  void Paint(const DrawList& list, double now);
  void DrawText(const DrawCommand& command, double now);
  void DrawSprite(const DrawCommand& command);

  sdl::Letterbox letterbox_ = sdl::Letterbox::Exact();
  sdl::DrawListDiffer differ_;
  DrawList scratch_;
  CanvasTexts texts_;
  sdl::PointerGesture gesture_;
  int gesturePointer_ = -1;
  bool clipping_ = false;
  Rect clip_;
  bool missingPictures_ = false;
  long framesDrawn_ = 0;
};

}  // namespace engine::web
