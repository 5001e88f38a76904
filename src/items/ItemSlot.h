#pragma once

#include <memory>
#include <string_view>

#include "items/Item.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"

namespace game {

// One cell of an inventory list: the icon of one item, and a highlight the
// comparison window switches.
class ItemSlot : public engine::ComponentOf<ItemSlot> {
 public:
  static constexpr std::string_view kTypeName = "ItemSlot";

  engine::Image* image = nullptr;
  engine::Image* selected = nullptr;
  std::shared_ptr<Item> item;

  // Shows `newItem`'s icon.
  void AddItem(std::shared_ptr<Item> newItem);
  // Shows nothing.
  void ClearSlot();
  // Uses the item, closes the pop-up window around the slot and removes the
  // whole list this slot belongs to. An empty slot does nothing.
  void Equip();
  // Removes every object of the slot's parent container, this one included.
  void DestroyAllSlots();

  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
