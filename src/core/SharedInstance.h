#pragma once

namespace game {

// The one way a manager holds the shared place of its class (the static
// `instance` the game reads it through). The place is taken when the manager is
// created, in its Awake, the newest winning: a scene that replaces another
// wakes before the old one goes. It is given up when that component goes,
// in its OnDestroy, which the engine also runs for every woken component at
// its end; so no place outlives the engine that owned its holder, and tests
// need no list of places to empty.
template <class T>
class SharedInstance {
 public:
  static void Claim(T*& place, T& self) { place = &self; }
  // Empties the place only when `self` holds it: an older manager going
  // after a newer one took over leaves the newer in place.
  static void Release(T*& place, const T& self) {
    if (place == &self) place = nullptr;
  }
  // For the classes found on first use: the first active component of the
  // class in the loaded scenes, kept once found; null while there is none.
  template <class Engine>
  static T* FindOnFirstUse(T*& place, const Engine& engine) {
    if (place == nullptr) place = engine.template FindObjectOfType<T>();
    return place;
  }
};

}  // namespace game
