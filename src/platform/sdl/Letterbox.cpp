/*
 * Fits the logical screen into the output with one scale for both axes, then converts rectangles
 * towards the output and pointer positions back from the window.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace engine::sdl {

Letterbox::Letterbox(int outputWidth, int outputHeight, int windowWidth, int windowHeight) {
  // Sizes below 1 count as 1, which keeps the scale above zero and the divisions defined.
  const float width = static_cast<float>(std::max(outputWidth, 1));
  const float height = static_cast<float>(std::max(outputHeight, 1));
  scale_ = std::min(width / RectTransform::kScreenWidth, height / RectTransform::kScreenHeight);
  const float shownWidth = RectTransform::kScreenWidth * scale_;
  const float shownHeight = RectTransform::kScreenHeight * scale_;
  // The space left over is split evenly. An output 2 times the logical width and 3 times its
  // height gets scale 2 and bars of half a logical height above and below.
  viewport_ = {(width - shownWidth) / 2, (height - shownHeight) / 2, shownWidth, shownHeight};
  pixelsPerPointX_ = width / static_cast<float>(std::max(windowWidth, 1));
  pixelsPerPointY_ = height / static_cast<float>(std::max(windowHeight, 1));
}

Letterbox Letterbox::Exact() {
  const int width = static_cast<int>(RectTransform::kScreenWidth);
  const int height = static_cast<int>(RectTransform::kScreenHeight);
  return Letterbox(width, height, width, height);
}

Rect Letterbox::ToOutput(const Rect& logical) const {
  return {viewport_.x + logical.x * scale_, viewport_.y + logical.y * scale_,
          logical.width * scale_, logical.height * scale_};
}

// Points exactly on an edge of the logical screen still count as inside.
std::optional<Vector2> Letterbox::WindowToLogical(Vector2 windowPoint) const {
  const Vector2 logical = WindowToLogicalUnbounded(windowPoint);
  if (logical.x < 0 || logical.y < 0 || logical.x > RectTransform::kScreenWidth ||
      logical.y > RectTransform::kScreenHeight)
    return std::nullopt;
  return logical;
}

// Undoes ToOutput after turning points into pixels, so the offset is subtracted before dividing by
// the scale.
Vector2 Letterbox::WindowToLogicalUnbounded(Vector2 windowPoint) const {
  const Vector2 pixel{windowPoint.x * pixelsPerPointX_, windowPoint.y * pixelsPerPointY_};
  return {(pixel.x - viewport_.x) / scale_, (pixel.y - viewport_.y) / scale_};
}

}  // namespace engine::sdl
