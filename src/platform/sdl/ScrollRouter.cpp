/*
 * Collects the engine's UI elements anew for each call, then searches them for the point.
 */
#include "platform/sdl/ScrollRouter.h"

#include "platform/UiElements.h"
#include "platform/sdl/HitTest.h"

namespace engine::sdl {

ScrollView* FindScrollTarget(const Engine& engine, Vector2 point) {
  return TopmostScrollView(CollectUiElements(engine), point);
}

}  // namespace engine::sdl
