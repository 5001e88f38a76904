#include "shop/ShopPurchaseButtonHandler.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/ArtifactManager.h"
#include "items/EquipmentManager.h"
#include "items/Inventory.h"
#include "platform/Engine.h"
#include "shop/ShopManager.h"
#include "shop/ShopPrice.h"
#include "ui/InterfaceShell.h"
#include "ui/Settings.h"

namespace game {
namespace {

void PlayPurchase(const ShopDisplay& offer) {
  if (offer.sound != nullptr) Settings::PlayEffect(*offer.sound, offer.sound->clip);
}

const Item* ItemOf(const ShopDisplay& offer) {
  return offer.equipment != nullptr ? static_cast<const Item*>(offer.equipment)
                                    : static_cast<const Item*>(offer.artifact);
}

// A tap that buys nothing says why, with a click rather than the purchase's
// sound; true when the offer can be bought.
bool CanBuy(const ShopDisplay& offer) {
  const std::optional<CurrencyType> currency = ShopPrice::PaidIn(offer);
  if (currency && ShopPrice::Affordable(offer)) return true;
  ShopManager* shop = ShopManager::Instance();
  if (shop == nullptr) return false;
  if (offer.sound != nullptr) Settings::PlayEffect(*offer.sound, shell::kClickClip);
  const Item* item = ItemOf(offer);
  shop->Tell(currency ? ShopContent::FillIn(shop->messages.notEnough, ShopPrice::NameOf(*currency))
                      : ShopContent::FillIn(shop->messages.notForSale,
                                            item != nullptr ? item->name : std::string()));
  return false;
}

// A purchase sounds and says what was bought, since its offer leaves at once.
void Bought(const ShopDisplay& offer, const std::string& name) {
  PlayPurchase(offer);
  if (ShopManager* shop = ShopManager::Instance())
    shop->Tell(ShopContent::FillIn(shop->messages.bought, name));
}

// The offer leaves the panel, wherever its manager is.
void TakeOff(ShopDisplay& offer) {
  if (ShopManager* shop = ShopManager::Instance())
    shop->RemoveOffer(offer);
  else
    offer.engine().Destroy(offer.gameObject());
}

// Whether the inventory takes one more item; when it does not, the offer
// says so in place of its description, and nothing is paid.
bool HasRoom(ShopDisplay& shopDisplay) {
  const Inventory* inventory = Inventory::Instance();
  if (inventory == nullptr || inventory->HasRoom()) return true;
  if (shopDisplay.slotOrDescription != nullptr)
    shopDisplay.slotOrDescription->text = Inventory::kFullMessage;
  return false;
}

}  // namespace

void ShopPurchaseButtonHandler::AttemptPurchaseEquipment(ShopDisplay& shopDisplay) {
  GameManager* game = GameManager::instance;
  const Equipment* definition = shopDisplay.equipment;
  if (game == nullptr || definition == nullptr) return;
  PlayerInfo& balances = game->playerInfo;
  const engine::LargeNumber price = shopDisplay.purchaseCost;
  if (!CanBuy(shopDisplay)) return;
  auto copy = std::static_pointer_cast<Equipment>(definition->Clone());
  EquipmentManager* gear = EquipmentManager::Instance();
  const int slot = static_cast<int>(copy->equipSlot);
  const Equipment* worn = gear != nullptr && slot >= 0 && slot < kEquipmentSlotCount
                              ? gear->currentEquipment[slot].get()
                              : nullptr;
  // An empty slot (only ever left by Unequip) takes the item as starting gear would.
  const bool wear = gear != nullptr && (worn == nullptr || worn->tier == ItemTier::DEFAULT);
  if (!wear && !HasRoom(shopDisplay)) return;
  if (ShopPrice::PaidIn(shopDisplay) == CurrencyType::SEED)
    balances.seeds -= price;
  else
    balances.ingots -= price;
  // Every purchase answers the tap, seeds' as ingots'.
  Bought(shopDisplay, definition->name);
  ShopManager* shop = ShopManager::Instance();
  TakeOff(shopDisplay);
  if (shop != nullptr) {
    shop->BuyItem(*copy);
    // Bought, it is no longer an offer a save would keep.
    const auto found = std::find(shop->equipment.begin(), shop->equipment.end(), definition);
    if (found != shop->equipment.end()) shop->equipment.erase(found);
  }
  if (wear) {
    gear->Equip(copy);
  } else if (Inventory* inventory = Inventory::Instance()) {
    inventory->items.push_back(copy);
  }
}

void ShopPurchaseButtonHandler::AttemptPurchaseArtifact(ShopDisplay& shopDisplay) {
  GameManager* game = GameManager::instance;
  const Artifact* definition = shopDisplay.artifact;
  if (game == nullptr || definition == nullptr) return;
  engine::LargeNumber& seeds = game->playerInfo.seeds;
  const engine::LargeNumber price = shopDisplay.purchaseCost;
  if (!CanBuy(shopDisplay)) return;
  auto copy = std::static_pointer_cast<Artifact>(definition->Clone());
  if (!HasRoom(shopDisplay)) return;
  seeds -= price;
  Bought(shopDisplay, definition->name);
  if (Inventory* inventory = Inventory::Instance()) inventory->items.push_back(copy);
  ShopManager* shop = ShopManager::Instance();
  TakeOff(shopDisplay);
  if (shop != nullptr) std::erase(shop->purchasableArtifacts, definition);
  if (ArtifactManager* relics = ArtifactManager::Instance()) relics->artifactsOwned += 1;
  if (shop != nullptr) shop->UpdateCost();
  CheckRelicAchievement();
}

void ShopPurchaseButtonHandler::CheckRelicAchievement() {
  const ArtifactManager* relics = ArtifactManager::Instance();
  const int owned = relics != nullptr ? relics->ArtifactsOwned() : 0;
  if (owned >= 1 && owned <= 3)
    GameEvents::achievementCompleteEvent.Raise(
        kRelicAchievements[static_cast<std::size_t>(owned - 1)]);
}

}  // namespace game
