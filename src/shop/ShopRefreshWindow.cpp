/*
 * Quotes, keeps current and charges the seed price of an early shop refresh. PromptWindow binds
 * the accept button, and that binding doubles as the sign that the prompt is open: Update reprices
 * only while it is held, and AcceptButtonClicked drops it. SeedsFor does the arithmetic, and
 * ShowPrice stores the result in seedsToSpend, the amount a purchase charges.
 */
#include "shop/ShopRefreshWindow.h"

#include <climits>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "shop/ShopManager.h"

namespace game {

void ShopRefreshWindow::PromptWindow(engine::TimeSpan timeLeft) {
  ShowPrice(SeedsFor(timeLeft));
  if (acceptButton != nullptr && acceptBinding_ == 0)
    acceptBinding_ = acceptButton->AddListener([this] { AcceptButtonClicked(); });
}

void ShopRefreshWindow::AcceptButtonClicked() {
  GameManager* game = GameManager::instance;
  ShopManager* shop = ShopManager::Instance();
  if (shop != nullptr) {
    // The price fell while the prompt was open, to nothing once the free
    // refresh fell due: what is charged is what is due now.
    shop->ReadClock();
    ShowPrice(SeedsDue(*shop));
  }
  // Copied before RefreshShop runs, so the amount tested against the balance is the amount
  // subtracted.
  const engine::LargeNumber price = seedsToSpend;
  if (game != nullptr && shop != nullptr && game->playerInfo.seeds >= price) {
    shop->refreshAvailable = true;
    shop->RefreshShop();
    game->playerInfo.seeds -= price;
  }
  if (acceptButton != nullptr && acceptBinding_ != 0) acceptButton->RemoveListener(acceptBinding_);
  acceptBinding_ = 0;
}

void ShopRefreshWindow::Update() {
  if (acceptBinding_ == 0) return;  // not prompting
  if (const ShopManager* shop = ShopManager::Instance()) {
    const int seeds = SeedsDue(*shop);
    if (seeds != seedsToSpend) ShowPrice(seeds);
  }
}

int ShopRefreshWindow::SeedsDue(const ShopManager& shop) {
  return shop.refreshAvailable ? 0 : SeedsFor(shop.timeLeft);
}

void ShopRefreshWindow::ShowPrice(int seeds) {
  seedsToSpend = seeds;
  // The price is already stored by now, so charging does not depend on having a label.
  if (seedAmountText == nullptr) return;
  std::string text = seedAmountFormat;
  const std::size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(seedsToSpend));
  seedAmountText->text = text;
}

int ShopRefreshWindow::SeedsFor(engine::TimeSpan timeLeft) {
  const float seconds = static_cast<float>(timeLeft.TotalSeconds());
  // 90 seconds give 5 seeds, and a single second, about 0.06 before rounding up, gives 1; a time
  // below zero ends as 0 at the last return.
  const float seeds = std::ceil(seconds * 100.0f / 1800.0f);
  // A clock set back by centuries must not overflow the price.
  if (!(seeds < static_cast<float>(INT_MAX))) return INT_MAX;
  return seeds > 0 ? static_cast<int>(seeds) : 0;
}

void ShopRefreshWindow::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(popupWindow);
  map.Remap(acceptButton);
  map.Remap(declineButton);
  map.Remap(seedAmountText);
}

}  // namespace game
