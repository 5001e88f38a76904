#pragma once

#include <optional>
#include <string>
#include <vector>

#include "persistence/SaveCheck.h"
#include "persistence/SaveFormat.h"
#include "persistence/SaveStore.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

namespace game {

// What the start of a game found on the disk.
struct LoadedSave {
  enum class Kind {
    NewGame,   // no save and no backup: a first start
    Loaded,    // save.sav, as it is
    Restored,  // save.sav could not be loaded; a backup was
    Lost,      // neither save.sav nor any backup could be loaded: a new game
  };
  Kind kind = Kind::NewGame;
  std::optional<SaveFile> save;    // for Loaded and Restored
  std::string text;                // the text `save` was read from
  std::vector<std::string> notes;  // records the load skips
  std::string notice;              // what the player is told; empty when nothing
  // save.sav could be neither loaded nor moved aside: nothing may be
  // written over it this session.
  bool keepOffDisk = false;
};

// Finds the save to start from, and never gives up on the player's progress:
// a save.sav that cannot be loaded is moved aside under a name that says so
// and when, and the newest backup that loads takes its place.
class SaveRecovery {
 public:
  // Every failure is written to `log` with the file and the reason. `now`
  // is the local time, for the names of files kept aside, and with
  // `utcOffset` the moment the backups are ranked against: the newest in
  // real time wins, and one dated after now only when no other loads. A
  // save dated after now is taken as made now, with a note.
  static LoadedSave Load(SaveStore& store, const SaveCatalogue& catalogue, engine::Log& log,
                         engine::DateTime now, engine::TimeSpan utcOffset);
  // Reads `text` and checks it against `catalogue`; adds a note per record
  // the load will skip. Throws SaveFormatError (NewerSaveError for a newer
  // format) naming what is wrong.
  static SaveFile Decode(const std::string& text, const SaveCatalogue& catalogue,
                         std::vector<std::string>& notes);
};

}  // namespace game
