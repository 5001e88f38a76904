#include "core/GameEvents.h"

namespace game {

std::vector<std::function<void()>>& GameEvents::Clearers() {
  // Made on first use: the events enrol while the program's statics are
  // made, in an order across files that nothing fixes.
  static std::vector<std::function<void()>> clearers;
  return clearers;
}

void GameEvents::Reset() {
  for (const auto& clear : Clearers()) clear();
}

std::size_t GameEvents::EventCount() {
  return Clearers().size();
}

}  // namespace game
