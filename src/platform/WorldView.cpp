/*
 * Converts between world and logical screen coordinates for one camera. The factory searches the
 * engine's roots for a camera and copies its position and size into the view, so a view does not
 * follow later changes to the camera. Both conversions use the same centre and scale, and undo
 * each other apart from rounding.
 */
#include "platform/WorldView.h"

#include <algorithm>
#include <functional>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"

namespace engine {
namespace {

// A camera of size zero would divide by zero; it shows a tiny world instead.
constexpr float kSmallestSize = 1e-4f;

const Camera* FirstCamera(const GameObject& object) {
  if (!object.activeInHierarchy()) return nullptr;
  // An object's own camera wins over those below it; a disabled one does not stop the search of
  // the children.
  if (const Camera* camera = object.GetComponent<Camera>(); camera && camera->enabled())
    return camera;
  for (const auto& child : object.children())
    if (const Camera* found = FirstCamera(*child)) return found;
  return nullptr;
}

}  // namespace

// Half the screen's height spans orthographicSize world units, so a size of 5 makes one unit a
// tenth of the height.
WorldView::WorldView(Vector2 centre, float orthographicSize)
    : centre_(centre),
      unitsPerWorldUnit_(RectTransform::kScreenHeight / 2 /
                         std::max(orthographicSize, kSmallestSize)) {}

std::optional<WorldView> WorldView::Of(const Engine& engine) {
  for (const GameObject* root : engine.Roots()) {
    if (const Camera* camera = FirstCamera(*root))
      return WorldView(camera->gameObject().WorldPosition().xy(), camera->orthographicSize);
  }
  return std::nullopt;
}

Vector2 WorldView::ToScreen(Vector2 world) const {
  return {RectTransform::kScreenWidth / 2 + (world.x - centre_.x) * unitsPerWorldUnit_,
          RectTransform::kScreenHeight / 2 - (world.y - centre_.y) * unitsPerWorldUnit_};
}

Vector2 WorldView::ToWorld(Vector2 screen) const {
  return {centre_.x + (screen.x - RectTransform::kScreenWidth / 2) / unitsPerWorldUnit_,
          centre_.y - (screen.y - RectTransform::kScreenHeight / 2) / unitsPerWorldUnit_};
}

}  // namespace engine
