#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

// Keeps a listener subscribed for as long as it lives; resetting or
// destroying it unsubscribes. A copy is not subscribed: components copied
// from a template subscribe for themselves.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription& other) {
    if (this != &other) Reset();
    return *this;
  }
  Subscription(Subscription&& other) noexcept
      : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, {});
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto unsubscribe = std::exchange(unsubscribe_, {})) unsubscribe();
  }
  bool active() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

// A multicast event with a fixed payload. Listeners run synchronously, in
// the order they subscribed. A listener that unsubscribes during a raise,
// itself or another, is not called again; one that subscribes during a raise
// is first called by the next raise.
template <class... Payload>
class GameEvent {
 public:
  using Listener = std::function<void(Payload...)>;

  GameEvent() = default;
  GameEvent(const GameEvent&) = delete;
  GameEvent& operator=(const GameEvent&) = delete;

  // The listener stays until the subscription ends.
  [[nodiscard]] Subscription Subscribe(Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{std::move(listener), true});
    entries_->push_back(entry);
    std::weak_ptr<Entries> list = entries_;
    return Subscription([list, entry] {
      entry->subscribed = false;
      if (auto entries = list.lock()) std::erase(*entries, entry);
    });
  }

  void Raise(Payload... payload) const {
    const Entries snapshot = *entries_;
    for (const auto& entry : snapshot)
      if (entry->subscribed) entry->listener(payload...);
  }

  std::size_t listenerCount() const { return entries_->size(); }

  // Drops every listener; their subscriptions become no-ops.
  void Clear() {
    for (const auto& entry : *entries_) entry->subscribed = false;
    entries_->clear();
  }

 private:
  struct Entry {
    Listener listener;
    bool subscribed;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace game
