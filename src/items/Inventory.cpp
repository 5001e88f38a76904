#include "items/Inventory.h"

#include <algorithm>
#include <typeinfo>

#include "core/GameEvents.h"
#include "core/SharedInstance.h"
#include "items/Equipment.h"

namespace game {

Inventory* Inventory::instance = nullptr;

Inventory* Inventory::Instance() {
  return instance;
}

void Inventory::Add(std::shared_ptr<Item> item) {
  items.push_back(std::move(item));
  Notify();
}

void Inventory::Remove(const Item* item) {
  const auto found = std::find_if(items.begin(), items.end(),
                                  [item](const auto& held) { return held.get() == item; });
  // Held until the listeners are done: the list may have been the last owner
  // of an item whose own operation is still running.
  std::shared_ptr<Item> removed;
  if (found != items.end()) {
    removed = *found;
    items.erase(found);
  }
  Notify();
}

void Inventory::ResetData() {
  for (const auto& item : items) {
    if (item == nullptr || typeid(*item) != typeid(Equipment)) continue;
    auto& equipment = static_cast<Equipment&>(*item);
    equipment.tempLevel = 0;
    equipment.tempUpgradeCost = equipment.upgradeCost;
  }
}

void Inventory::Awake() {
  // The newest wins: a scene that replaces another wakes before the old one goes.
  SharedInstance<Inventory>::Claim(instance, *this);
  reseed_ = GameEvents::performReseedEvent.Subscribe([this] { ResetData(); });
}

void Inventory::OnDestroy() {
  reseed_.Reset();
  SharedInstance<Inventory>::Release(instance, *this);
}

void Inventory::Notify() const {
  if (onItemChangedCallback) onItemChangedCallback();
}

}  // namespace game
