/*
 * Repaints the whole row on each call, so nothing has to remember which choice was marked before.
 */
#include "ui/ChoiceMarks.h"

#include "platform/Image.h"
#include "platform/Text.h"

namespace game {
namespace {

void Paint(engine::GameObject& choice, const std::string& sprite, engine::Color textColor) {
  if (auto* background = choice.GetComponent<engine::Image>()) background->sprite = sprite;
  for (const auto& child : choice.children()) {
    if (auto* label = child->GetComponentInChildren<engine::Text>(true)) {
      label->color = textColor;
      // Stops at the first label found; texts under later children keep their colour.
      return;
    }
  }
}

}  // namespace

void MarkChoice(const engine::GameObject* row, engine::GameObject* chosen, const ChoiceLook& look) {
  if (row != nullptr)
    for (const auto& choice : row->children()) Paint(*choice, look.plainImage, look.plainText);
  // Comes after the row, or a chosen child of it would turn plain again.
  if (chosen != nullptr) Paint(*chosen, look.chosenImage, look.chosenText);
}

}  // namespace game
