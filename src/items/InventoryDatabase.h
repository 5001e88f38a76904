#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "items/Item.h"

namespace game {

// The catalogue of every item definition of the game, equipment and relics
// mixed, read from content/items/equipment.json and content/items/relics.json.
class InventoryDatabase {
 public:
  // Definitions; owned items are Clone()s of these.
  std::vector<std::shared_ptr<const Item>> allGameItems;

  // The first definition whose UID equals `uid` exactly (letter case counts),
  // or null.
  const Item* FindItem(const std::string& uid) const;

  // Reads and checks both files under `contentDir`; throws ContentError
  // naming the file, the entry and the field at fault.
  static InventoryDatabase Load(const std::filesystem::path& contentDir);
};

}  // namespace game
