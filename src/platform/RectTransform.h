#pragma once

#include <cmath>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace engine {

// A rectangle in screen units, y pointing down from the top-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The part two rectangles share; of no width or height when they do not meet.
inline Rect Intersect(const Rect& a, const Rect& b) {
  const float left = a.x > b.x ? a.x : b.x;
  const float top = a.y > b.y ? a.y : b.y;
  const float right = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
  const float bottom = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
  return {left, top, right > left ? right - left : 0.0f, bottom > top ? bottom - top : 0.0f};
}

// The box around `area` turned by `degrees` about its middle, whatever the angle.
inline Rect TurnedBounds(const Rect& area, float degrees) {
  const float radians = degrees * 3.14159265f / 180;
  const float c = std::abs(std::cos(radians));
  const float s = std::abs(std::sin(radians));
  const float width = area.width * c + area.height * s;
  const float height = area.width * s + area.height * c;
  return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2, width, height};
}

// Where an interface element sits within its parent's rectangle. Anchors
// are fractions of the parent (0,0 top-left, 1,1 bottom-right); the pivot is
// the fraction of this rectangle placed at anchoredPosition from the anchor
// point. With anchorMin = anchorMax the size is sizeDelta; with stretched
// anchors sizeDelta adds to the stretched size.
class RectTransform : public ComponentOf<RectTransform> {
 public:
  static constexpr std::string_view kTypeName = "RectTransform";

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // The logical screen that root elements fill.
  static constexpr float kScreenWidth = 540;
  static constexpr float kScreenHeight = 960;

  // This rectangle inside `parent`, before any scrolling.
  Rect ComputeRect(const Rect& parent) const;
  // This rectangle on the screen, through the parents that have one, moved
  // with the content of the scroll views it lies in.
  Rect ScreenRect() const;
  // Sets a fixed size, keeping the anchors.
  void SetSize(float width, float height);
  Vector2 size() const;

 private:
  Rect ParentRect() const;
};

}  // namespace engine
