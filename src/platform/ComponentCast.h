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
// its type_info) in a small table for each T, two classes to a row so that
// the few classes of one object seldom push each other out; a class pushed
// out is simply asked again.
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
    constexpr int kRowBits = 6;
    static Known known[std::size_t{1} << kRowBits][2];
    static bool replaceSecond[std::size_t{1} << kRowBits];
    const std::type_info* type = &typeid(*component);
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(type);
    const std::size_t row = (key * 0x9E3779B97F4A7C15ull) >> (64 - kRowBits);
    Known* slot = nullptr;
    if (known[row][0].type == type) {
      slot = &known[row][0];
    } else if (known[row][1].type == type) {
      slot = &known[row][1];
    } else {
      slot = &known[row][replaceSecond[row] ? 1 : 0];
      replaceSecond[row] = !replaceSecond[row];
      slot->type = type;
      slot->is = dynamic_cast<T*>(component) != nullptr;
    }
    return slot->is ? static_cast<T*>(component) : nullptr;
  }
}

}  // namespace engine
