#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "shop/ShopContent.h"

namespace game {

// The two offer templates the shop copies into its panel: an equipment
// offer with its five stat lines, and a relic offer with its description.
// Each carries a ShopDisplay wired to its widgets and a purchase button
// with a ShopPurchaseButtonHandler. Templates belong to no scene, so one
// pair serves every launch.
class ShopOfferTemplates {
 public:
  // Offers are as wide as the shop panel less a margin on each side.
  static constexpr float kOfferWidth = 508;

  explicit ShopOfferTemplates(const ShopContent& content);

  const engine::GameObject& Equipment() const { return *equipment_; }
  const engine::GameObject& Artifact() const { return *artifact_; }

 private:
  std::unique_ptr<engine::GameObject> equipment_;
  std::unique_ptr<engine::GameObject> artifact_;
};

}  // namespace game
