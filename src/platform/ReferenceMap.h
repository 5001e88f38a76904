#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Originals to copies, built while a template is copied. A copy is made at
// every hit (its number), every kill (its soul) and every enemy, mostly of a
// handful of parts: the pairs sit in two plain lists, sorted at the first
// lookup, which all come after the last pair was added.
class ReferenceMap {
 public:
  void Add(const GameObject* original, GameObject* copy) { Add(objects_, original, copy); }
  void Add(const Component* original, Component* copy) { Add(components_, original, copy); }
  // Forgets every pair but keeps the room they took, for the next copy.
  void Clear() {
    objects_.list.clear();
    objects_.sorted = true;
    components_.list.clear();
    components_.sorted = true;
  }

  // Points `reference` at the copy of what it points to, if that was copied.
  template <class T>
  void Remap(T*& reference) const {
    if (reference == nullptr) return;
    if constexpr (std::is_base_of_v<GameObject, T>) {
      if (GameObject* copy = Find(objects_, reference)) reference = copy;
    } else {
      static_assert(std::is_base_of_v<Component, T>, "only objects and components are remapped");
      if (Component* copy = Find(components_, reference)) reference = static_cast<T*>(copy);
    }
  }

 private:
  template <class T>
  struct Pairs {
    std::vector<std::pair<const T*, T*>> list;
    bool sorted = true;
  };

  template <class T>
  static void Add(Pairs<T>& pairs, const T* original, T* copy) {
    if (!pairs.list.empty() && !std::less<const T*>()(pairs.list.back().first, original))
      pairs.sorted = false;
    pairs.list.emplace_back(original, copy);
  }

  template <class T>
  static T* Find(Pairs<T>& pairs, const std::type_identity_t<T>* original) {
    if (!pairs.sorted) {
      // Each original is copied once, so no two pairs share one.
      std::sort(pairs.list.begin(), pairs.list.end(), [](const auto& a, const auto& b) {
        return std::less<const T*>()(a.first, b.first);
      });
      pairs.sorted = true;
    }
    const auto it = std::lower_bound(
        pairs.list.begin(), pairs.list.end(), original,
        [](const auto& pair, const T* key) { return std::less<const T*>()(pair.first, key); });
    return it != pairs.list.end() && it->first == original ? it->second : nullptr;
  }

  // Sorted on the first lookup, which leaves what the map says unchanged.
  mutable Pairs<GameObject> objects_;
  mutable Pairs<Component> components_;
};

}  // namespace engine
