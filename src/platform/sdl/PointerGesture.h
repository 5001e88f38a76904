#pragma once

#include "platform/ObjectHandle.h"
#include "platform/Vector.h"

namespace engine {
class Engine;
class GameObject;
class ScrollView;
}  // namespace engine

namespace engine::sdl {

// One pointer's press, from going down to coming up, in logical screen
// units. Outside every scroll view a press taps at once, as presses always
// did. Over a scroll view the tap waits for the release, so that the press
// can become a drag instead: once the pointer is kDragThreshold units from
// where it went down, the view's content follows it and the release taps
// nothing.
class PointerGesture {
 public:
  static constexpr float kDragThreshold = 8;

  // The pointer went down at `point` on `engine`'s screen; a press still
  // held is dropped. Returns the object to tap now, or null: nothing takes
  // the tap there, or it waits for Release.
  GameObject* Press(const Engine& engine, Vector2 point);
  // The held pointer is now at `point` (which may lie off the screen).
  void MoveTo(Vector2 point);
  // The pointer came up. Returns the object under the press when it never
  // became a drag and is still there, else null.
  GameObject* Release();
  // Whether a press over a scroll view is held.
  bool held() const { return held_; }

 private:
  ScrollView* View() const;

  bool held_ = false;
  bool dragging_ = false;
  Vector2 start_;
  float lastY_ = 0;
  // Handles, not pointers: frames run between the press and the release,
  // and they may remove either object.
  ObjectHandle view_;
  ObjectHandle target_;
};

}  // namespace engine::sdl
