/*
 * Turns anchors, pivot and offsets into screen rectangles by recursion: ScreenRect asks
 * ParentRect, which asks the ScreenRect above it, until the logical screen is reached. Nothing is
 * cached, so a changed field shows in the next call, and each call walks the parents again.
 */
#include "platform/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/ScrollView.h"

namespace engine {

// With the default fields in a parent 540 wide at x 0, left and right are both 270, the width is
// 100 and x is 270 - 50 = 220.
Rect RectTransform::ComputeRect(const Rect& parent) const {
  const float left = parent.x + parent.width * anchorMin.x;
  const float right = parent.x + parent.width * anchorMax.x;
  const float top = parent.y + parent.height * anchorMin.y;
  const float bottom = parent.y + parent.height * anchorMax.y;
  const float width = right - left + sizeDelta.x;
  const float height = bottom - top + sizeDelta.y;
  const float anchorX = left + (right - left) * pivot.x;
  const float anchorY = top + (bottom - top) * pivot.y;
  return {anchorX + anchoredPosition.x - width * pivot.x,
          anchorY + anchoredPosition.y - height * pivot.y, width, height};
}

Rect RectTransform::ParentRect() const {
  if (const GameObject* up = gameObject().parent()) {
    if (const RectTransform* parent = up->GetComponentInParent<RectTransform>())
      return parent->ScreenRect();
  }
  return {0, 0, kScreenWidth, kScreenHeight};
}

Rect RectTransform::ScreenRect() const {
  Rect rect = ComputeRect(ParentRect());
  // Whatever lies beneath the content reaches it through ParentRect, so
  // shifting the content alone moves them all.
  if (const ScrollView* view = ScrollView::Scrolling(gameObject())) {
    const float viewHeight = view->gameObject().GetComponent<RectTransform>()->ScreenRect().height;
    // Only y moves, so sizes taken from this rectangle do not depend on scrolling.
    rect.y -= view->VerticalOffset(rect.height, viewHeight);
  }
  return rect;
}

void RectTransform::SetSize(float width, float height) {
  // Only the part that the anchors do not stretch is ours to set.
  const Rect parent = ParentRect();
  // Inverts the size part of ComputeRect: for a width of 500 in a parent 540 wide with anchors 0
  // to 1, sizeDelta.x becomes -40.
  sizeDelta = {width - parent.width * (anchorMax.x - anchorMin.x),
               height - parent.height * (anchorMax.y - anchorMin.y)};
}

Vector2 RectTransform::size() const {
  const Rect r = ScreenRect();
  return {r.width, r.height};
}

}  // namespace engine
