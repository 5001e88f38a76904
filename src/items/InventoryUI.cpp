#include "items/InventoryUI.h"

#include <functional>

#include "platform/Engine.h"

namespace game {

void InventoryUI::DestroyItemSlots(engine::GameObject& parent) {
  for (const auto& child : parent.children()) engine().Destroy(*child);
}

void InventoryUI::Start() {
  itemSlots.clear();
  if (equipmentParent == nullptr) return;
  const std::function<void(const engine::GameObject&)> collect = [&](const engine::GameObject& o) {
    for (ItemSlot* slot : o.GetComponents<ItemSlot>()) itemSlots.push_back(slot);
    for (const auto& child : o.children()) collect(*child);
  };
  for (const auto& child : equipmentParent->children()) collect(*child);
}

void InventoryUI::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(itemsParent);
  map.Remap(itemSlot);
  map.Remap(equipmentParent);
}

}  // namespace game
