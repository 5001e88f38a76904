#pragma once

#include <string>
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
  engine::GameObject* Find(engine::Engine& engine, const std::string& path, double second);

 private:
  struct Known {
    std::vector<engine::ObjectHandle> objects;
    double lookedAt = -1;
  };
  const Known& Objects(engine::Engine& engine, const std::string& name, double second);

  std::unordered_map<std::string, Known> known_;
};

}  // namespace autoplay
