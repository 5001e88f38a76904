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
  // `component` must be registered after every component already listed;
  // `due` as for SetDue.
  void Add(Component& component, bool due = false);
  // Nothing happens when `component` is not listed.
  void Remove(const Component& component);
  // Whether the component is due its frame calls: the engine says so each
  // time that changes, so that a walk of the list reads it here instead of
  // reaching every component in memory, most of them on inactive objects.
  // Nothing happens when `component` is not listed.
  void SetDue(const Component& component, bool due);
  // Drops the holes once they are as many as the components listed: the
  // lists hold every component of the scene, and closing them up at each
  // removal cost a walk over all of them in most frames.
  void Compact();

  std::size_t size() const { return entries_.size(); }
  // Null where a component was removed.
  Component* operator[](std::size_t i) const { return entries_[i].component; }
  // Never where a component was removed.
  bool due(std::size_t i) const { return entries_[i].due; }

 private:
  // The registration order stays with a hole, so removals can search by it.
  struct Entry {
    std::uint64_t order;
    Component* component;
    bool due;
  };
  Entry* Find(const Component& component);
  std::vector<Entry> entries_;
  std::size_t holes_ = 0;
};

}  // namespace engine
