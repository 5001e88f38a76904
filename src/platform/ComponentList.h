#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Components in the order the engine registered them, for the walks of a
// frame. A removal leaves a hole, so that a walk in progress keeps its place
// and passes over the removed one; Compact closes the holes once no walk runs.
class ComponentList {
 public:
  // `component` must be registered after every component already listed.
  void Add(Component& component);
  // Nothing happens when `component` is not listed.
  void Remove(const Component& component);
  // Drops the holes once they are as many as the components listed: the
  // lists hold every component of the scene, and closing them up at each
  // removal cost a walk over all of them in most frames.
  void Compact();

  std::size_t size() const { return entries_.size(); }
  // Null where a component was removed.
  Component* operator[](std::size_t i) const { return entries_[i].component; }

 private:
  // The registration order stays with a hole, so removals can search by it.
  struct Entry {
    std::uint64_t order;
    Component* component;
  };
  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
};

}  // namespace engine
