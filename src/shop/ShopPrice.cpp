/*
 * Turns an offer's item tier into a currency and compares the matching player balance with the
 * offer's price. Affordable asks PaidIn first, so an offer without a currency is refused before
 * any balance is compared. Nothing is spent here; the purchase handler subtracts the price.
 */
#include "shop/ShopPrice.h"

#include "core/GameManager.h"
#include "items/ItemTier.h"

namespace game {

std::optional<CurrencyType> ShopPrice::PaidIn(const ShopDisplay& offer) {
  // Gear settles the answer: with equipment set, the artifact is not consulted, even when the
  // gear's tier has no currency.
  if (offer.equipment != nullptr) {
    if (offer.equipment->tier == ItemTier::TIER_ONE) return CurrencyType::INGOT;
    if (offer.equipment->tier == ItemTier::TIER_TWO) return CurrencyType::SEED;
    return std::nullopt;
  }
  if (offer.artifact != nullptr &&
      (offer.artifact->tier == ItemTier::TIER_ONE || offer.artifact->tier == ItemTier::TIER_THREE))
    return CurrencyType::SEED;
  return std::nullopt;
}

bool ShopPrice::Affordable(const ShopDisplay& offer) {
  const GameManager* game = GameManager::instance;
  const std::optional<CurrencyType> currency = PaidIn(offer);
  if (game == nullptr || !currency) return false;
  const PlayerInfo& balances = game->playerInfo;
  const engine::LargeNumber price = offer.purchaseCost;
  // An exact match is enough: 50 seeds cover a price of 50.
  switch (*currency) {
    case CurrencyType::INGOT:
      return balances.ingots >= price;
    case CurrencyType::SEED:
      return balances.seeds >= price;
    case CurrencyType::SOUL:
      return balances.souls >= price;
  }
  return false;
}

const char* ShopPrice::NameOf(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::INGOT:
      return "ingots";
    case CurrencyType::SEED:
      return "seeds";
    case CurrencyType::SOUL:
      return "souls";
  }
  return "";
}

}  // namespace game
