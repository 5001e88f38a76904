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
// nothing. A press on an interactable slider (that takes touches) sets it
// from where the pointer is along it, and so does every move until the
// release; it taps nothing and scrolls nothing.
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
  // Whether a press over a scroll view, or on a slider, is held.
  bool held() const { return held_; }

 private:
  ScrollView* View() const;
  // Sets the held slider from the pointer's x; false when it is gone.
  bool SlideTo(Vector2 point) const;

  bool held_ = false;
  bool dragging_ = false;
  bool sliding_ = false;
  Vector2 start_;
  float lastY_ = 0;
  // Handles, not pointers: frames run between the press and the release,
  // and they may remove either object.
  ObjectHandle view_;
  ObjectHandle target_;
  ObjectHandle slider_;
};

}  // namespace engine::sdl
