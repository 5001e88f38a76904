#include "platform/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <unordered_map>
#include <utility>

#include "platform/Collider.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody2D.h"

// Box2D times every phase of each step, and each island of it, with the
// system clock, only to fill b2World::GetProfile, which the engine never
// reads; at fifty steps a second those clock reads are some 7 % of a
// simulated session, minutes of a simulated month. Box2D is a shared library
// that calls its timer through the symbol table, so these definitions take
// the place of its own: the step itself is untouched and the profile reads
// zero. The platform tests check that the program's definitions are the
// ones in use. (Were Box2D ever linked statically, the link would fail on
// the duplicate, not go wrong.)
b2Timer::b2Timer() {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const {
  return 0;
}

namespace engine {
namespace {

// Box2D's recommended iteration counts; the battlefield has few bodies.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinimumMass = 1e-4f;
// Box2D cannot give a mass to a shape without area.
constexpr float kMinimumExtent = 1e-4f;

float ToRadians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.0f;
}
float ToDegrees(float radians) {
  return radians * 180.0f / std::numbers::pi_v<float>;
}
b2Vec2 ToB2(Vector2 v) {
  return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}

// Equal to the bit, NaN and signed zeros included: from the same bits a
// pass over an entry computes the same.
bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool SameBits(Vector2 a, Vector2 b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}
// Field by field: the bindings name every field, so a field added to
// either struct fails to build here until it is compared as well.
bool SameBits(const ColliderShape& a, const ColliderShape& b) {
  const auto& [shapeA, sizeA, radiusA, offsetA, triggerA] = a;
  const auto& [shapeB, sizeB, radiusB, offsetB, triggerB] = b;
  return shapeA == shapeB && SameBits(sizeA, sizeB) && SameBits(radiusA, radiusB) &&
         SameBits(offsetA, offsetB) && triggerA == triggerB;
}
bool SameBits(const RigidbodySettings& a, const RigidbodySettings& b) {
  const auto& [typeA, massA, dampingA, gravityA, freezeA] = a;
  const auto& [typeB, massB, dampingB, gravityB, freezeB] = b;
  return typeA == typeB && SameBits(massA, massB) && SameBits(dampingA, dampingB) &&
         SameBits(gravityA, gravityB) && freezeA == freezeB;
}
bool SameBits(const Transform& a, const Transform& b) {
  static_assert(sizeof(Transform) == 7 * sizeof(float), "a transform is seven floats");
  return std::memcmp(&a, &b, sizeof(Transform)) == 0;
}

b2BodyType ToB2(Rigidbody2D::BodyType type) {
  switch (type) {
    case Rigidbody2D::BodyType::Dynamic:
      return b2_dynamicBody;
    case Rigidbody2D::BodyType::Kinematic:
      return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static:
      break;
  }
  return b2_staticBody;
}

}  // namespace

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter, b2QueryCallback {
  // What a fixture was built from; any difference rebuilds it.
  struct ShapeKey : ColliderShape {
    Vector2 scale;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
  };
  // What a body was set up with from its Rigidbody2D (or as a static collider).
  struct BodySettings {
    b2BodyType type = b2_staticBody;
    float mass = 1;
    float linearDamping = 0;
    float gravityScale = 1;
    bool freezeRotation = false;
    friend bool operator==(const BodySettings&, const BodySettings&) = default;
  };
  // Objects deeper than this below their root are always looked at in full.
  static constexpr int kSeenDepth = 4;
  struct Entry;
  struct Shape {
    Collider* collider;
    Entry* entry;
    b2Fixture* fixture = nullptr;  // null while the collider has no area
    ShapeKey key;
    Vector2 centre;  // body frame
    Vector2 halfSize;
    float radius = 0;
    ColliderShape seen;  // the collider's, as Sync last read it; see Entry::settled
  };
  // One object in the world: its body and the shapes of its colliders.
  struct Entry {
    GameObject* object;
    long order;
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    std::vector<std::unique_ptr<Shape>> shapes;
    BodySettings settings;
    // Where object and body agreed last, on each side: a difference on the
    // object's side is a move by code, on the body's side a move by physics.
    Vector2 objectPosition;
    float objectRotation = 0;
    Vector2 bodyPosition;
    float bodyAngle = 0;
    // Sync's pass over an entry reads only the transforms up from its object
    // (the world frame is made of them alone), the fields of its Rigidbody2D
    // and colliders, and the entry's own records above. When a pass leaves
    // it settled (a pass right after would find nothing to do), those
    // inputs are kept here, bit for bit; while they and the records stay
    // the same, a pass would again do nothing, and Sync passes over the
    // entry. Whatever changes the records outside Sync clears `settled`.
    bool settled = false;
    int seenDepth = 0;
    std::array<Transform, kSeenDepth> seenTransforms;
    RigidbodySettings seenBody;
  };
  // A trigger entry found during a step, delivered after it.
  struct PendingTrigger {
    long orders[2];  // the objects' joining order, first one first
    GameObject* objects[2];
    Collider* colliders[2];
    bool inWorld[2] = {true, true};  // the collider still takes part
    bool exists[2] = {true, true};   // the object is not torn down
  };

  b2World world{b2Vec2(0, 0)};
  std::vector<std::unique_ptr<Entry>> entries;
  std::unordered_map<const GameObject*, Entry*> byObject;
  std::vector<PendingTrigger> pending;
  std::vector<Shape*> queryHits;
  long nextOrder = 0;

  Impl() {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    // A resting body must still notice a trigger moved onto it by code.
    world.SetAllowSleeping(false);
    // Nothing moves fast enough to pass through a solid body within a
    // frame, and the sweep that would catch it was a tenth of the step.
    world.SetContinuousPhysics(false);
  }

  // ---- entries

  Entry* Find(const GameObject& object) const {
    const auto it = byObject.find(&object);
    return it == byObject.end() ? nullptr : it->second;
  }

  Entry& Ensure(GameObject& object) {
    if (Entry* found = Find(object)) return *found;
    auto entry = std::make_unique<Entry>();
    entry->object = &object;
    entry->order = nextOrder++;
    entry->objectPosition = object.WorldPosition().xy();
    entry->objectRotation = object.WorldRotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(entry->objectPosition);
    def.angle = ToRadians(entry->objectRotation);
    def.userData.pointer = reinterpret_cast<uintptr_t>(entry.get());
    entry->body = world.CreateBody(&def);
    entry->bodyPosition = FromB2(entry->body->GetPosition());
    entry->bodyAngle = entry->body->GetAngle();
    Entry& result = *entry;
    byObject[&object] = &result;
    entries.push_back(std::move(entry));
    return result;
  }

  void RemoveIfUnused(Entry& entry) {
    if (entry.rigidbody != nullptr || !entry.shapes.empty()) return;
    world.DestroyBody(entry.body);
    byObject.erase(entry.object);
    std::erase_if(entries, [&](const std::unique_ptr<Entry>& e) { return e.get() == &entry; });
  }

  // ---- body settings and mass

  BodySettings WantedSettings(const Entry& entry) const {
    BodySettings wanted;
    if (entry.rigidbody != nullptr) {
      const auto& [bodyType, mass, linearDamping, gravityScale, freezeRotation] =
          static_cast<const RigidbodySettings&>(*entry.rigidbody);
      wanted.type = ToB2(bodyType);
      wanted.mass = std::max(mass, kMinimumMass);
      wanted.linearDamping = linearDamping;
      wanted.gravityScale = gravityScale;
      wanted.freezeRotation = freezeRotation;
    }
    return wanted;
  }

  void ApplySettings(Entry& entry) {
    const BodySettings wanted = WantedSettings(entry);
    if (wanted == entry.settings) return;
    entry.settled = false;
    b2Body& body = *entry.body;
    // Changing the type drops the body's contacts (touching triggers would
    // report again), so only when it really changes.
    if (body.GetType() != wanted.type) body.SetType(wanted.type);
    body.SetLinearDamping(wanted.linearDamping);
    body.SetGravityScale(wanted.gravityScale);
    if (body.IsFixedRotation() != wanted.freezeRotation)
      body.SetFixedRotation(wanted.freezeRotation);
    entry.settings = wanted;
    ApplyMass(entry);
  }

  // Box2D derives mass from density and area; ours is given per body, so
  // the shapes' mass is scaled to it, keeping their centre and proportions.
  void ApplyMass(Entry& entry) {
    b2Body& body = *entry.body;
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    const float factor = data.mass > 0 ? entry.settings.mass / data.mass : 0;
    data.I *= factor;
    data.mass = entry.settings.mass;
    body.SetMassData(&data);
  }

  // ---- shapes

  static ShapeKey KeyOf(const Collider& collider) {
    return KeyOf(collider, collider.gameObject().WorldScale());
  }
  static ShapeKey KeyOf(const Collider& collider, Vector3 scale) {
    return {{static_cast<const ColliderShape&>(collider)}, {scale.x, scale.y}};
  }

  void Build(Shape& shape) {
    shape.entry->settled = false;
    b2Body& body = *shape.entry->body;
    if (shape.fixture != nullptr) {
      body.DestroyFixture(shape.fixture);
      shape.fixture = nullptr;
      MarkOutOfWorld(*shape.collider);
    }
    const ShapeKey key = KeyOf(*shape.collider);
    shape.key = key;
    const float sx = std::abs(key.scale.x);
    const float sy = std::abs(key.scale.y);
    shape.centre = {key.offset.x * key.scale.x, key.offset.y * key.scale.y};
    shape.halfSize = {key.size.x * sx / 2, key.size.y * sy / 2};
    shape.radius = key.radius * std::max(sx, sy);

    b2FixtureDef def;
    def.density = 1;
    def.isSensor = key.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&shape);
    b2CircleShape circle;
    b2PolygonShape box;
    if (key.shape == Collider::Shape::Circle) {
      if (!(shape.radius >= kMinimumExtent)) return;
      circle.m_p = ToB2(shape.centre);
      circle.m_radius = shape.radius;
      def.shape = &circle;
    } else {
      if (!(shape.halfSize.x >= kMinimumExtent && shape.halfSize.y >= kMinimumExtent)) return;
      box.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToB2(shape.centre), 0);
      def.shape = &box;
    }
    shape.fixture = body.CreateFixture(&def);
  }

  // Whether the circle overlaps the shape as it stands, edges included.
  bool Overlaps(const Shape& shape, Vector2 centre, float radius) const {
    const b2Body& body = *shape.entry->body;
    if (shape.key.shape == Collider::Shape::Circle) {
      const Vector2 d = centre - FromB2(body.GetWorldPoint(ToB2(shape.centre)));
      const float reach = radius + shape.radius;
      return d.x * d.x + d.y * d.y <= reach * reach;
    }
    const Vector2 local = FromB2(body.GetLocalPoint(ToB2(centre))) - shape.centre;
    const Vector2 nearest{std::clamp(local.x, -shape.halfSize.x, shape.halfSize.x),
                          std::clamp(local.y, -shape.halfSize.y, shape.halfSize.y)};
    const Vector2 d = local - nearest;
    return d.x * d.x + d.y * d.y <= radius * radius;
  }

  // ---- stepping

  // Brings bodies and shapes up to date with their objects and components.
  void Sync() {
    for (const auto& e : entries) {
      Entry& entry = *e;
      if (entry.settled && InputsAsSeen(entry)) continue;
      ApplySettings(entry);
      // The colliders are the object's own, so they share its scale.
      const GameObject::WorldFrame world = entry.object->World();
      bool rebuilt = false;
      for (const auto& shape : entry.shapes) {
        if (KeyOf(*shape->collider, world.scale) == shape->key) continue;
        Build(*shape);
        rebuilt = true;
      }
      if (rebuilt) ApplyMass(entry);
      const Vector2 position = world.position.xy();
      const float rotation = world.rotation;
      if (position != entry.objectPosition || rotation != entry.objectRotation) {
        entry.body->SetTransform(ToB2(position), ToRadians(rotation));
        entry.objectPosition = position;
        entry.objectRotation = rotation;
        entry.bodyPosition = FromB2(entry.body->GetPosition());
        entry.bodyAngle = entry.body->GetAngle();
      }
      Remember(entry);
    }
  }

  // Whether the inputs of `entry` are bit for bit those Remember kept.
  static bool InputsAsSeen(const Entry& entry) {
    const GameObject* o = entry.object;
    for (int i = 0; i < entry.seenDepth; ++i, o = o->parent())
      if (o == nullptr || !SameBits(o->transform, entry.seenTransforms[i])) return false;
    if (o != nullptr) return false;
    if (entry.rigidbody != nullptr && !SameBits(entry.seenBody, *entry.rigidbody)) return false;
    for (const auto& shape : entry.shapes)
      if (!SameBits(shape->seen, *shape->collider)) return false;
    return true;
  }

  // After a pass over `entry`: each record either matched what the pass
  // computed or was set to it, so a pass right after would find nothing to
  // do, unless a record is NaN and so never matches (then the entry is
  // never settled). Its inputs are kept for InputsAsSeen.
  static void Remember(Entry& entry) {
    entry.settled = false;
    const BodySettings& s = entry.settings;
    if (!(s.mass == s.mass && s.linearDamping == s.linearDamping &&
          s.gravityScale == s.gravityScale && entry.objectPosition == entry.objectPosition &&
          entry.objectRotation == entry.objectRotation))
      return;
    for (const auto& shape : entry.shapes)
      if (!(shape->key == shape->key)) return;
    int depth = 0;
    for (const GameObject* o = entry.object; o != nullptr; o = o->parent()) {
      if (depth == kSeenDepth) return;
      entry.seenTransforms[depth++] = o->transform;
    }
    entry.seenDepth = depth;
    if (entry.rigidbody != nullptr) entry.seenBody = *entry.rigidbody;
    for (const auto& shape : entry.shapes) shape->seen = *shape->collider;
    entry.settled = true;
  }

  // Whether a step would change nothing: with no Dynamic body there is no
  // contact (Box2D pairs only shapes of which one is Dynamic), hence no
  // trigger, and Kinematic bodies at a standstill stay exactly where they
  // are. Most of a fight is such steps: enemies and hero are Kinematic,
  // only the loot that flies is Dynamic.
  bool AtRest() const {
    if (world.GetContactCount() != 0) return false;
    for (const auto& e : entries) {
      const b2Body& body = *e->body;
      switch (body.GetType()) {
        case b2_staticBody:
          break;
        case b2_kinematicBody:
          if (body.GetLinearVelocity() != b2Vec2_zero || body.GetAngularVelocity() != 0)
            return false;
          break;
        case b2_dynamicBody:
          return false;
      }
    }
    return true;
  }

  // A Kinematic body at a standstill that touches nothing is an island of
  // its own that the step leaves exactly where it is; asleep, Box2D passes
  // over it (code still moves it; a velocity or a contact wakes it).
  // Every other island is made and solved as before.
  void RestIdleBodies() {
    for (const auto& e : entries) {
      b2Body& body = *e->body;
      if (body.GetType() != b2_kinematicBody) continue;
      const bool idle = body.GetContactList() == nullptr &&
                        body.GetLinearVelocity() == b2Vec2_zero && body.GetAngularVelocity() == 0;
      body.SetAwake(!idle);
    }
  }

  void WriteBack() {
    for (const auto& e : entries) {
      Entry& entry = *e;
      const b2Body& body = *entry.body;
      if (body.GetType() == b2_staticBody) continue;
      const Vector2 position = FromB2(body.GetPosition());
      const float angle = body.GetAngle();
      if (position == entry.bodyPosition && angle == entry.bodyAngle) continue;
      GameObject& object = *entry.object;
      if (position != entry.bodyPosition)
        object.SetWorldPosition({position.x, position.y, object.WorldPosition().z});
      if (angle != entry.bodyAngle && !entry.settings.freezeRotation) {
        const GameObject* parent = object.parent();
        object.transform.rotation =
            ToDegrees(angle) - (parent != nullptr ? parent->WorldRotation() : 0.0f);
      }
      entry.bodyPosition = position;
      entry.bodyAngle = angle;
      entry.objectPosition = object.WorldPosition().xy();
      entry.objectRotation = object.WorldRotation();
      entry.settled = false;
    }
  }

  void Step(float seconds) {
    // A world without bodies has nothing to move or report; Box2D would
    // still time each phase of its step with the system clock.
    if (entries.empty() && pending.empty()) return;
    Sync();
    b2ContactManager& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
    if (AtRest()) {
      // Only the pairing of shapes moved by code is left of the step; it
      // finds no contact, but keeps Box2D's list of moved shapes as short
      // as a full step leaves it.
      contacts.FindNewContacts();
      return;
    }
    // What the step would pair first, so that the bodies left alone below
    // are known to meet nothing in it.
    contacts.FindNewContacts();
    RestIdleBodies();
    world.Step(seconds, kVelocityIterations, kPositionIterations);
    // Box2D updates which shapes touch only at the start of its next step,
    // so that triggers would come a step late. The step's end has already
    // paired the shapes that moved close, so updating the contacts now is
    // all that a second step of no time would do (no body moves, no force
    // is left), without the clock reads of a whole step.
    contacts.Collide();
    WriteBack();
    DeliverTriggers();
  }

  // ---- contacts

  static bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent())
      if (o == &ancestor) return true;
    return false;
  }

  // A child's collider (a weapon's reach, a static collider carried along)
  // sits inside its parent's and would shove it or report it endlessly.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const GameObject& oa = *reinterpret_cast<const Shape*>(a->GetUserData().pointer)->entry->object;
    const GameObject& ob = *reinterpret_cast<const Shape*>(b->GetUserData().pointer)->entry->object;
    if (IsWithin(oa, ob) || IsWithin(ob, oa)) return false;
    return b2ContactFilter::ShouldCollide(a, b);
  }

  // ---- triggers

  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    if (!a->IsSensor() && !b->IsSensor()) return;
    const Shape* sa = reinterpret_cast<const Shape*>(a->GetUserData().pointer);
    const Shape* sb = reinterpret_cast<const Shape*>(b->GetUserData().pointer);
    if (sb->entry->order < sa->entry->order) std::swap(sa, sb);
    PendingTrigger found;
    found.orders[0] = sa->entry->order;
    found.orders[1] = sb->entry->order;
    found.objects[0] = sa->entry->object;
    found.objects[1] = sb->entry->object;
    found.colliders[0] = sa->collider;
    found.colliders[1] = sb->collider;
    pending.push_back(found);
  }

  void MarkOutOfWorld(const Collider& collider) {
    for (PendingTrigger& p : pending)
      for (int side = 0; side < 2; ++side)
        if (p.colliders[side] == &collider) p.inWorld[side] = false;
  }

  void MarkTornDown(const GameObject& object) {
    for (PendingTrigger& p : pending)
      for (int side = 0; side < 2; ++side)
        if (p.objects[side] == &object) p.exists[side] = false;
  }

  // Callbacks change `pending` only through the marks above, never its size,
  // so it is walked by index and each mark read afresh after every call.
  // Box2D's order of contacts is its own; ours follows the objects.
  void DeliverTriggers() {
    std::stable_sort(
        pending.begin(), pending.end(), [](const PendingTrigger& a, const PendingTrigger& b) {
          return std::pair(a.orders[0], a.orders[1]) < std::pair(b.orders[0], b.orders[1]);
        });
    for (std::size_t i = 0; i < pending.size(); ++i) {
      const PendingTrigger& p = pending[i];
      if (!p.inWorld[0] || !p.inWorld[1] || !p.exists[0] || !p.exists[1]) continue;
      if (p.objects[0]->removalPending() || p.objects[1]->removalPending()) continue;
      for (int side = 0; side < 2; ++side) Tell(i, side);
    }
    pending.clear();
  }

  // An entry begun is finished for both objects unless one is torn down or
  // deactivated meanwhile; a removal asked for in between only drops the
  // entries not yet begun, as the object is still there until the frame ends.
  void Tell(std::size_t index, int side) {
    for (std::size_t j = 0;; ++j) {
      const PendingTrigger& p = pending[index];
      if (!p.exists[0] || !p.exists[1]) return;
      GameObject& self = *p.objects[side];
      if (!self.activeInHierarchy()) return;
      if (j >= self.components().size()) return;
      Component& component = *self.components()[j];
      if (component.isActiveAndEnabled()) component.OnTriggerEnter(*p.objects[1 - side]);
    }
  }

  // ---- queries

  bool ReportFixture(b2Fixture* fixture) override {
    queryHits.push_back(reinterpret_cast<Shape*>(fixture->GetUserData().pointer));
    return true;
  }

  std::vector<GameObject*> OverlapCircle(Vector2 centre, float radius) {
    if (!(radius >= 0)) return {};
    Sync();
    queryHits.clear();
    b2AABB box;
    box.lowerBound = {centre.x - radius, centre.y - radius};
    box.upperBound = {centre.x + radius, centre.y + radius};
    world.QueryAABB(this, box);
    std::vector<const Entry*> found;
    for (const Shape* shape : queryHits) {
      const Entry* entry = shape->entry;
      if (entry->object->removalPending()) continue;
      if (std::find(found.begin(), found.end(), entry) != found.end()) continue;
      if (Overlaps(*shape, centre, radius)) found.push_back(entry);
    }
    std::sort(found.begin(), found.end(),
              [](const Entry* a, const Entry* b) { return a->order < b->order; });
    std::vector<GameObject*> objects;
    objects.reserve(found.size());
    for (const Entry* entry : found) objects.push_back(entry->object);
    return objects;
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::gravity() const {
  return FromB2(impl_->world.GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
  impl_->world.SetGravity(ToB2(gravity));
}

std::vector<GameObject*> PhysicsWorld::OverlapCircle(Vector2 centre, float radius) {
  return impl_->OverlapCircle(centre, radius);
}

bool PhysicsWorld::HasBody(const GameObject& object) const {
  return impl_->Find(object) != nullptr;
}

std::size_t PhysicsWorld::bodyCount() const {
  return impl_->entries.size();
}

void PhysicsWorld::Step(float seconds) {
  impl_->Step(seconds);
}

void PhysicsWorld::Attach(Collider& collider) {
  Impl::Entry& entry = impl_->Ensure(collider.gameObject());
  for (const auto& shape : entry.shapes)
    if (shape->collider == &collider) return;
  auto shape = std::make_unique<Impl::Shape>();
  shape->collider = &collider;
  shape->entry = &entry;
  impl_->Build(*shape);
  entry.shapes.push_back(std::move(shape));
  impl_->ApplyMass(entry);
}

void PhysicsWorld::Detach(Collider& collider) {
  Impl::Entry* entry = impl_->Find(collider.gameObject());
  if (entry == nullptr) return;
  const auto it =
      std::find_if(entry->shapes.begin(), entry->shapes.end(),
                   [&](const std::unique_ptr<Impl::Shape>& s) { return s->collider == &collider; });
  if (it == entry->shapes.end()) return;
  if ((*it)->fixture != nullptr) entry->body->DestroyFixture((*it)->fixture);
  entry->shapes.erase(it);
  entry->settled = false;
  impl_->MarkOutOfWorld(collider);
  impl_->ApplyMass(*entry);
  impl_->RemoveIfUnused(*entry);
}

void PhysicsWorld::Forget(const GameObject& object) {
  impl_->MarkTornDown(object);
}

void PhysicsWorld::Attach(Rigidbody2D& rigidbody) {
  Impl::Entry& entry = impl_->Ensure(rigidbody.gameObject());
  if (entry.rigidbody != nullptr) return;
  entry.rigidbody = &rigidbody;
  entry.settled = false;
  impl_->ApplySettings(entry);
  entry.body->SetLinearVelocity(ToB2(rigidbody.velocity_));
}

void PhysicsWorld::Detach(Rigidbody2D& rigidbody) {
  Impl::Entry* entry = impl_->Find(rigidbody.gameObject());
  if (entry == nullptr || entry->rigidbody != &rigidbody) return;
  rigidbody.velocity_ = FromB2(entry->body->GetLinearVelocity());
  entry->rigidbody = nullptr;
  entry->settled = false;
  impl_->ApplySettings(*entry);
  impl_->RemoveIfUnused(*entry);
}

bool PhysicsWorld::Velocity(const Rigidbody2D& rigidbody, Vector2& velocity) {
  Impl::Entry* entry = impl_->Find(rigidbody.gameObject());
  if (entry == nullptr || entry->rigidbody != &rigidbody) return false;
  impl_->ApplySettings(*entry);
  velocity = FromB2(entry->body->GetLinearVelocity());
  return true;
}

bool PhysicsWorld::SetVelocity(const Rigidbody2D& rigidbody, Vector2 velocity) {
  Impl::Entry* entry = impl_->Find(rigidbody.gameObject());
  if (entry == nullptr || entry->rigidbody != &rigidbody) return false;
  impl_->ApplySettings(*entry);
  entry->body->SetLinearVelocity(ToB2(velocity));
  return true;
}

void PhysicsWorld::AddForce(const Rigidbody2D& rigidbody, Vector2 force) {
  Impl::Entry* entry = impl_->Find(rigidbody.gameObject());
  if (entry == nullptr || entry->rigidbody != &rigidbody) return;
  impl_->ApplySettings(*entry);
  entry->body->ApplyForceToCenter(ToB2(force), true);
}

void PhysicsWorld::AddImpulse(const Rigidbody2D& rigidbody, Vector2 impulse) {
  Impl::Entry* entry = impl_->Find(rigidbody.gameObject());
  if (entry == nullptr || entry->rigidbody != &rigidbody) return;
  impl_->ApplySettings(*entry);
  entry->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

}  // namespace engine
