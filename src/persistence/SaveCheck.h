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
  // The ids of the achievement list, in its order; an id may stand twice.
  std::vector<std::string> achievementIDs;
};

// Checks a save read from a file against the catalogue before any of it is
// applied, and sets aside what the load cannot apply.
class SaveCheck {
 public:
  // Throws SaveFormatError naming the record for what would make the load
  // go wrong: more ritual records than the game has, a worn relic that is
  // no relic, worn gear that is no equipment or a second item for one slot.
  //
  // Mends, with a note each, what only an edit makes: a relic worn twice or
  // beyond the slots the highest stage reached opens (taken off into the
  // inventory), a stage past the highest reached (the highest).
  //
  // A record whose UID names no item (content changed between versions) is
  // moved into keptSaveData as it is, to be saved again with every save;
  // a kept record whose UID the content knows again comes back, into the
  // inventory (a worn item or relic too: the rows and slots may be taken
  // by now) or the shop. Achievement records are matched by id, not by
  // place, so that a list reordered or shortened between versions loses no
  // goal: a record of an id the list does not hold (or holds fewer times
  // than the save) is kept likewise, without a note, and comes back when
  // the list holds it. Returns a note for each item record moved either way
  // and for each the load skips (a relic on offer), naming it; a record
  // still kept from an earlier load is not noted again.
  static std::vector<std::string> Check(SaveData& save, const SaveCatalogue& catalogue);
};

}  // namespace game
