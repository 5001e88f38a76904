#pragma once

#include <string>

namespace game {

// An authored goal with its seed reward. While the game runs it also holds
// the goal's progress: open, then completed by its id, then collected by
// the player; it never goes back.
struct Achievements {
  int reward = 0;           // seeds paid on collection
  std::string image;        // sprite of the row (content path)
  std::string description;  // what the player reads
  bool completed = false;
  bool collected = false;
  std::string contentID;    // the category the window lists it under ("Ritual")
  std::string ID;           // completes it; several may share one
  std::string whereInCode;  // an authoring note; no operation reads it
};

}  // namespace game
