#include "platform/sdl/PointerGesture.h"

#include "platform/GameObject.h"
#include "platform/ScrollView.h"
#include "platform/sdl/ScrollRouter.h"
#include "platform/sdl/TapRouter.h"

namespace engine::sdl {

GameObject* PointerGesture::Press(const Engine& engine, Vector2 point) {
  held_ = false;
  dragging_ = false;
  GameObject* target = FindTapTarget(engine, point);
  ScrollView* view = FindScrollTarget(engine, point);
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
  if (!dragging_ && (point - start_).Length() <= kDragThreshold) return;
  dragging_ = true;
  // The content sticks to the pointer: moving up shows what lies further down.
  if (ScrollView* view = View()) view->ScrollBy(lastY_ - point.y);
  lastY_ = point.y;
}

GameObject* PointerGesture::Release() {
  if (!held_) return nullptr;
  const bool tapped = !dragging_;
  held_ = false;
  dragging_ = false;
  return tapped ? target_.get() : nullptr;
}

ScrollView* PointerGesture::View() const {
  GameObject* object = view_.get();
  return object != nullptr ? object->GetComponent<ScrollView>() : nullptr;
}

}  // namespace engine::sdl
