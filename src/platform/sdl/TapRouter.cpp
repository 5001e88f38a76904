/*
 * Finds what a tap hits by asking the interface elements first and the world objects second, after
 * turning the screen point into a world point.
 */
#include "platform/sdl/TapRouter.h"

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/UiElements.h"
#include "platform/WorldObjects.h"
#include "platform/WorldView.h"
#include "platform/sdl/HitTest.h"

namespace engine::sdl {

GameObject* FindTapTarget(const Engine& engine, Vector2 point) {
  const std::vector<UiElement> elements = CollectUiElements(engine);
  if (const auto hit = TopmostHit(elements, point)) return elements[*hit].object;
  const std::optional<WorldView> view = WorldView::Of(engine);
  if (!view) return nullptr;
  const Vector2 world = view->ToWorld(point);
  const std::vector<WorldObject> objects = CollectWorldObjects(engine);
  // Searched from the back of the list, so of several overlapping objects the last one listed
  // wins.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it)
    if (it->collider != nullptr && it->collider->ContainsWorldPoint(world)) return it->object;
  return nullptr;
}

}  // namespace engine::sdl
