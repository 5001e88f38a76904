/*
 * Empties a container of its children, and at start gathers the slots below equipmentParent into
 * one list.
 */
#include "items/InventoryUI.h"

#include <vector>

#include "platform/Engine.h"

namespace game {

void InventoryUI::DestroyItemSlots(engine::GameObject& parent) {
  for (const auto& child : parent.children()) engine().Destroy(*child);
}

void InventoryUI::Start() {
  // Cleared before the null check, so without equipmentParent the list ends up empty.
  itemSlots.clear();
  if (equipmentParent == nullptr) return;
  for (const auto& child : equipmentParent->children())
    for (ItemSlot* slot : child->GetComponentsInChildren<ItemSlot>(true)) itemSlots.push_back(slot);
}

void InventoryUI::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(itemsParent);
  map.Remap(itemSlot);
  map.Remap(equipmentParent);
}

}  // namespace game
