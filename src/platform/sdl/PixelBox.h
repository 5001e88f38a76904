#pragma once

#include <algorithm>

namespace engine::sdl {

// A rectangle of whole output pixels, from `left`, `top` up to but not
// including `right`, `bottom`. Empty when it has no width or no height.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
  long area() const { return empty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
  bool Overlaps(const PixelBox& other) const {
    return !empty() && !other.empty() && left < other.right && other.left < right &&
           top < other.bottom && other.top < bottom;
  }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The smallest box holding both (an empty one adds nothing).
inline PixelBox Union(const PixelBox& a, const PixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

inline PixelBox Intersection(const PixelBox& a, const PixelBox& b) {
  PixelBox box{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  if (box.empty()) return {};
  return box;
}

}  // namespace engine::sdl
