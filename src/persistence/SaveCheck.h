#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "persistence/SaveData.h"

namespace game {

class InventoryDatabase;

// What a save names, as the game that reads it knows it.
struct SaveCatalogue {
  const InventoryDatabase* items = nullptr;  // not owned; null knows no item
  std::size_t ritualCount = 0;
  std::size_t achievementCount = 0;
};

// Checks a save read from a file against the catalogue before any of it is
// applied.
class SaveCheck {
 public:
  // Throws SaveFormatError naming the record for what would make the load
  // go wrong: more ritual or achievement records than the game has, more
  // worn relics than rows, a worn relic that is no relic, worn gear that is
  // no equipment or a second item for one slot. Returns a note for each
  // record the load will skip (a UID that names no item, a relic on offer);
  // such an item is lost at the next save.
  static std::vector<std::string> Check(const SaveData& save, const SaveCatalogue& catalogue);
};

}  // namespace game
