#pragma once

#include <optional>
#include <vector>

#include "platform/DrawCommand.h"
#include "platform/Vector.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/PixelBox.h"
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
  // Draws the picture shown again, whole, at once: what the partial
  // redraws left can be held beside it.
  void DrawWhole(double now);
  // The next Draw draws whatever it holds, whole (the page was shown again).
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
  // The frames drawn whole, and the canvas pixels all frames drew: the
  // share of the canvas a frame costs.
  long wholeFramesDrawn() const { return wholeFramesDrawn_; }
  double pixelsDrawn() const { return pixelsDrawn_; }
  sdl::PixelBox output() const { return {0, 0, outputWidth_, outputHeight_}; }

 private:
  // The canvas pixels `command` can paint: rotation, halos, the margins of
  // texts and clipping included.
  sdl::PixelBox Bounds(const DrawCommand& command, double now);
  void MeasureAll(double now);
  // Draws `drawn_` within `areas` alone, each cleared first; the whole
  // output when `areas` is it.
  void Paint(const std::vector<sdl::PixelBox>& areas, double now);
  // Draws `command`, which paints within `bounds`, clipped to `area`.
  void DrawCommandAt(const DrawCommand& command, const sdl::PixelBox& bounds, const Rect& area,
                     double now);
  void DrawText(const DrawCommand& command, double now);
  // Where a text's block goes on the canvas, and how much it is shrunk.
  struct TextPlace {
    float left = 0;
    float top = 0;
    float shrink = 1;
  };
  TextPlace PlaceText(const DrawCommand& command, const TextBlock& block) const;

  sdl::Letterbox letterbox_ = sdl::Letterbox::Exact();
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  // The list the canvas shows and where each of its commands paints; not
  // valid when the canvas must be drawn whole.
  DrawList drawn_;
  std::vector<sdl::PixelBox> drawnBounds_;
  bool valid_ = false;
  DrawList scratch_;
  std::vector<sdl::PixelBox> scratchBounds_;
  CanvasTexts texts_;
  sdl::PointerGesture gesture_;
  int gesturePointer_ = -1;
  bool clipping_ = false;
  Rect clip_;
  // A halo was not drawn for want of its picture: the next frame is drawn whole.
  bool missingPictures_ = false;
  // Where the pictures not drawn yet go: drawn again each frame until they show.
  std::vector<sdl::PixelBox> waitingPictures_;
  long framesDrawn_ = 0;
  long wholeFramesDrawn_ = 0;
  double pixelsDrawn_ = 0;
};

}  // namespace engine::web
