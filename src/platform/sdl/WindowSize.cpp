/*
 * Picks a window size by scaling the usable area down, fitting it to the screen's shape and then
 * applying the minimum.
 */
#include "platform/sdl/WindowSize.h"

#include <algorithm>
#include <cmath>

#include "platform/RectTransform.h"

namespace engine::sdl {

WindowSize WindowSizeForDisplay(int usableWidth, int usableHeight) {
  constexpr float kShape = RectTransform::kScreenWidth / RectTransform::kScreenHeight;
  if (usableWidth <= 0 || usableHeight <= 0)
    return {static_cast<int>(RectTransform::kScreenWidth),
            static_cast<int>(RectTransform::kScreenHeight)};
  // Dividing the width share by the shape gives the height it allows; 1920 x 1055 usable gives 949
  // high and 534 wide.
  const float tall = std::min(static_cast<float>(usableHeight) * kLargestShareOfDisplay,
                              static_cast<float>(usableWidth) * kLargestShareOfDisplay / kShape);
  const int height = std::max(kSmallestWindow.height, static_cast<int>(tall));
  // Derived from the final height, so raising that to the minimum keeps the shape.
  const int width = std::max(kSmallestWindow.width,
                             static_cast<int>(std::lround(static_cast<float>(height) * kShape)));
  return {width, height};
}

}  // namespace engine::sdl
