#pragma once

#include <memory>

#include "platform/GameObject.h"

namespace engine {

// A reference to an object that knows when the object is gone: for a
// component that follows another object which may be removed at any time
// (a projectile and its target).
class ObjectHandle {
 public:
  ObjectHandle() = default;
  explicit ObjectHandle(GameObject* object)
      : object_(object), alive_(object != nullptr ? object->lifetime() : nullptr) {}

  // The object, or null once it has been removed (or was never set).
  GameObject* get() const { return alive_.expired() ? nullptr : object_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  GameObject* object_ = nullptr;
  std::weak_ptr<const void> alive_;
};

}  // namespace engine
