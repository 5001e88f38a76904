/*
 * Dims an offer's purchase button while its price is not affordable, asking again each frame, and
 * redirects the offer's component references through a reference map.
 */
#include "shop/ShopDisplay.h"

#include "platform/GameObject.h"
#include "shop/ShopPrice.h"

namespace game {

void ShopDisplay::Update() {
  if (costCheckPanel == nullptr) return;
  const bool dimmed = !ShopPrice::Affordable(*this);
  // Switches the panel only when its state really changes.
  if (costCheckPanel->activeSelf() != dimmed) costCheckPanel->SetActive(dimmed);
}

void ShopDisplay::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(itemName);
  map.Remap(slotOrDescription);
  map.Remap(hpText);
  map.Remap(phyDmgText);
  map.Remap(phyResText);
  map.Remap(magDmgText);
  map.Remap(magResText);
  map.Remap(itemImage);
  map.Remap(purchaseCostText);
  map.Remap(typeImage);
  map.Remap(sound);
  map.Remap(costCheckPanel);
}

}  // namespace game
