#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "persistence/SaveData.h"

namespace game {

// A save text that cannot be read: `what()` names the member at fault
// ("ritualSaveDataList[2].myUpgradeLevel") and what is wrong with it.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A save that another version of the game wrote, too new for this one.
class NewerSaveError : public SaveFormatError {
 public:
  using SaveFormatError::SaveFormatError;
};

// A save as it lies in a file.
struct SaveFile {
  SaveData data;
  // The moment of the save (SaveMoment): its local time and, from format
  // version 3 on, the zone's offset from UTC. Compare moments with
  // SaveMoment::UtcTicks, never as texts.
  std::string savedAt;
};

// The save file's text: one JSON object holding `formatVersion`,
// `savedAt`, the twelve members of SaveData under their own names, in
// their order, each record's members likewise, and last `checksum`
// (SaveChecksum) of every byte before it. A large number is an object
// {"mantissa": m, "exponent": e}, so values beyond a double keep every
// digit of both.
class SaveFormat {
 public:
  // The version this game writes; it reads this one and every older one.
  // Version 2 added statisticsSaveData; version 3 the offset from UTC of
  // savedAt, keptSaveData and the checksum; version 4 the achievements kept
  // in keptSaveData.
  static constexpr int kFormatVersion = 4;
  // A larger save is taken as damaged without being read.
  static constexpr std::uintmax_t kMaxBytes = 16 * 1024 * 1024;

  // Throws SaveFormatError, naming the member, for a save that Read would
  // refuse (a value outside SaveRanges, a savedAt without its offset).
  static std::string Write(const SaveFile& save);
  // The same text, written over `text`, which keeps its room for the next
  // save; on a throw `text` is left as it was.
  static void Write(const SaveFile& save, std::string& text);
  // Reads and checks the checksum and every member's presence, type and
  // range before it returns anything; a checksum that does not match is a
  // damaged file. Throws NewerSaveError for a format version above
  // kFormatVersion and SaveFormatError for anything else that is wrong. A
  // save of version 1 has no statistics, which start from what it holds:
  // the run's kills and stage, the highest stage, the collected goals, the
  // souls held as earned in the run and for all time, the ingots and seeds
  // held as earned for all time; zero elsewhere.
  static SaveFile Read(const std::string& text);
};

}  // namespace game
