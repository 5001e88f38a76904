#pragma once

#include <bit>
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
  // time that changes, so that a walk finds the due ones from a bit each,
  // without reaching every component in memory, most of them on inactive
  // objects. Nothing happens when `component` is not listed.
  void SetDue(const Component& component, bool due);
  // Drops the holes once they are as many as the components listed: the
  // lists hold every component of the scene, and closing them up at each
  // removal cost a walk over all of them in most frames.
  void Compact();

  std::size_t size() const { return entries_.size(); }
  // Null where a component was removed.
  Component* operator[](std::size_t i) const { return entries_[i].component; }
  // Never where a component was removed.
  bool due(std::size_t i) const { return (dueBits_[i / kBits] >> (i % kBits)) & 1; }

  // Calls `call` on each of the first `count` components that is due when
  // the walk reaches it, in order: what a call switches, later in the list,
  // counts in the same walk.
  template <class Call>
  void ForEachDue(std::size_t count, Call call) const {
    std::size_t i = 0;
    while (i < count) {
      const std::uint64_t ahead = dueBits_[i / kBits] >> (i % kBits);
      if (ahead == 0) {
        i = (i / kBits + 1) * kBits;
        continue;
      }
      i += static_cast<std::size_t>(std::countr_zero(ahead));
      if (i >= count) break;
      call(*entries_[i].component);
      ++i;
    }
  }

 private:
  static constexpr std::size_t kBits = 64;
  // The registration order stays with a hole, so removals can search by it.
  struct Entry {
    std::uint64_t order;
    Component* component;
  };
  // The index of `component`'s entry, or npos.
  std::size_t Find(const Component& component) const;
  void SetBit(std::size_t i, bool on);

  std::vector<Entry> entries_;
  std::vector<std::uint64_t> dueBits_;  // bit i for entries_[i]
  std::size_t holes_ = 0;
};

}  // namespace engine
