#pragma once

#include <optional>

#include "items/CurrencyType.h"
#include "shop/ShopDisplay.h"

namespace game {

// Which balance pays for an offer and whether it covers the price. The item's
// tier decides, not the offer's icon: gear of tier one costs ingots and of
// tier two seeds; relics of tier one or three cost seeds; nothing else sells.
class ShopPrice {
 public:
  ShopPrice() = delete;

  // The currency `offer` is bought with; nullopt for an item the shop does not sell.
  static std::optional<CurrencyType> PaidIn(const ShopDisplay& offer);
  // The balance of `offer`'s currency covers its price (false for what does not sell,
  // and without a game manager).
  static bool Affordable(const ShopDisplay& offer);
  // "ingots", "seeds", "souls": the currency as a player reads it.
  static const char* NameOf(CurrencyType currency);
};

}  // namespace game
