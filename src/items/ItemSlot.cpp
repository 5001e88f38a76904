/*
 * Shows, clears and uses the item of one list cell. Equip depends on its order: the item is used
 * first, then the surrounding window is found and closed while the slot still hangs in it, and the
 * list goes last.
 */
#include "items/ItemSlot.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "ui/PopupWindow.h"

namespace game {

void ItemSlot::AddItem(std::shared_ptr<Item> newItem) {
  item = std::move(newItem);
  if (image != nullptr) {
    image->sprite = item != nullptr ? item->icon : "";
    image->SetEnabled(true);
  }
}

void ItemSlot::ClearSlot() {
  item = nullptr;
  if (image != nullptr) {
    image->sprite.clear();
    image->SetEnabled(false);
  }
}

void ItemSlot::Equip() {
  if (item == nullptr) return;
  // Kept alive here: Use may take the item out of its last other owner.
  const std::shared_ptr<Item> used = item;
  used->Use();
  if (auto* window = gameObject().GetComponentInParent<PopupWindow>()) window->ClosePopupWindow();
  DestroyAllSlots();
}

void ItemSlot::DestroyAllSlots() {
  engine::GameObject* container = gameObject().parent();
  if (container == nullptr) {
    // A slot without a container has no siblings to take along, so it removes just itself.
    engine().Destroy(gameObject());
    return;
  }
  for (const auto& child : container->children()) engine().Destroy(*child);
}

void ItemSlot::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(image);
  map.Remap(selected);
}

}  // namespace game
