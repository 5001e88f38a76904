#pragma once

#include <string_view>
#include <vector>

#include "items/ItemSlot.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

// Support for an inventory screen: the item slots of one container.
class InventoryUI : public engine::ComponentOf<InventoryUI> {
 public:
  static constexpr std::string_view kTypeName = "InventoryUI";

  engine::GameObject* itemsParent = nullptr;  // authored; no operation reads it
  engine::GameObject* itemSlot = nullptr;     // authored; no operation reads it
  engine::GameObject* equipmentParent = nullptr;
  std::vector<ItemSlot*> itemSlots;  // the slots under equipmentParent at start

  // Removes every child object of `parent`.
  void DestroyItemSlots(engine::GameObject& parent);

  // Collects the item slots under equipmentParent, active or not.
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
