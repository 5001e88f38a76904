#pragma once

#include "platform/DrawCommand.h"

namespace engine::sdl {

// Decides whether a frame must be drawn: only when its draw list differs
// from the last one drawn, or when the picture on screen was lost (the
// window was exposed, resized or its textures changed). This keeps an idle
// screen from costing a core.
class DrawListDiffer {
 public:
  // Whether `next` must be drawn. When it must, it becomes the list drawn
  // last (swapped in: `next` receives the old list, to reuse its storage).
  bool NeedsDrawing(DrawList& next);
  // The next frame is drawn whatever it holds.
  void Invalidate() { valid_ = false; }
  // The list drawn last.
  const DrawList& drawn() const { return drawn_; }

 private:
  DrawList drawn_;
  bool valid_ = false;
};

}  // namespace engine::sdl
