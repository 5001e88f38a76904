#pragma once

#include <memory>

#include "core/FeatureModule.h"
#include "shop/ShopContent.h"
#include "shop/ShopOfferTemplates.h"

namespace game {

// The shop: its content and offer templates, the shop panel with its
// refresh button and window in the game scene, and the `shop` state.
class ShopModule : public FeatureModule {
 public:
  std::string_view name() const override { return "shop"; }
  // Checks the purchasable relics against the item database as well.
  void LoadContent(const std::filesystem::path& contentDir) override;
  // The three relic-purchase ids.
  void ListAchievementSources(AchievementSources& sources) const override;
  // Needs the GameManager, with the items' database, and the PanelsManager
  // published before it. Publishes the ShopManager.
  void Build(SceneBuild& build) override;
  void ReportState(engine::Engine& engine, nlohmann::json& state) const override;

 private:
  ShopContent content_;
  // Made once the content is read; shared by every launch, since templates
  // belong to no scene.
  std::unique_ptr<ShopOfferTemplates> templates_;
};

}  // namespace game
