#pragma once

#include <optional>

#include "platform/RectTransform.h"
#include "platform/Vector.h"

namespace engine::sdl {

// Where the logical screen (RectTransform::kScreenWidth x kScreenHeight)
// sits on an output of another shape: as large as fits, centred, with bars
// on the other sides.
class Letterbox {
 public:
  // An output of `outputWidth` x `outputHeight` pixels shown in a window of
  // `windowWidth` x `windowHeight` points; the two differ on high-density
  // screens, where a point is several pixels.
  Letterbox(int outputWidth, int outputHeight, int windowWidth, int windowHeight);
  // An output that is exactly the logical screen, one pixel per unit.
  static Letterbox Exact();

  // Output pixels per logical unit.
  float scale() const { return scale_; }
  // The logical screen's area on the output, in pixels.
  const Rect& viewport() const { return viewport_; }
  // A logical rectangle in output pixels.
  Rect ToOutput(const Rect& logical) const;
  // The logical point under a window point; nullopt when it is in a bar or
  // off the window.
  std::optional<Vector2> WindowToLogical(Vector2 windowPoint) const;
  // The logical point a window point stands for, also beyond the logical
  // screen: a drag goes on when the pointer strays into a bar.
  Vector2 WindowToLogicalUnbounded(Vector2 windowPoint) const;

  friend bool operator==(const Letterbox&, const Letterbox&) = default;

 private:
  float scale_ = 1;
  Rect viewport_;
  float pixelsPerPointX_ = 1;
  float pixelsPerPointY_ = 1;
};

}  // namespace engine::sdl
