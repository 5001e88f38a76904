#pragma once

#include <typeindex>
#include <unordered_map>

namespace game {

// What the builders of one scene hand each other. A builder publishes the
// parts it made under their type; a builder of a later step, or later in
// the module order, takes those it wires into. Being keyed by type rather
// than by name, a builder can only reach the parts of subsystems whose
// headers it may include. The parts live as long as the scene; the list is
// emptied before the scene is built again.
class SceneParts {
 public:
  // `part` must outlive the scene's build; a second part of a type replaces
  // the first.
  template <class T>
  void Publish(T& part) {
    parts_[std::type_index(typeid(T))] = &part;
  }
  // The part of type T, or null when no builder published one.
  template <class T>
  T* Find() const {
    const auto found = parts_.find(std::type_index(typeid(T)));
    return found == parts_.end() ? nullptr : static_cast<T*>(found->second);
  }
  void Clear() { parts_.clear(); }

 private:
  std::unordered_map<std::type_index, void*> parts_;
};

}  // namespace game
