#include "items/Item.h"

#include "items/Inventory.h"

namespace game {

// Copies carry the fields only: a copy is a new live item, not another owner
// of the original.
Item::Item(const Item& other)
    : std::enable_shared_from_this<Item>(),
      UID(other.UID),
      name(other.name),
      stacks(other.stacks),
      icon(other.icon) {}

Item& Item::operator=(const Item& other) {
  UID = other.UID;
  name = other.name;
  stacks = other.stacks;
  icon = other.icon;
  return *this;
}

std::shared_ptr<Item> Item::Clone() const {
  return std::make_shared<Item>(*this);
}

void Item::Use() {}

void Item::RemoveFromInventory() {
  if (Inventory* inventory = Inventory::Instance()) inventory->Remove(this);
}

}  // namespace game
