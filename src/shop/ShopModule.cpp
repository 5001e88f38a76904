/*
 * Ties the shop to the game: loading content makes the offer templates, building the game scene
 * makes the shop from both, and a state report turns the shared manager back into JSON.
 * LoadContent has to come before Build, which dereferences the templates. Reporting goes through
 * ShopManager::Instance() and only reads, so it can run at any moment, with or without a shop.
 */
#include "shop/ShopModule.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "items/InventoryDatabase.h"
#include "shop/ShopManager.h"
#include "shop/ShopPanel.h"
#include "shop/ShopPurchaseButtonHandler.h"
#include "ui/PanelsManager.h"

namespace game {
namespace {

using nlohmann::json;

const char* CurrencyName(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::SOUL:
      return "SOUL";
    case CurrencyType::INGOT:
      return "INGOT";
    case CurrencyType::SEED:
      return "SEED";
  }
  return "";
}

json OfferState(const ShopDisplay& offer) {
  // The equipment pointer decides the kind: an offer without one is reported as a relic, with a
  // null uid if it has no relic either. The casts give both branches one type.
  const Item* item = offer.equipment != nullptr ? static_cast<const Item*>(offer.equipment)
                                                : static_cast<const Item*>(offer.artifact);
  return {{"uid", item != nullptr ? json(item->UID) : json(nullptr)},
          {"kind", offer.equipment != nullptr ? "equipment" : "relic"},
          {"purchaseCost", offer.purchaseCost},
          {"currencyType", CurrencyName(offer.currencyType)}};
}

json ShopState() {
  const ShopManager* shop = ShopManager::Instance();
  // Becomes a JSON null, so the "shop" key is present even while no manager is awake.
  if (shop == nullptr) return nullptr;
  json offers = json::array();
  json dimmed = json::array();
  // Both arrays grow together: dimmed[i] tells whether the button of offers[i] is covered.
  for (const ShopDisplay* offer : shop->Offers()) {
    offers.push_back(OfferState(*offer));
    dimmed.push_back(offer->costCheckPanel != nullptr && offer->costCheckPanel->activeSelf());
  }
  return {
      {"offers", offers},
      {"dimmed", dimmed},
      {"refreshAvailable", shop->refreshAvailable},
      {"timeLeft", shop->timeLeft.TotalSeconds()},
      {"refreshButtonText",
       shop->refreshButtonText != nullptr ? json(shop->refreshButtonText->text) : json(nullptr)},
      {"artifactCost", shop->artifactCost},
      {"notice", shop->notice != nullptr && shop->notice->shown() ? json(*shop->notice->shown())
                                                                  : json(nullptr)},
      {"soldOutText", shop->soldOutText != nullptr && shop->soldOutText->gameObject().activeSelf()
                          ? json(shop->soldOutText->text)
                          : json(nullptr)}};
}

// The purchasable relics as definitions of the running game's database.
std::vector<const Artifact*> Purchasable(const ShopContent& content, const GameManager* game) {
  std::vector<const Artifact*> relics;
  if (game == nullptr || game->inventoryDatabase == nullptr) return relics;
  // An item of another type fails the cast and is left out, as is a null lookup; the rest keep the
  // content's order.
  for (const std::string& uid : content.purchasableArtifacts)
    if (const auto* relic = dynamic_cast<const Artifact*>(game->inventoryDatabase->FindItem(uid)))
      relics.push_back(relic);
  return relics;
}

}  // namespace

void ShopModule::ListAchievementSources(AchievementSources& sources) const {
  for (const char* id : ShopPurchaseButtonHandler::kRelicAchievements)
    sources.push_back({id, "ShopPurchaseButtonHandler::CheckRelicAchievement"});
}

void ShopModule::LoadContent(const std::filesystem::path& contentDir) {
  // The database loaded here is a temporary that ends with this statement, so Build looks the
  // relics up again in the running game's database.
  content_ = ShopContent::Load(contentDir, InventoryDatabase::Load(contentDir));
  templates_ = std::make_unique<ShopOfferTemplates>(content_);
}

void ShopModule::Build(SceneBuild& build) {
  if (!build.Is(kGameScene, BuildStep::Features)) return;
  // The arguments of emplace are evaluated before it drops the old value, so without this reset
  // the former launch's parts would still be held while the new shop is built.
  parts_.reset();
  parts_.emplace(BuildShop(build.scene, content_, *templates_, build.parts.Find<PanelsManager>(),
                           Purchasable(content_, build.parts.Find<GameManager>())));
  build.parts.Publish(parts_->manager);
  build.parts.Publish(*parts_);
}

void ShopModule::ReportState(engine::Engine&, nlohmann::json& state) const {
  state["shop"] = ShopState();
}

}  // namespace game
