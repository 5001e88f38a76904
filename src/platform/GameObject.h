#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentCast.h"
#include "platform/Transform.h"

namespace engine {

class Engine;
class Scene;

// An object of a scene: a name, a tag, an active flag, a transform, ordered
// children and components. A parent owns its children; a scene owns its
// root objects. Templates are objects outside every scene: they receive no
// calls and are copied into scenes with Engine::Instantiate.
class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject");
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);

  Transform transform;

  // The object's own flag, and whether it and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return hierarchyActive_; }
  // Activating calls Awake, OnEnable (and later Start) on what becomes
  // active; deactivating calls OnDisable and ends the routines beneath.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // The first direct child of that name, or null.
  GameObject* FindChild(std::string_view name) const;
  // The first active direct child, or null.
  GameObject* FirstActiveChild() const;
  // A slash-separated path of child names below this object, or null.
  GameObject* FindPath(std::string_view path) const;

  // Makes a new child at the end of the children. It is live at once when
  // this object is.
  GameObject& CreateChild(std::string name);
  // Moves this object under `newParent`, after its last child. Both must
  // belong to the same scene.
  void SetParent(GameObject& newParent);

  // Attaches a new component. On a live, active object Awake and OnEnable
  // run before this returns; Start follows in the next frame.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->frameCalls_ = Component::FrameCallsOf<T>();
    T& result = *component;
    Attach(std::move(component));
    return result;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* found = ComponentCast<T>(c.get())) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_)
      if (auto* found = ComponentCast<T>(c.get())) result.push_back(found);
    return result;
  }
  // This object first, then its children depth first; inactive objects are
  // skipped unless `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  // Every component of type T on this object and beneath it, depth first;
  // inactive objects are skipped unless `includeInactive`.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectComponents(found, includeInactive);
    return found;
  }
  // The first object of that name at or beneath this one, depth first,
  // active or not; null when there is none.
  GameObject* FindInTree(std::string_view name);
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
      if (T* found = o->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The scene the object belongs to, or null for a template.
  Scene* scene() const { return scene_; }
  // The engine running the scene; only valid on objects of a scene.
  Engine& engine() const;
  // The object is marked for removal at the end of the frame.
  bool removalPending() const { return removalPending_; }
  // Lives exactly as long as the object; see ObjectHandle.
  std::shared_ptr<const void> lifetime() const { return lifetime_; }

  // World-space transform values, composing the parents'.
  struct WorldFrame {
    Vector3 position;
    float rotation;
    Vector3 scale;
  };
  // All three at once, in one walk up the parents; each is the same to the
  // bit as the operation of its own below.
  WorldFrame World() const;
  Vector3 WorldPosition() const;
  void SetWorldPosition(Vector3 position);
  float WorldRotation() const;
  Vector3 WorldScale() const;

 private:
  template <class T>
  void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* component : GetComponents<T>()) found.push_back(component);
    for (const auto& child : children_) child->CollectComponents(found, includeInactive);
  }
  friend class Engine;
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  void AdoptChild(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> ReleaseChild(GameObject& child);
  void SetSceneRecursive(Scene* scene);
  // Recomputes the cached hierarchy flag of this object and its children.
  void RefreshHierarchyActive();

  std::string name_;
  std::string tag_;
  bool activeSelf_ = true;
  bool hierarchyActive_ = true;
  bool removalPending_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const void> lifetime_ = std::make_shared<char>(0);
};

}  // namespace engine
