/*
 * Builds a shop in a test engine, with made-up items and the managers it works with, for tests
 * that inherit from ShopTest. The constructor fills the database, creates the managers and two
 * shell panels, and equips two items. Build then makes the shop from a chosen list of relics,
 * stocks and starts it, and runs a frame. After that, tests find offers by item id, tap buttons,
 * and read the currencies and the achievement ids collected in raised. The helpers that use the
 * shop need Build to have run.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "items/Artifact.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactStats.h"
#include "items/Equipment.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "platform/PanelGroup.h"
#include "platform/RectTransform.h"
#include "shop/ShopContent.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopManager.h"
#include "shop/ShopOfferTemplates.h"
#include "shop/ShopPanel.h"
#include "support/TestEngine.h"
#include "ui/PanelsManager.h"
#include "ui/Settings.h"
#include "ui/UiFactory.h"

namespace shop_testing {

using engine::LargeNumber;
using game::Artifact;
using game::Equipment;
using game::EquipmentSlot;
using game::ItemTier;

// The uid also serves as the name and the icon file. Each current upgrade cost equals its base
// cost, 50 and 100, as the gear has had no upgrade.
inline std::shared_ptr<Equipment> Gear(const std::string& uid, EquipmentSlot slot, ItemTier tier,
                                       int health = 10) {
  auto eq = std::make_shared<Equipment>();
  eq->UID = uid;
  eq->name = uid;
  eq->icon = "sprites/items/" + uid + ".png";
  eq->equipSlot = slot;
  eq->tier = tier;
  eq->upgradeCost = 50;
  eq->tempUpgradeCost = eq->currentTempUpgradeCost = 50;
  eq->permaUpgradeCost = eq->currentPermaUpgradeCost = 100;
  eq->healthModifier = health;
  return eq;
}

inline std::shared_ptr<Artifact> Relic(const std::string& uid, ItemTier tier = ItemTier::TIER_ONE) {
  auto relic = std::make_shared<Artifact>();
  relic->UID = uid;
  relic->name = uid;
  relic->description = uid + " helps";
  relic->icon = "sprites/items/" + uid + ".png";
  relic->tier = tier;
  relic->upgradeCost = 50;
  relic->soulGain = 0.1f;
  return relic;
}

// The content the shop reads, written here so that tests do not follow the
// authored texts.
inline game::ShopContent Content() {
  game::ShopContent content;
  content.equipmentOffer.purchaseLabel = "Buy";
  content.artifactOffer.purchaseLabel = "Buy";
  content.currencyIcons = {"souls.png", "ingots.png", "seeds.png"};
  content.purchaseSound = "audio/purchase.wav";
  content.refreshLabel = "Refresh";
  content.relicsLabel = "Relics";
  content.refreshPrompt = {"Refresh", "Spend {0} Seeds?", "", "Yes", "No"};
  return content;
}

// A small item database (gear of several tiers and slots, relics), the
// managers the shop works with, starting gear on the helmet and a real item
// on the feet, and a shell's shop panel and strip for the shop to fill.
// The shop itself is built by Build, so that a test can set the scene up
// (preferences, owned relics, the database) first.
class ShopTest : public ::testing::Test {
 protected:
  ShopTest() {
    // Helmets come in three tiers, and the two of TIER_ONE differ in health, 18 against 24; the
    // other slots have one item each.
    for (const auto& eq : {Gear("hoodA", EquipmentSlot::HELMET, ItemTier::TIER_ONE, 18),
                           Gear("hoodB", EquipmentSlot::HELMET, ItemTier::TIER_ONE, 24),
                           Gear("bootsA", EquipmentSlot::FEET, ItemTier::TIER_ONE),
                           Gear("ringA", EquipmentSlot::JEWELRY, ItemTier::TIER_ONE),
                           Gear("cloakA", EquipmentSlot::CLOAK, ItemTier::TIER_ONE),
                           Gear("beltA", EquipmentSlot::BELT, ItemTier::TIER_ONE),
                           Gear("crown", EquipmentSlot::HELMET, ItemTier::TIER_TWO, 60),
                           Gear("capDefault", EquipmentSlot::HELMET, ItemTier::DEFAULT)})
      database.allGameItems.push_back(eq);
    for (const char* uid : {"lamp", "mole", "stone", "key", "dial"})
      database.allGameItems.push_back(Relic(uid));
    // Build's default list puts heart on sale but not odd, which a test has to name itself.
    database.allGameItems.push_back(Relic("heart", ItemTier::TIER_THREE));
    database.allGameItems.push_back(Relic("odd", ItemTier::TIER_TWO));

    engine::Scene& scene = test.scene();
    gameManager = &scene.CreateObject("GameManager").AddComponent<game::GameManager>();
    // Set before the other managers are created, so the database is in place for whatever they
    // look up from the start.
    gameManager->inventoryDatabase = &database;
    settings = &scene.CreateObject("Settings").AddComponent<game::Settings>();
    inventory = &scene.CreateObject("Inventory").AddComponent<game::Inventory>();
    scene.CreateObject("ArtifactStats").AddComponent<game::ArtifactStats>();
    relics = &scene.CreateObject("ArtifactManager").AddComponent<game::ArtifactManager>();
    gear = &scene.CreateObject("EquipmentManager").AddComponent<game::EquipmentManager>();
    // Clones are equipped, so changes to worn gear leave the definitions in the database as they
    // were.
    gear->Equip(Clone<Equipment>("capDefault"));
    gear->Equip(Clone<Equipment>("bootsA"));

    engine::GameObject& canvas = game::ui::Canvas(scene, "interface");
    panels = &scene.CreateObject("PanelsManager").AddComponent<game::PanelsManager>();
    panels->shopPanel = &game::ui::Fill(canvas, "shopPanel").AddComponent<engine::PanelGroup>();
    panels->shopButtonsPanel =
        &game::ui::Fill(canvas, "shopButtonsPanel").AddComponent<engine::PanelGroup>();
    templates = std::make_unique<game::ShopOfferTemplates>(content);
    // The callback writes to this fixture, so the subscription must not outlive it.
    achievements_ = game::GameEvents::achievementCompleteEvent.Subscribe(
        [this](const std::string& id) { raised.push_back(id); });
  }
  ~ShopTest() override {
    // Drops the callback before the engine is reset, so no event raised on the way is recorded.
    // Both steps run while the database and the content still exist, because members are destroyed
    // only after this body.
    achievements_.Reset();
    test.Reset();
  }

  template <class T>
  std::shared_ptr<T> Clone(const std::string& uid) const {
    // The cast is unchecked and the lookup result is used at once, so uid must be in the database
    // and name an item of type T.
    return std::static_pointer_cast<T>(database.FindItem(uid)->Clone());
  }
  const Artifact* RelicDefinition(const std::string& uid) const {
    // Gives null for a uid that names gear, as this cast is checked.
    return dynamic_cast<const Artifact*>(database.FindItem(uid));
  }
  // The shop as the game builds it, offering `purchasable` relics, stocked
  // and started as a new game does.
  game::ShopManager& Build(const std::vector<std::string>& purchasable = {"lamp", "mole", "stone",
                                                                          "key", "dial", "heart"}) {
    std::vector<const Artifact*> definitions;
    for (const std::string& uid : purchasable) definitions.push_back(RelicDefinition(uid));
    shop = &game::BuildShop(test.scene(), content, *templates, panels, definitions).manager;
    // The flag goes up before RefreshShop, and the relics are added only after the shop has
    // started.
    shop->refreshAvailable = true;
    shop->RefreshShop();
    shop->StartShopManager();
    shop->AddArtifactsToShop();
    test.engine().Frame(0.02f);
    return *shop;
  }

  std::vector<std::string> OfferUids() const {
    std::vector<std::string> uids;
    // An offer holds either gear or a relic; the gear pointer decides, and the relic is read only
    // when that is null.
    for (const game::ShopDisplay* offer : shop->Offers())
      uids.push_back(offer->equipment != nullptr ? offer->equipment->UID : offer->artifact->UID);
    return uids;
  }
  game::ShopDisplay* OfferOf(const std::string& uid) const {
    for (game::ShopDisplay* offer : shop->Offers()) {
      const game::Item* item = offer->equipment != nullptr
                                   ? static_cast<const game::Item*>(offer->equipment)
                                   : static_cast<const game::Item*>(offer->artifact);
      if (item->UID == uid) return offer;
    }
    // No offer has this uid. TapPurchase takes a reference, so a caller must rule this out before
    // passing the result on.
    return nullptr;
  }
  // A tap on the offer's purchase button, carried out in the next frame.
  void TapPurchase(game::ShopDisplay& offer) {
    test.engine().Tap(*offer.gameObject().FindChild("purchaseButton"));
    test.engine().Frame(0.02f);
  }
  void Tap(const char* name) {
    test.engine().Tap(*test.engine().FindIncludingInactive(name));
    test.engine().Frame(0.02f);
  }
  // Returns a reference into the player's data, so a test can set the balance as well as read it.
  LargeNumber& Seeds() { return gameManager->playerInfo.seeds; }
  LargeNumber& Ingots() { return gameManager->playerInfo.ingots; }

  testing_support::TestEngine test;
  game::InventoryDatabase database;
  game::ShopContent content = Content();
  std::unique_ptr<game::ShopOfferTemplates> templates;
  game::GameManager* gameManager = nullptr;
  game::Settings* settings = nullptr;
  game::Inventory* inventory = nullptr;
  game::ArtifactManager* relics = nullptr;
  game::EquipmentManager* gear = nullptr;
  game::PanelsManager* panels = nullptr;
  // Null until Build has run.
  game::ShopManager* shop = nullptr;
  std::vector<std::string> raised;

 private:
  game::Subscription achievements_;
};

}  // namespace shop_testing
