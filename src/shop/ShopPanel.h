#pragma once

#include <vector>

#include "items/Artifact.h"
#include "platform/Scene.h"
#include "shop/ShopContent.h"
#include "shop/ShopOfferTemplates.h"

namespace game {

class PanelsManager;
class ShopManager;

// Authors the shop in the game scene: the offers' container under the
// shell's shop panel (made to scroll), the refresh button with its
// countdown and the relics button in the shop's button strip, the hidden
// paid-refresh window on a canvas of its own over the interface, and the
// manager wired to them, with `purchasable` as its relics (not owned). The
// manager stocks the shop at its start, as a game without a save does.
// Without `panels` the manager is made with no views.
struct ShopParts {
  ShopManager& manager;
  // The button strip's control that lists the relic offers again; null
  // without `panels`.
  engine::GameObject* relicsButton = nullptr;
};
ShopParts BuildShop(engine::Scene& scene, const ShopContent& content,
                    const ShopOfferTemplates& templates, const PanelsManager* panels,
                    std::vector<const Artifact*> purchasable);

}  // namespace game
