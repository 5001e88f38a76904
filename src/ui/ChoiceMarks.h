#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace game {

// How a row of choices (the tab bar, a strip of amount buttons) shows which
// one is chosen: its background sprite and its label's colour.
struct ChoiceLook {
  std::string plainImage;
  std::string chosenImage;
  engine::Color plainText = engine::Color::White();
  engine::Color chosenText = engine::Color::White();
};

// Gives every direct child of `row` the plain look, then `chosen` (if not
// null) the chosen look. A choice's background is its own Image; its label
// is the first Text of its children, or beneath them, hidden ones included,
// so that a label shows right when revealed.
void MarkChoice(const engine::GameObject* row, engine::GameObject* chosen, const ChoiceLook& look);

}  // namespace game
