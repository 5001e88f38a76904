/*
 * Redirects an offer's component pointers through a reference map; equipment and artifact are left
 * out, being database definitions rather than components.
 */
#include "shop/ShopDisplay.h"

namespace game {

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
}

}  // namespace game
