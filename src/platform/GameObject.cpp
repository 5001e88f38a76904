/*
 * Keeps the tree of objects: ownership of children and components, activity passed down from
 * parent to child, and positions worked out from the chain of parents. Changes to the tree first
 * bring the object's own links and flags up to date, and then, if its scene is live, tell the
 * engine. Objects without a scene, such as templates, go through the same code but skip the engine
 * calls.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/Scene.h"

namespace engine {
namespace {

// Turns x and y counterclockwise about the z axis and leaves z alone: (2, 0) by 90 degrees gives
// (0, 2), up to rounding.
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  // A turned object keeps its angle from one frame to the next while its
  // children's positions are asked for again and again, so the sine and
  // cosine of the last angle are kept.
  static thread_local float lastDegrees = 0, c = 1, s = 0;
  if (degrees != lastDegrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    c = std::cos(radians);
    s = std::sin(radians);
    lastDegrees = degrees;
  }
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// Built from the root down, each level once: asked of each object on its
// own, the parent's position, rotation and scale walked the chain again at
// every level. The operations are those of the definitions one level at a
// time, in the same order, so the figures are the same to the bit.
GameObject::WorldFrame FrameOf(const GameObject& object) {
  const Transform& own = object.transform;
  const GameObject* parent = object.parent();
  // Adding 0.0f turns a rotation of -0 into +0, as the sum in WorldRotation does for a root, so
  // both agree to the bit.
  if (parent == nullptr) return {own.position, own.rotation + 0.0f, own.scale};
  const GameObject::WorldFrame above = FrameOf(*parent);
  // Scale, then turn, then shift: under a parent at (10, 0) turned by 90 degrees with scale 2, a
  // child at (1, 0) becomes (2, 0), then (0, 2), and ends at (10, 2).
  const Vector3 local{own.position.x * above.scale.x, own.position.y * above.scale.y,
                      own.position.z * above.scale.z};
  return {above.position + Rotate(local, above.rotation),
          own.rotation + above.rotation,
          {own.scale.x * above.scale.x, own.scale.y * above.scale.y, own.scale.z * above.scale.z}};
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Children go first, as they were made after their parent.
GameObject::~GameObject() {
  children_.clear();
  components_.clear();
}

void GameObject::set_tag(std::string tag) {
  if (tag == tag_) return;
  // Told before tag_ changes, so the engine can still read the old tag from the object.
  if (scene_ != nullptr && scene_->live()) engine().Retag(*this, tag);
  tag_ = std::move(tag);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Under an inactive parent only activeSelf_ changes; the effective state stays false and the
  // engine hears nothing.
  const bool was = hierarchyActive_;
  activeSelf_ = active;
  RefreshHierarchyActive();
  if (scene_ != nullptr && scene_->live() && was != hierarchyActive_)
    engine().PropagateActivation(*this, hierarchyActive_);
}

// Works from the top down, since each child reads its parent's fresh value. Components hold a copy
// of the result, and only those whose copy changes have their place in the frame's lists looked at
// again.
void GameObject::RefreshHierarchyActive() {
  hierarchyActive_ = activeSelf_ && (parent_ == nullptr || parent_->hierarchyActive_);
  for (const auto& component : components_) {
    if (component->ownerActive_ == hierarchyActive_) continue;
    component->ownerActive_ = hierarchyActive_;
    component->RefreshDue();
  }
  for (const auto& child : children_) child->RefreshHierarchyActive();
}

// Looks at direct children only, active or not; the first of several with the same name wins.
GameObject* GameObject::FindChild(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

GameObject* GameObject::FirstActiveChild() const {
  for (const auto& child : children_)
    if (child->activeSelf_) return child.get();
  return nullptr;
}

// "a/b" finds child "a", then its child "b". An empty path gives this object, a trailing slash
// changes nothing, and a step that finds no child ends the search with null.
GameObject* GameObject::FindPath(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current != nullptr) {
    const std::size_t slash = path.find('/');
    current = current->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

// Depth first, this object included: a match deep under the first child comes before the second
// child itself.
GameObject* GameObject::FindInTree(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& child : children_)
    if (GameObject* found = child->FindInTree(name)) return found;
  return nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject& result = *child;
  AdoptChild(std::move(child));
  return result;
}

void GameObject::SetParent(GameObject& newParent) {
  assert(newParent.scene_ == scene_ && "objects move only within their scene");
  for (const GameObject* o = &newParent; o != nullptr; o = o->parent_)
    assert(o != this && "an object cannot become its own descendant");
  const bool was = hierarchyActive_;
  // This pointer owns the object between the two parents. The transform is not adjusted, so the
  // same local position is from now on measured from the new parent.
  std::unique_ptr<GameObject> self =
      parent_ != nullptr ? parent_->ReleaseChild(*this) : scene_->ReleaseRoot(*this);
  self->parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  // Comes after the object is in its new place, as its order in the scene walk is read from the
  // tree.
  if (scene_ != nullptr && scene_->live()) engine().Moved(*this);
  RefreshHierarchyActive();
  if (scene_ != nullptr && scene_->live() && was != hierarchyActive_)
    engine().PropagateActivation(*this, hierarchyActive_);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *component;
  // The component's copies of its owner's state are filled in before the engine hears of it,
  // because the engine decides from them whether it runs.
  attached.owner_ = this;
  attached.ownerActive_ = hierarchyActive_;
  attached.ownerRemovalPending_ = removalPending_;
  components_.push_back(std::move(component));
  if (scene_ != nullptr && scene_->live()) engine().OnAttached(attached);
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
  GameObject& object = *child;
  object.parent_ = this;
  children_.push_back(std::move(child));
  // Scene and activity must be set through the whole subtree before it is registered, since
  // registration relies on both.
  object.SetSceneRecursive(scene_);
  object.RefreshHierarchyActive();
  if (scene_ != nullptr && scene_->live()) engine().RegisterTree(object);
}

std::unique_ptr<GameObject> GameObject::ReleaseChild(GameObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const std::unique_ptr<GameObject>& c) { return c.get() == &child; });
  assert(it != children_.end());
  // Moved out before the erase, which would otherwise destroy the object. Its scene_ is left as it
  // was, and SetParent relies on that.
  std::unique_ptr<GameObject> released = std::move(*it);
  children_.erase(it);
  released->parent_ = nullptr;
  return released;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (const auto& child : children_) child->SetSceneRecursive(scene);
}

Engine& GameObject::engine() const {
  assert(scene_ != nullptr && "templates belong to no engine");
  return scene_->engine();
}

GameObject::WorldFrame GameObject::World() const {
  return FrameOf(*this);
}

Vector3 GameObject::WorldPosition() const {
  if (parent_ == nullptr) return transform.position;
  return FrameOf(*this).position;
}

void GameObject::SetWorldPosition(Vector3 position) {
  if (parent_ == nullptr) {
    transform.position = position;
    return;
  }
  // Undoes the steps of FrameOf in reverse: under a parent at (10, 0) turned by 90 degrees with
  // scale 2, world (10, 2) becomes (0, 2), then (2, 0), then local (1, 0).
  const WorldFrame above = FrameOf(*parent_);
  const Vector3 scale = above.scale;
  const Vector3 local = Rotate(position - above.position, -above.rotation);
  // An axis the parent scales to 0 has no inverse, so its local value becomes 0 instead of a
  // division by zero.
  transform.position = {scale.x != 0 ? local.x / scale.x : 0, scale.y != 0 ? local.y / scale.y : 0,
                        scale.z != 0 ? local.z / scale.z : 0};
}

// Plain sum of degrees up the chain, not wrapped: 270 under 180 gives 450.
float GameObject::WorldRotation() const {
  return transform.rotation + (parent_ != nullptr ? parent_->WorldRotation() : 0);
}

// Multiplied axis by axis up the chain; rotations in between play no part.
Vector3 GameObject::WorldScale() const {
  if (parent_ == nullptr) return transform.scale;
  const Vector3 p = parent_->WorldScale();
  return {transform.scale.x * p.x, transform.scale.y * p.y, transform.scale.z * p.z};
}

}  // namespace engine
