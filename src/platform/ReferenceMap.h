#pragma once

#include <type_traits>
#include <unordered_map>

namespace engine {

class Component;
class GameObject;

// Originals to copies, built while a template is copied.
class ReferenceMap {
 public:
  void Add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }
  void Add(const Component* original, Component* copy) { components_[original] = copy; }

  // Points `reference` at the copy of what it points to, if that was copied.
  template <class T>
  void Remap(T*& reference) const {
    if (reference == nullptr) return;
    if constexpr (std::is_base_of_v<GameObject, T>) {
      if (auto it = objects_.find(reference); it != objects_.end()) reference = it->second;
    } else {
      static_assert(std::is_base_of_v<Component, T>, "only objects and components are remapped");
      if (auto it = components_.find(reference); it != components_.end())
        reference = static_cast<T*>(it->second);
    }
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
