#pragma once

#include <memory>
#include <string>

namespace game {

// Something the player can own: the identity shared by equipment and relics.
// Definitions are authored and never changed; every owned item is a live
// copy of its definition made with Clone. Items are held through shared
// pointers, so that the inventory, the equipped gear and the relic rows can
// pass the same live item between them.
class Item : public std::enable_shared_from_this<Item> {
 public:
  std::string UID;  // names the definition in the item database
  std::string name = "New Item";
  int stacks = 0;
  std::string icon;  // sprite path relative to content/

  Item() = default;
  Item(const Item& other);
  Item& operator=(const Item& other);
  virtual ~Item() = default;

  // A live copy with the same field values, of the same kind.
  virtual std::shared_ptr<Item> Clone() const;
  // Using the item from an inventory list; the plain item does nothing.
  virtual void Use();
  // Takes this item out of the shared inventory, if there is one.
  void RemoveFromInventory();
};

}  // namespace game
