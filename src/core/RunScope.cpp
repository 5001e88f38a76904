/*
 * Keeps one process-wide list of end actions, which a dying RunScope takes and runs after
 * resetting the shared state.
 */
#include "core/RunScope.h"

#include <utility>
#include <vector>

#include "core/GameEvents.h"
#include "core/Notations.h"

namespace game {
namespace {

std::vector<std::function<void()>>& EndActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}

}  // namespace

RunScope::~RunScope() {
  GameEvents::Reset();
  Notations::SetStyle(NotationStyle::Letters);
  // Emptied before the walk, so an action that calls AtEnd enrols for the next scope.
  std::vector<std::function<void()>> actions = std::exchange(EndActions(), {});
  for (auto action = actions.rbegin(); action != actions.rend(); ++action) (*action)();
}

void RunScope::AtEnd(std::function<void()> drop) {
  EndActions().push_back(std::move(drop));
}

}  // namespace game
