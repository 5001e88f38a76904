/*
 * Turns one press into a tap, a scroll or a slider move. Press picks the course and, for the
 * latter two, sets `held_`; MoveTo and Release do nothing without it. A slider is tested before a
 * scroll view, so one lying inside a view slides instead of scrolling.
 */
#include "platform/sdl/PointerGesture.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/sdl/ScrollRouter.h"
#include "platform/sdl/TapRouter.h"

namespace engine::sdl {

namespace {

Slider* SliderOn(GameObject* object) {
  if (object == nullptr) return nullptr;
  Slider* slider = object->GetComponent<Slider>();
  return slider != nullptr && slider->isActiveAndEnabled() && slider->interactable ? slider
                                                                                   : nullptr;
}

}  // namespace

GameObject* PointerGesture::Press(const Engine& engine, Vector2 point) {
  held_ = false;
  dragging_ = false;
  sliding_ = false;
  GameObject* target = FindTapTarget(engine, point);
  if (SliderOn(target) != nullptr && Engine::AcceptsTouch(*target)) {
    held_ = true;
    sliding_ = true;
    slider_ = ObjectHandle(target);
    SlideTo(point);
    return nullptr;
  }
  ScrollView* view = FindScrollTarget(engine, point);
  // With no view to drag, the tap is given out at once and `held_` stays false, so Release cannot
  // give it again.
  if (view == nullptr) return target;
  held_ = true;
  start_ = point;
  lastY_ = point.y;
  view_ = ObjectHandle(&view->gameObject());
  target_ = ObjectHandle(target);
  return nullptr;
}

void PointerGesture::MoveTo(Vector2 point) {
  if (!held_) return;
  if (sliding_) {
    SlideTo(point);
    return;
  }
  // `lastY_` stays at the start until the threshold is passed, so no distance is lost: from y 100,
  // a move to 95 does nothing and one to 85 scrolls by 15.
  if (!dragging_ && (point - start_).Length() <= kDragThreshold) return;
  dragging_ = true;
  // The content sticks to the pointer: moving up shows what lies further down.
  if (ScrollView* view = View()) view->ScrollBy(lastY_ - point.y);
  lastY_ = point.y;
}

GameObject* PointerGesture::Release() {
  if (!held_) return nullptr;
  if (sliding_) {
    held_ = false;
    sliding_ = false;
    return nullptr;
  }
  const bool tapped = !dragging_;
  held_ = false;
  dragging_ = false;
  return tapped ? target_.get() : nullptr;
}

// The slider is looked up and checked again on each move. With an area starting at x 100 and 200
// wide, a pointer at 150 gives 0.25 and one at 350 is clamped to 1.
bool PointerGesture::SlideTo(Vector2 point) const {
  GameObject* object = slider_.get();
  Slider* slider = SliderOn(object);
  const RectTransform* rect = object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
  if (slider == nullptr || rect == nullptr) return false;
  const Rect area = rect->ScreenRect();
  if (area.width <= 0) return false;
  slider->SlideTo(std::clamp((point.x - area.x) / area.width, 0.0f, 1.0f));
  return true;
}

ScrollView* PointerGesture::View() const {
  GameObject* object = view_.get();
  return object != nullptr ? object->GetComponent<ScrollView>() : nullptr;
}

}  // namespace engine::sdl
