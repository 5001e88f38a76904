/*
 * Gathers world objects by walking the engine's roots depth first, parents before children. One
 * walk records each object to draw or touch with its sort keys, after which the list is sorted and
 * the keys are dropped; the other lists widgets in the order met. Both skip an inactive object
 * together with its whole subtree. The pointers handed out are not owned by the caller.
 */
#include "platform/WorldObjects.h"

#include <algorithm>

#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"

namespace engine {
namespace {

struct Sortable {
  WorldObject item;
  int sortingOrder;
  float z;
};

template <class T>
const T* Enabled(const GameObject& object) {
  // A disabled component counts as absent, so callers need only test for null.
  const T* component = object.GetComponent<T>();
  return component != nullptr && component->enabled() ? component : nullptr;
}

void Walk(GameObject& object, std::vector<Sortable>& out) {
  if (!object.activeInHierarchy()) return;
  const SpriteRenderer* sprite = Enabled<SpriteRenderer>(object);
  const Collider* collider = Enabled<Collider>(object);
  if (sprite != nullptr || collider != nullptr)
    out.push_back({{&object, sprite, collider},
                   sprite != nullptr ? sprite->sortingOrder : 0,
                   object.WorldPosition().z});
  for (const auto& child : object.children()) Walk(*child, out);
}

void WalkWidgets(GameObject& object, std::vector<GameObject*>& out) {
  if (!object.activeInHierarchy()) return;
  // A RectTransform rules out this object alone; its children are still visited.
  if (object.GetComponent<RectTransform>() == nullptr &&
      (Enabled<Text>(object) != nullptr || Enabled<Slider>(object) != nullptr))
    out.push_back(&object);
  for (const auto& child : object.children()) WalkWidgets(*child, out);
}

}  // namespace

std::vector<GameObject*> CollectWorldWidgets(const Engine& engine) {
  std::vector<GameObject*> found;
  for (GameObject* root : engine.Roots()) WalkWidgets(*root, found);
  return found;
}

std::vector<WorldObject> CollectWorldObjects(const Engine& engine) {
  std::vector<Sortable> found;
  for (GameObject* root : engine.Roots()) Walk(*root, found);
  // Must be stable to keep scene order for equal keys. Order 0 at z 5 comes before order 0 at z 2,
  // and both come before order 1 at whatever z.
  std::stable_sort(found.begin(), found.end(), [](const Sortable& a, const Sortable& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.z > b.z;
  });
  std::vector<WorldObject> result;
  result.reserve(found.size());
  for (const Sortable& s : found) result.push_back(s.item);
  return result;
}

}  // namespace engine
