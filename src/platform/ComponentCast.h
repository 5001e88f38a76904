#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "platform/Component.h"

namespace engine {

// `component` as a T, or null when it is none: what dynamic_cast answers,
// without its cost on every look-up. A dynamic_cast that fails walks the
// class tree comparing type names as strings, and GetComponent makes it for
// every component it passes over, many times a frame. Whether a class is a
// T depends on the class alone, so the answer is kept per class (keyed by
// its type_info) in a small table for each T; a class that lands on a slot
// another holds is simply asked again.
template <class T>
T* ComponentCast(Component* component) {
  if constexpr (!std::is_base_of_v<Component, T>) {
    return dynamic_cast<T*>(component);
  } else {
    if (component == nullptr) return nullptr;
    struct Known {
      const std::type_info* type = nullptr;
      bool is = false;
    };
    constexpr std::size_t kSlots = 64;
    static Known known[kSlots];
    const std::type_info* type = &typeid(*component);
    const auto key = reinterpret_cast<std::uintptr_t>(type);
    Known& slot = known[((key >> 4) ^ (key >> 10)) % kSlots];
    if (slot.type != type) {
      slot.type = type;
      slot.is = dynamic_cast<T*>(component) != nullptr;
    }
    return slot.is ? static_cast<T*>(component) : nullptr;
  }
}

}  // namespace engine
