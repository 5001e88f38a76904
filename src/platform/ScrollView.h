#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace engine {

// A scrolling area: its content object moves under the view's rectangle.
// The view is the RectTransform on the same object; the content needs a
// RectTransform of its own and must lie somewhere beneath the view. Content
// H units tall hanging from the top of the view, as wide as it, has
// anchorMin {0, 0}, anchorMax {1, 0}, pivot {0.5, 0}, anchoredPosition
// {0, 0} and sizeDelta {0, H}. Only vertical scrolling moves anything:
// `horizontal` is kept for authored data but is not supported yet.
class ScrollView : public ComponentOf<ScrollView> {
 public:
  static constexpr std::string_view kTypeName = "ScrollView";

  GameObject* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  // 1 shows the top of the content, 0 its bottom; values beyond count as
  // the nearer end.
  float verticalPosition = 1;

  // How far up, in screen units, content `contentHeight` tall is drawn and
  // hit-tested in a view `viewHeight` tall, from where its RectTransform
  // places it: (contentHeight - viewHeight) x (1 - verticalPosition); 0 when
  // the content is not the taller or vertical scrolling is off.
  float VerticalOffset(float contentHeight, float viewHeight) const;
  // How far the content can move: its height less the view's, or 0 when it
  // cannot scroll (no content, not beneath this view, no rectangles, not
  // taller than the view, vertical off, this component disabled).
  float ScrollRange() const;
  // Moves the content up by `screenUnits` (down when negative), showing
  // what lies further down; stops at either end. Does nothing when the
  // content cannot scroll.
  void ScrollBy(float screenUnits);

  // The enabled scroll view, on an object with a RectTransform above
  // `object`, whose content `object` is; null when there is none.
  static const ScrollView* Scrolling(const GameObject& object);

  void RemapReferences(const ReferenceMap& map) override { map.Remap(content); }
};

}  // namespace engine
