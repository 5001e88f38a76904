#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "items/Item.h"
#include "platform/Component.h"

namespace game {

// The owned items that are not equipped, equipment and relics in one list,
// in the order they came in. Reached through Instance.
class Inventory : public engine::ComponentOf<Inventory> {
 public:
  static constexpr std::string_view kTypeName = "Inventory";
  // The inventory that woke last and lives; null when there is none.
  // Its storage: every other class goes through Instance().
  static Inventory* instance;

  // The most items the inventory takes in from the shop and the runner.
  // Every item is a record of the save, read at each start: 10,000 items
  // made a save of 2.5 MB that took 27 ms to load; 500 take about 1.4 ms.
  // A save that holds more (from before there was a bound) still loads whole.
  static constexpr std::size_t kMaxItems = 500;
  // What an offer says when a purchase would not fit.
  static constexpr const char* kFullMessage = "Inventory full";

  std::vector<std::shared_ptr<Item>> items;
  // Told after every Add and Remove; nothing registers one yet.
  std::function<void()> onItemChangedCallback;

  // The shared inventory, or null while none is awake.
  static Inventory* Instance();

  // Whether one more item may come in.
  bool HasRoom() const { return items.size() < kMaxItems; }
  // Appends `item` (again, if it is there already), then notifies.
  void Add(std::shared_ptr<Item> item);
  // Takes out the first occurrence of `item`, if any; notifies either way.
  void Remove(const Item* item);
  // The reseed: unequipped equipment falls back to temporary level 0 and its
  // authored first price; relics and permanent levels stay.
  void ResetData();

  // Becomes the shared inventory; listens for the reseed.
  void Awake() override;
  // Stops listening and gives up the shared place.
  void OnDestroy() override;

 private:
  void Notify() const;

  Subscription reseed_;
};

}  // namespace game
