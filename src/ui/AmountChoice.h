#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/LargeNumber.h"
#include "platform/Text.h"
#include "platform/Vector.h"

namespace game {

// What an amount button is, on the rituals panel and the equipment panel
// alike: the number of levels a purchase buys once it is chosen, and how the
// strip of such buttons shows which one is.
struct AmountChoice {
  // The label colour of the chosen button; the others are white.
  static constexpr engine::Color kSelectedText{1, 0.49803922f, 0.3137255f, 1};

  engine::LargeNumber numberOfUpgrades = 1;  // this button's amount
  std::string defaultImage;                  // sprite of the buttons not chosen
  std::string selectedImage;                 // sprite of the chosen button
  engine::Text* upgradeText = nullptr;       // authored; nothing writes it

  // Marks `button` (or none, when null) as chosen and every other button
  // under `strip` as not.
  void MarkChosenIn(const engine::GameObject* strip, engine::GameObject* button) const;

  // Puts one button on `strip` for each of `amounts`, spread evenly across
  // a panel's width, the first shown chosen: named `<name>x<amount>`, its
  // label `<name>Labelx<amount>`. Each has a `Handler` (an AmountChoice
  // component whose member `panel` holds the strip) with the button's amount,
  // and its tap calls the handler's SelectNumberOfUpgrades.
  template <class Handler>
  static void BuildStrip(engine::GameObject& strip, std::span<const int> amounts,
                         std::string_view name, engine::GameObject* Handler::*panel) {
    BuildButtons(strip, amounts, name,
                 [&strip, panel](engine::GameObject& button) -> AmountChoice& {
                   auto& handler = button.AddComponent<Handler>();
                   handler.*panel = &strip;
                   button.AddComponent<engine::Button>().AddListener(
                       [&handler, &button] { handler.SelectNumberOfUpgrades(button); });
                   return handler;
                 });
  }

 private:
  // The buttons of BuildStrip; `equip` puts the handler and its tap on a
  // button and returns it, and its amount, sprites and label are set here.
  static void BuildButtons(engine::GameObject& strip, std::span<const int> amounts,
                           std::string_view name,
                           const std::function<AmountChoice&(engine::GameObject& button)>& equip);
};

}  // namespace game
