#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace engine {

// Everything that shapes a collider's fixture. The physics world keeps
// copies of it to see what changed since it last looked, and takes its
// fields apart by name where it compares them: a field added here fails to
// build there until it is compared too. A field that changes the fixture
// therefore belongs here, not in Collider.
struct ColliderShape {
  enum class Shape { Box, Circle };

  Shape shape = Shape::Box;
  Vector2 size{1, 1};   // box, world units
  float radius = 0.5f;  // circle, world units
  Vector2 offset;
  bool isTrigger = false;

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

// The area of a world object that touches and bodies meet: a box or a circle
// around the object's position, moved by `offset` and scaled by the object's
// world scale. While enabled on an active object of a running scene it is a
// shape of its object's body in the engine's PhysicsWorld (a static collider
// when the object has no enabled Rigidbody2D); there it turns with the
// body, and a collider with no area (zero size, radius or scale) is left
// out until it has one. A trigger reports overlaps (OnTriggerEnter) and
// pushes nothing. Field changes reach the physics at the next step.
class Collider : public ComponentOf<Collider>, public ColliderShape {
 public:
  static constexpr std::string_view kTypeName = "Collider";

  // Whether the world point `p` lies inside the area (edges included),
  // ignoring rotation: boxes stay axis-aligned here. Only meaningful on an
  // object of a scene or template tree.
  bool ContainsWorldPoint(Vector2 p) const {
    const GameObject& object = gameObject();
    const Vector3 scale = object.WorldScale();
    const float sx = std::abs(scale.x);
    const float sy = std::abs(scale.y);
    const Vector3 position = object.WorldPosition();
    const Vector2 centre{position.x + offset.x * scale.x, position.y + offset.y * scale.y};
    const Vector2 d = p - centre;
    if (shape == Shape::Circle) {
      const float r = radius * std::max(sx, sy);
      return d.x * d.x + d.y * d.y <= r * r;
    }
    return std::abs(d.x) <= size.x * sx / 2 && std::abs(d.y) <= size.y * sy / 2;
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
