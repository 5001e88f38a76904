#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"

namespace engine {

// What an Animator plays, authored as data: a list of states, each showing
// one clip. Any state is entered from any other
//   - when its bool parameter (`enterOnBool`) turns true, or
//   - when its trigger (`enterOnTrigger`) is fired; the trigger is used up.
// A state is left for the state named `exitTo`
//   - when its bool turns false while it plays, or
//   - when its clip does not loop and has ended.
// With `exitTo` empty (or naming no state) it stays, holding the last frame.
// When several states want to start in the same update, the one listed
// first wins. The animator starts in `defaultState`, or in the first state
// when that names none.
//
//   AnimatorController hero{
//       {{.name = "idle", .clip = idle},
//        {.name = "walk", .clip = walk, .enterOnBool = "walking", .exitTo = "idle"},
//        {.name = "attack", .clip = swing, .enterOnTrigger = "attack", .exitTo = "idle"}},
//       "idle"};
struct AnimatorController {
  // The braces let states be written with only the fields they need.
  struct State {
    std::string name{};
    AnimationClip clip{};
    std::string enterOnBool{};     // empty: no bool enters this state
    std::string enterOnTrigger{};  // empty: no trigger enters this state
    std::string exitTo{};          // empty: the state is never left by itself
  };

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  std::vector<State> states;
  std::string defaultState;

  // The position of the state of that name in `states`, or npos.
  std::size_t IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
      if (states[i].name == name) return i;
    return npos;
  }
};

}  // namespace engine
