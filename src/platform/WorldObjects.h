#pragma once

#include <vector>

namespace engine {
class Collider;
class Engine;
class GameObject;
class SpriteRenderer;

// A world object the screen shows or a touch can meet.
struct WorldObject {
  GameObject* object = nullptr;
  const SpriteRenderer* sprite = nullptr;  // null when it has none (or it is disabled)
  const Collider* collider = nullptr;      // likewise
};

// The active objects of the engine's roots with an enabled SpriteRenderer or
// Collider, back to front: by the sprite's sorting order (0 without one),
// then by z (higher z further back), then in scene order.
std::vector<WorldObject> CollectWorldObjects(const Engine& engine);

// The active objects with a Text or a Slider but no RectTransform: widgets
// that stand in the world (health bars, damage numbers), in scene order.
std::vector<GameObject*> CollectWorldWidgets(const Engine& engine);

}  // namespace engine
