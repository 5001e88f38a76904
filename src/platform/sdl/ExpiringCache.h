#pragma once

#include <cstddef>
#include <map>
#include <utility>

namespace engine::sdl {

// Values made on first use and kept while they are used; those unused for
// longer than a set time are dropped. Times are seconds on a steady clock.
template <class Key, class Value>
class ExpiringCache {
 public:
  explicit ExpiringCache(double keepSeconds) : keepSeconds_(keepSeconds) {}

  // The value for `key`, made by `make()` when absent; it counts as used at `now`.
  template <class Make>
  Value& Get(const Key& key, double now, Make&& make) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
      found = entries_.emplace(key, Entry{make(), now}).first;
      ++made_;
    }
    found->second.lastUsed = now;
    return found->second.value;
  }

  // Drops the values not used since `now` minus the keeping time.
  void Evict(double now) {
    std::erase_if(entries_,
                  [&](const auto& entry) { return now - entry.second.lastUsed > keepSeconds_; });
  }

  // How many values are kept now.
  std::size_t size() const { return entries_.size(); }
  // How many values were made so far: a value rebuilt every frame shows here.
  std::size_t madeCount() const { return made_; }
  // Drops every value; the count of values made stays.
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Value value;
    double lastUsed;
  };
  double keepSeconds_;
  std::map<Key, Entry> entries_;
  std::size_t made_ = 0;
};

}  // namespace engine::sdl
