#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ObjectHandle.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace autoplay {

// Finds the controls the bot taps by the names the runner's `tap` takes,
// without a walk over the whole scene at every look: the objects of each
// name are remembered, and looked for again only when one of them went or,
// at most every few seconds of game time, when none of them is in view (a
// window built since may hold one).
class Controls {
 public:
  // The object at a runner path ("ritualRow0/unlockButton"): of several of
  // the first name, the one in view; null when there is none.
  engine::GameObject* Find(engine::Engine& engine, std::string_view path, double second);

  // The scene may have changed since the last look: the walk made then no
  // longer stands for it. Call before looking after a frame has run, and
  // after anything that could add, remove or rename objects.
  void SceneMayHaveChanged() { walkValid_ = false; }

 private:
  struct Known {
    std::vector<engine::ObjectHandle> objects;
    double lookedAt = -1;
    // This name's objects in walk number `walk`, in scene order.
    std::vector<engine::GameObject*> walked;
    std::uint64_t walk = 0;
  };
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  using KnownMap = std::unordered_map<std::string, Known, NameHash, std::equal_to<>>;

  const Known& Objects(engine::Engine& engine, std::string_view name, double second);
  // One walk over the scene that gathers the objects of every known name.
  void WalkForAll(engine::Engine& engine);

  KnownMap known_;
  // Names due a look again tend to come due together (the windows the bot
  // checks at each decision), so one walk serves every known name until the
  // scene may have changed. Numbered from 1; 0 is no walk.
  std::uint64_t walks_ = 0;
  bool walkValid_ = false;
  // A bit for each known name's length and end letters: most objects of the
  // scene are passed over without hashing their names.
  static constexpr std::size_t kSieveBits = 1024;
  static std::size_t SieveBit(std::string_view name);
  std::bitset<kSieveBits> sieve_;
  // A bit for each known name's length below kLengths; longer names are
  // left to the sieve.
  static constexpr std::size_t kLengths = 64;
  std::bitset<kLengths> lengths_;
};

}  // namespace autoplay
