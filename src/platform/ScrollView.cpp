/*
 * Turns a scroll position into a drawing offset and a scroll distance into a new position.
 * ScrollBy divides by ScrollRange, which relies on Scrolling to confirm that this view really
 * governs its content.
 */
#include "platform/ScrollView.h"

#include <algorithm>

#include "platform/RectTransform.h"

namespace engine {

float ScrollView::VerticalOffset(float contentHeight, float viewHeight) const {
  if (!vertical || contentHeight <= viewHeight) return 0;
  // Content 500 tall in a view of 200 at position 0.75 gives 300 x 0.25 = 75.
  return (contentHeight - viewHeight) * (1 - std::clamp(verticalPosition, 0.0f, 1.0f));
}

float ScrollView::ScrollRange() const {
  if (!vertical || content == nullptr || Scrolling(*content) != this) return 0;
  const RectTransform* contentRect = content->GetComponent<RectTransform>();
  if (contentRect == nullptr) return 0;
  // Scrolling moves the content without resizing it, so its height can be
  // taken as it is drawn now.
  const float contentHeight = contentRect->ScreenRect().height;
  // No null check is needed: Scrolling returns a view only if its object has a RectTransform.
  const float viewHeight = gameObject().GetComponent<RectTransform>()->ScreenRect().height;
  return std::max(contentHeight - viewHeight, 0.0f);
}

void ScrollView::ScrollBy(float screenUnits) {
  const float range = ScrollRange();
  if (range <= 0) return;
  // With a range of 300, scrolling by 30 takes the position from 1 to 0.9.
  verticalPosition = std::clamp(verticalPosition - screenUnits / range, 0.0f, 1.0f);
}

const ScrollView* ScrollView::Scrolling(const GameObject& object) {
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent()) {
    const ScrollView* view = up->GetComponent<ScrollView>();
    if (view != nullptr && view->content == &object && view->enabled() &&
        up->GetComponent<RectTransform>() != nullptr)
      return view;
  }
  return nullptr;
}

}  // namespace engine
