/*
 * Compares whole draw lists and, when a redraw is due, exchanges them instead of copying.
 */
#include "platform/sdl/DrawListDiffer.h"

#include <utility>

namespace engine::sdl {

bool DrawListDiffer::NeedsDrawing(DrawList& next) {
  if (valid_ && next == drawn_) return false;
  std::swap(drawn_, next);
  valid_ = true;
  return true;
}

}  // namespace engine::sdl
