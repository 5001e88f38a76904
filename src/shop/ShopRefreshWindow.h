#pragma once

#include <string>
#include <string_view>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "platform/TimeSpan.h"

namespace game {

class ShopManager;

// The paid-refresh prompt: a refresh now for seeds, 100 for a full 30
// minutes left and at least 1 while any time is left.
class ShopRefreshWindow : public engine::ComponentOf<ShopRefreshWindow> {
 public:
  static constexpr std::string_view kTypeName = "ShopRefreshWindow";

  engine::GameObject* popupWindow = nullptr;  // authored; nothing reads it
  engine::Button* acceptButton = nullptr;
  engine::Button* declineButton = nullptr;  // closes the window, as authored
  engine::Text* seedAmountText = nullptr;
  // Holds "{0}" where the price goes ("Spend <color=#00FFFF>{0} Seeds</color> To Refresh?").
  std::string seedAmountFormat = "{0}";
  int seedsToSpend = 0;

  // Prices a refresh with `timeLeft` to go, shows the price and binds the
  // accept button to AcceptButtonClicked, once however often it is called.
  void PromptWindow(engine::TimeSpan timeLeft);
  // Prices the refresh by the shop's clock at this moment (nothing once the
  // free one is due); with the seeds for it, a refresh as if one were due,
  // then the seeds are paid. With too few nothing is bought. Either way the
  // binding goes.
  void AcceptButtonClicked();
  // While the prompt is open its price follows the shop's countdown.
  void Update() override;
  // The price of a refresh with `timeLeft` to go: ceiling(seconds x 100 /
  // 1800) in single precision; a clock set back raises it in proportion.
  static int SeedsFor(engine::TimeSpan timeLeft);

  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  // What a refresh costs by the shop's countdown as it stands: nothing once
  // the free refresh is due.
  static int SeedsDue(const ShopManager& shop);
  void ShowPrice(int seeds);

  engine::Button::HandlerId acceptBinding_ = 0;  // 0 while unbound
};

}  // namespace game
