#pragma once

#include <functional>

namespace game {

// One run of the game in this process, from a launch to its teardown. What
// the game keeps in statics for a run (the hub's listeners, the shared
// display templates, the notation chosen) is dropped when the run's scope ends, as the end of a
// process would drop it. The session holds one for each launch, and every
// test engine one for its test; end it after the engine it served.
class RunScope {
 public:
  RunScope() = default;
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
  // Clears every hub event and brings the notation back to letters, then
  // runs the end actions, newest first.
  ~RunScope();

  // How something kept in statics is dropped at the end of this run; the
  // action runs once, at the next scope's end.
  static void AtEnd(std::function<void()> drop);
};

}  // namespace game
