#pragma once

#include <array>
#include <string_view>

#include "platform/Component.h"
#include "shop/ShopDisplay.h"

namespace game {

// Sits on an offer's purchase button and carries out the purchase. Which
// balance pays follows from the item's tier, not from the offer's currency
// icon (ShopPrice). Every tap answers through the shop's notice: a purchase
// sounds and names what was bought; an item of a tier the shop does not
// sell, or too little of the currency, buys nothing and says so.
class ShopPurchaseButtonHandler : public engine::ComponentOf<ShopPurchaseButtonHandler> {
 public:
  static constexpr std::string_view kTypeName = "ShopPurchaseButtonHandler";
  // Raised when the first, second and third relic is owned.
  static constexpr std::array<const char*, 3> kRelicAchievements = {
      "PurchaseFirstRelic", "PurchaseSecondRelic", "PurchaseThirdRelic"};

  // TIER_ONE for ingots, TIER_TWO for seeds: the offer goes, and a copy of
  // its item is worn when the slot holds starting gear, else it joins the
  // inventory.
  void AttemptPurchaseEquipment(ShopDisplay& shopDisplay);
  // TIER_ONE or TIER_THREE for seeds: a copy joins the inventory, the relic
  // is not offered again, and the other relic offers take the next price.
  void AttemptPurchaseArtifact(ShopDisplay& shopDisplay);
  // With 1, 2 or 3 relics owned, completes the matching relic achievement.
  void CheckRelicAchievement();
};

}  // namespace game
