#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "rituals/Ritual.h"

namespace game {

// The authored data of the rituals panel: the rituals in row order, the
// achievement each of the first twenty raises when unlocked, the purchase
// amounts of the amount buttons, and the rows' two sounds.
class RitualContent {
 public:
  std::vector<Ritual> rituals;
  // achievementID[p]: raised when the ritual at position p is unlocked; one
  // per ritual up to the twentieth.
  std::vector<std::string> achievementID;
  // One amount button each, in strip order; the first is 1 and starts chosen.
  std::vector<int> amounts;
  std::string unlockSound;   // clip content path
  std::string upgradeSound;  // clip content path

  // Reads content/rituals/rituals.json under `contentDir`. Throws
  // ContentError naming the file, the entry and the field at fault.
  static RitualContent Load(const std::filesystem::path& contentDir);
};

}  // namespace game
