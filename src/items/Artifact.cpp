/*
 * Copies a relic with its level and price; using it takes it out of the inventory.
 */
#include "items/Artifact.h"

namespace game {

std::shared_ptr<Item> Artifact::Clone() const {
  return std::make_shared<Artifact>(*this);
}

void Artifact::Use() {
  RemoveFromInventory();
}

}  // namespace game
