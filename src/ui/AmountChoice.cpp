/*
 * Lays out a strip of amount buttons with the first in the chosen look, and restyles the strip
 * when a choice is marked. The caller's equip function supplies each button's component, which is
 * then given the amount, the two sprites and the label, so that later marking uses the same look
 * as the build.
 */
#include "ui/AmountChoice.h"

#include <cstddef>
#include <string>

#include "ui/ChoiceMarks.h"
#include "ui/InterfaceShell.h"
#include "ui/UiFactory.h"

namespace game {

void AmountChoice::MarkChosenIn(const engine::GameObject* strip, engine::GameObject* button) const {
  MarkChoice(strip, button, {defaultImage, selectedImage, engine::Color::White(), kSelectedText});
}

void AmountChoice::BuildButtons(
    engine::GameObject& strip, std::span<const int> amounts, std::string_view name,
    const std::function<AmountChoice&(engine::GameObject& button)>& equip) {
  constexpr float kPanelWidth = 520;  // as wide as the rituals and equipment panels
  constexpr float kWidth = 118;
  const float count = static_cast<float>(amounts.size());
  // One gap goes before each button and one after the last. Four amounts give (520 - 472) / 5 =
  // 9.6, so the buttons start at 9.6, 137.2, 264.8 and 392.4. Four is the most that fit: a fifth
  // makes the gap negative and the buttons overlap.
  const float gap = (kPanelWidth - count * kWidth) / (count + 1);
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    std::string label = "x";
    label += std::to_string(amounts[i]);  // not "x" + ...: GCC 12 misreads it (-Wrestrict)
    const bool chosen = i == 0;
    std::string buttonName(name);
    engine::GameObject& button = ui::Place(
        strip, buttonName + label, gap + (kWidth + gap) * static_cast<float>(i), 2, kWidth, 48);
    ui::AddImage(button, chosen ? shell::kTabSelected : shell::kTabNormal, engine::Color::White());
    engine::Text& text = ui::AddLabel(ui::LabelArea(button, buttonName + "Label" + label), label,
                                      22, chosen ? kSelectedText : engine::Color::White());
    AmountChoice& choice = equip(button);
    choice.numberOfUpgrades = amounts[i];
    choice.defaultImage = shell::kTabNormal;
    choice.selectedImage = shell::kTabSelected;
    choice.upgradeText = &text;
  }
}

}  // namespace game
