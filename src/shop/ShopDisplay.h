#pragma once

#include <string_view>

#include "items/Artifact.h"
#include "items/CurrencyType.h"
#include "items/Equipment.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// One offer of the shop panel: a definition for sale and its price. The
// shop manager fills it in when it copies an offer template; the purchase
// button hands it to ShopPurchaseButtonHandler.
class ShopDisplay : public engine::ComponentOf<ShopDisplay> {
 public:
  static constexpr std::string_view kTypeName = "ShopDisplay";

  // Exactly one of the two is set: the definitions on sale, not owned (the
  // item database holds them). A purchase copies them.
  const Equipment* equipment = nullptr;
  const Artifact* artifact = nullptr;
  engine::Text* itemName = nullptr;
  engine::Text* slotOrDescription = nullptr;
  // The five stat lines of an equipment offer; null on a relic offer.
  engine::Text* hpText = nullptr;
  engine::Text* phyDmgText = nullptr;
  engine::Text* phyResText = nullptr;
  engine::Text* magDmgText = nullptr;
  engine::Text* magResText = nullptr;
  engine::Image* itemImage = nullptr;
  engine::Text* purchaseCostText = nullptr;
  engine::Image* typeImage = nullptr;  // the icon of currencyType
  int purchaseCost = 0;
  // Informs the player only: a purchase pays in the currency its tier asks for.
  CurrencyType currencyType = CurrencyType::SOUL;
  // Plays the purchase clip; it outlives the offer, which goes on purchase.
  engine::AudioSource* sound = nullptr;
  // Dims the purchase button while the balance falls short of the price;
  // the button still answers a tap, to say what is missing.
  engine::GameObject* costCheckPanel = nullptr;

  // Keeps the dimming in line with the balance.
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
