/*
 * Stocks the shop panel with offers copied from templates and times its free refresh. A refresh
 * draws random tier-one equipment, discards the old offers, relics included, and fills the panel
 * with the draw. Relic offers come from a separate call, which uses a list that start-up has
 * stripped of owned relics. Each offer carries its definition and price, and its button is bound
 * to the purchase handler on the same copy. The clock, read every frame, decides whether a refresh
 * restocks or opens the prompt. The last refresh is stored in the preferences, so the countdown
 * continues after a restart.
 */
#include "shop/ShopManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/Durations.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/Notations.h"
#include "core/SharedInstance.h"
#include "items/ArtifactManager.h"
#include "items/Inventory.h"
#include "items/InventoryDatabase.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/StoredMoment.h"
#include "shop/ShopPurchaseButtonHandler.h"
#include "shop/ShopRefreshWindow.h"
#include "ui/PopupWindow.h"

namespace game {
namespace {

// Relic prices in seeds by the relics owned; from the ninth relic on, the last.
constexpr int kRelicPrices[] = {100, 500, 1000, 2000, 4000, 8000, 12000, 24000, 48000};
constexpr int kTutorialPrice = 1000;
// In ingots, while the tier-two price below is in seeds, so the two figures cannot be compared
// directly.
constexpr int kTierOnePrice = 15000;
constexpr int kTierTwoPrice = 5000;
// Offers stack down their container with this gap between them.
constexpr float kOfferGap = 6;

// Keeps the shop's draws apart from the battle's, so that stocking the shop
// does not change which enemies come.
constexpr std::uint64_t kShopStream = 0x5E0B5E0B5E0B5E0BULL;

// Templates may leave text fields unset, as relic offers do with the stat lines, so a null field
// is skipped.
void Write(engine::Text* field, std::string text) {
  if (field != nullptr) field->text = std::move(text);
}

void Show(engine::Image* image, const std::string& sprite) {
  if (image != nullptr) image->sprite = sprite;
}

// Takes fractions of an hour: 0.5 becomes 1800 seconds.
engine::TimeSpan Hours(float hours) {
  return engine::TimeSpan::FromSeconds(static_cast<double>(hours) * 3600.0);
}

// The definition is plain equipment, not a kind derived from it.
bool IsPlainEquipment(const Item& item) {
  return typeid(item) == typeid(Equipment);
}

// Removes one entry at most; an id that is not in the list changes nothing.
void StrikeFirst(std::vector<const Artifact*>& list, const std::string& uid) {
  const auto found = std::find_if(list.begin(), list.end(), [&uid](const Artifact* a) {
    return a != nullptr && a->UID == uid;
  });
  if (found != list.end()) list.erase(found);
}

// A copied button starts with no handlers: the offer's purchase is bound to
// the copy's own handler.
void BindPurchase(ShopDisplay& offer, void (ShopPurchaseButtonHandler::*purchase)(ShopDisplay&)) {
  auto* handler = offer.gameObject().GetComponentInChildren<ShopPurchaseButtonHandler>(true);
  if (handler == nullptr) return;
  if (auto* button = handler->gameObject().GetComponent<engine::Button>()) {
    ShopDisplay* shown = &offer;
    // The raw pointers are captured on the footing that handler, offer and button all belong to
    // the same copied object and go with it.
    button->AddListener([handler, shown, purchase] { (handler->*purchase)(*shown); });
  }
}

}  // namespace

ShopManager* ShopManager::instance = nullptr;

ShopManager* ShopManager::Instance() {
  return instance;
}

// Needs purchasableArtifacts filled and the owned relics already in place, since it strikes only
// what it finds at the time of the call. Owned relics are looked for in two places, the relic
// manager and the inventory.
void ShopManager::StartShopManager() {
  if (const ArtifactManager* relics = ArtifactManager::Instance())
    for (const auto& worn : relics->currentArtifacts)
      if (worn != nullptr) StrikeFirst(purchasableArtifacts, worn->UID);
  if (const Inventory* inventory = Inventory::Instance())
    for (const auto& item : inventory->items)
      if (item != nullptr && typeid(*item) == typeid(Artifact))
        StrikeFirst(purchasableArtifacts, item->UID);
}

// Before the free refresh is due this only opens the prompt and leaves the stock alone. Once due,
// it restarts the countdown, replaces the offers and reads the clock again.
void ShopManager::RefreshShop() {
  if (!refreshAvailable) {
    if (refreshWindow == nullptr) return;
    if (auto* popup = refreshWindow->GetComponent<PopupWindow>())
      popup->DisplayPopupWindow();
    else
      refreshWindow->SetActive(true);
    if (auto* prompt = refreshWindow->GetComponent<ShopRefreshWindow>())
      prompt->PromptWindow(timeLeft);
    return;
  }
  const engine::DateTime now = engine().clock().LocalNow();
  nextRefreshTime = now + Hours(shopRefreshTime);
  lastRefreshTime = now;
  // Awake works out the next free refresh from this stored moment, so a restart does not bring it
  // forward.
  engine().preferences().SetString(kShopTimeKey,
                                   engine::StoredMoment::Write(now, engine().clock()));
  GetItemsForShop();
  RemoveItems();
  AddEquipmentToShop();
  // At once rather than next frame: a second tap in this frame must find the
  // refresh spent and price the full half hour.
  ReadClock();
}

// Raises the flag only to get past the check in RefreshShop; the clock reading at its end sets the
// flag anew. A forced refresh also restarts the free countdown from now.
void ShopManager::ForceRefresh() {
  refreshAvailable = true;
  RefreshShop();
}

// Shuffles by giving each tier-one item a random key and sorting on it, then keeps the first
// shopSize - 1. A shopSize of 5 yields up to four different items; 1 or less yields none.
void ShopManager::GetItemsForShop() {
  const GameManager* game = GameManager::instance;
  std::vector<std::pair<float, const Equipment*>> candidates;
  if (game != nullptr && game->inventoryDatabase != nullptr) {
    for (const auto& item : game->inventoryDatabase->allGameItems) {
      if (item == nullptr || !IsPlainEquipment(*item)) continue;
      const auto& eq = static_cast<const Equipment&>(*item);
      if (eq.tier == ItemTier::TIER_ONE) candidates.emplace_back(random_.Value(), &eq);
    }
  }
  // Compares the keys alone; items with equal keys stay in database order.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::size_t count =
      std::min(candidates.size(), static_cast<std::size_t>(std::max(shopSize - 1, 0)));
  equipment.clear();
  for (std::size_t i = 0; i < count; ++i) equipment.push_back(candidates[i].second);
}

void ShopManager::RemoveItems() {
  // Offers() returns a list of its own, so discarding does not disturb the loop. An offer with
  // neither definition set is left standing.
  for (ShopDisplay* offer : Offers())
    if (offer->equipment != nullptr || offer->artifact != nullptr) Discard(*offer);
  LayOutOffers();
}

void ShopManager::AddEquipmentToShop() {
  for (const Equipment* eq : equipment) {
    if (eq == nullptr || shopEquipmentItemTemplate == nullptr) continue;
    ShopDisplay* offer = AddOffer(*shopEquipmentItemTemplate);
    // The next item would use the same panel and template and fail the same way, so the loop ends
    // here.
    if (offer == nullptr) return;
    ShowEquipment(*offer, *eq);
    if (eq->tier == ItemTier::TIER_ONE) SetPrice(*offer, kTierOnePrice, CurrencyType::INGOT);
    if (eq->tier == ItemTier::TIER_TWO) SetPrice(*offer, kTierTwoPrice, CurrencyType::SEED);
  }
  LayOutOffers();
}

// Adds one offer per listed relic to whatever the panel holds, so it expects no relic offers to be
// up already.
void ShopManager::AddArtifactsToShop() {
  for (const Artifact* relic : purchasableArtifacts) {
    if (relic == nullptr || shopArtifactItemTemplate == nullptr) continue;
    // The price depends on how many relics are owned, not on which one is offered, so all relic
    // offers cost the same.
    artifactCost = GetCost();
    ShopDisplay* offer = AddOffer(*shopArtifactItemTemplate);
    if (offer == nullptr) return;
    shopDisplays.push_back(offer);
    offer->artifact = relic;
    Show(offer->itemImage, relic->icon);
    Write(offer->itemName, relic->name);
    Write(offer->slotOrDescription, relic->description);
    SetPrice(*offer, artifactCost, CurrencyType::SEED);
    BindPurchase(*offer, &ShopPurchaseButtonHandler::AttemptPurchaseArtifact);
  }
  LayOutOffers();
}

// shopDisplays holds relic offers only, so equipment keeps its price. When the owned count goes
// from 0 to 1, the remaining relics rise from 100 to 500.
void ShopManager::UpdateCost() {
  const int price = GetCost();
  for (ShopDisplay* offer : shopDisplays) {
    offer->purchaseCost = price;
    Write(offer->purchaseCostText, Notations::Notation(price));
  }
}

// The prices themselves stay; only their texts are made again in the notation now chosen.
void ShopManager::RewriteAmounts() {
  for (ShopDisplay* offer : Offers()) {
    Write(offer->purchaseCostText, Notations::Notation(offer->purchaseCost));
    if (offer->equipment != nullptr) WriteStats(*offer, *offer->equipment);
  }
}

int ShopManager::GetCost() const {
  const ArtifactManager* relics = ArtifactManager::Instance();
  const int owned = relics != nullptr ? relics->ArtifactsOwned() : 0;
  constexpr int kLast = static_cast<int>(std::size(kRelicPrices)) - 1;
  // Three owned relics give 2000. A count of eight or more, or a negative one, gives the last
  // price, so the index stays inside the table.
  return kRelicPrices[owned >= 0 && owned < kLast ? owned : kLast];
}

// The plus sign is added here because the notation call is not relied on for it; a negative value
// gets no extra sign.
std::string ShopManager::GetColorString(const engine::LargeNumber& stat) {
  const std::string value = Notations::Notation(stat);
  if (stat == 0) return "<color=white>" + value + "</color>";
  if (stat > 0) return "<color=#FF7F50>+" + value + "</color>";
  return "<color=red>" + value + "</color>";
}

// Empties the whole panel, including children that are not offers, and leaves one offer at the
// tutorial price in ingots. Returns null if the panel, the template or its ShopDisplay is missing.
ShopDisplay* ShopManager::SetTutorialItem(const Equipment& eq) {
  if (shopPanel == nullptr || shopEquipmentItemTemplate == nullptr) return nullptr;
  for (const auto& child : shopPanel->children()) {
    // Objects on their way out are still among the children, and must not be destroyed twice.
    if (child->removalPending()) continue;
    if (auto* offer = child->GetComponent<ShopDisplay>())
      Discard(*offer);
    else
      engine().Destroy(*child);
  }
  ShopDisplay* offer = AddOffer(*shopEquipmentItemTemplate);
  if (offer == nullptr) return nullptr;
  ShowEquipment(*offer, eq);
  SetPrice(*offer, kTutorialPrice, CurrencyType::INGOT);
  LayOutOffers();
  return offer;
}

void ShopManager::BuyItem(Equipment& eq) {
  // The shop adds nothing to the inventory itself; whoever listens to this event receives the
  // item.
  GameEvents::newEquipmentAcquired.Raise(&eq);
}

void ShopManager::BuyItem(Artifact&) {}

void ShopManager::RemoveOffer(ShopDisplay& offer) {
  Discard(offer);
  LayOutOffers();
}

// Lists the live offers in the panel's child order, which is also the order they are laid out and
// numbered in.
std::vector<ShopDisplay*> ShopManager::Offers() const {
  std::vector<ShopDisplay*> offers;
  if (shopPanel == nullptr) return offers;
  for (const auto& child : shopPanel->children())
    if (!child->removalPending())
      if (auto* offer = child->GetComponent<ShopDisplay>()) offers.push_back(offer);
  return offers;
}

void ShopManager::Awake() {
  // The newest wins: a scene that replaces another wakes before the old one goes.
  SharedInstance<ShopManager>::Claim(instance, *this);
  items.clear();
  equipment.clear();
  shopDisplays.clear();
  // A copy of the engine's generator supplies the seed, so drawing from it does not advance the
  // original.
  engine::Random fork = engine().random();
  random_.Seed(fork.NextBits() ^ kShopStream);
  if (shopPanelRefreshButton != nullptr)
    refreshButtonText = shopPanelRefreshButton->GetComponentInChildren<engine::Text>(true);

  const engine::DateTime now = engine().clock().LocalNow();
  // Due now unless a readable moment is stored. With one from 10:00 and a refresh time of half an
  // hour, waking at 10:12 leaves 18 minutes.
  nextRefreshTime = now;
  engine::PreferenceStore& prefs = engine().preferences();
  if (prefs.HasKey(kShopTimeKey)) {
    const std::string stored = prefs.GetString(kShopTimeKey);
    if (const auto moment = engine::StoredMoment::Read(stored, engine().clock())) {
      lastRefreshTime = *moment;
      nextRefreshTime = lastRefreshTime + Hours(shopRefreshTime);
    } else {
      engine().log().Warning(std::string("preference ") + kShopTimeKey + ": '" + stored +
                             "' is not a stored moment; the shop's free refresh is due now");
    }
  }
  ReadClock();
  notation_ = GameEvents::notationChanged.Subscribe([this] { RewriteAmounts(); });
}

void ShopManager::Update() {
  ReadClock();
}

void ShopManager::OnDestroy() {
  // The handler captures this manager, so it must not stay subscribed once the manager is gone.
  notation_.Reset();
  SharedInstance<ShopManager>::Release(instance, *this);
}

void ShopManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(shopPanel);
  map.Remap(shopPanelRefreshButton);
  map.Remap(refreshWindow);
  map.Remap(refreshButtonText);
  map.Remap(scrollContent);
  map.Remap(purchaseSpeaker);
  map.Remap(notice);
  map.Remap(soldOutText);
}

// Sets timeLeft and refreshAvailable together, so they agree after each reading. The exact moment
// of the refresh already counts as due, and timeLeft never goes negative.
void ShopManager::ReadClock() {
  currentTime = engine().clock().LocalNow();
  if (currentTime >= nextRefreshTime) {
    timeLeft = engine::TimeSpan::Zero();
    refreshAvailable = true;
  } else {
    timeLeft = nextRefreshTime - currentTime;
    refreshAvailable = false;
  }
  ShowSoldOut();
  if (refreshButtonText == nullptr) return;
  // The text rounds to whole seconds at most, a half down, so it can only
  // change where a half second ends; someone else's text is written over.
  const double left = timeLeft.TotalSeconds();
  // For example, 10.3 and 10.5 seconds both give 21 and 10.6 gives 22, so the text is made again
  // just past the half, where its rounding changes.
  const auto halves = static_cast<std::int64_t>(std::ceil(left * 2));
  shownHalfSeconds_.Show(refreshButtonText, halves, [left] { return Durations::Text(left); });
}

void ShopManager::ShowSoldOut() {
  if (soldOutText == nullptr) return;
  engine::GameObject& line = soldOutText->gameObject();
  // Without a panel there are no offers either, so the line shows then too.
  const bool soldOut = !HasOffers();
  if (line.activeSelf() != soldOut) line.SetActive(soldOut);
  if (!soldOut) return;
  std::string text =
      refreshAvailable
          ? messages.soldOutDue
          : ShopContent::FillIn(messages.soldOut, Durations::Text(timeLeft.TotalSeconds()));
  // Relic offers leave with a refresh and come back through their button.
  if (shopDisplays.empty() && !purchasableArtifacts.empty()) text += "\n" + messages.relicsLeft;
  if (soldOutText->text != text) soldOutText->text = std::move(text);
}

// Runs with every clock reading, so it stops at the first live offer instead of building the list
// that Offers() returns.
bool ShopManager::HasOffers() const {
  if (shopPanel == nullptr) return false;
  for (const auto& child : shopPanel->children())
    if (!child->removalPending() && child->GetComponent<ShopDisplay>() != nullptr) return true;
  return false;
}

void ShopManager::Tell(std::string message) {
  if (notice != nullptr) notice->Show(std::move(message));
}

ShopDisplay* ShopManager::AddOffer(const engine::GameObject& offerTemplate) {
  if (shopPanel == nullptr) return nullptr;
  engine::GameObject& copy = engine().Instantiate(offerTemplate, shopPanel);
  auto* offer = copy.GetComponent<ShopDisplay>();
  if (offer == nullptr) {
    // A copy without a ShopDisplay could never be found as an offer again, so it is not left in
    // the panel.
    engine().Destroy(copy);
    return nullptr;
  }
  offer->sound = purchaseSpeaker;
  return offer;
}

void ShopManager::ShowEquipment(ShopDisplay& offer, const Equipment& eq) {
  // This pointer is what later marks the offer as equipment, both for removal and for rewriting
  // its stats.
  offer.equipment = &eq;
  Show(offer.itemImage, eq.icon);
  Write(offer.itemName, eq.name);
  Write(offer.slotOrDescription, eq.GetSlotName());
  WriteStats(offer, eq);
  BindPurchase(offer, &ShopPurchaseButtonHandler::AttemptPurchaseEquipment);
}

void ShopManager::WriteStats(ShopDisplay& offer, const Equipment& eq) {
  Write(offer.hpText, "HP: " + GetColorString(eq.healthModifier));
  Write(offer.phyDmgText, "Phy Dmg: " + GetColorString(eq.physicalDamageModifier));
  Write(offer.phyResText, "Phy Res: " + GetColorString(eq.physicalResistModifier));
  Write(offer.magDmgText, "Mag Dmg: " + GetColorString(eq.magicDamageModifier));
  Write(offer.magResText, "Mag Res: " + GetColorString(eq.magicResistModifier));
}

void ShopManager::SetPrice(ShopDisplay& offer, int price, CurrencyType currency) {
  // The number is kept beside its text so that RewriteAmounts can format it again later.
  offer.purchaseCost = price;
  offer.currencyType = currency;
  Write(offer.purchaseCostText, Notations::Notation(price));
  Show(offer.typeImage, currency == CurrencyType::INGOT  ? ingotSprite
                        : currency == CurrencyType::SEED ? seedSprite
                                                         : soulSprite);
}

void ShopManager::Discard(ShopDisplay& offer) {
  // Taken off the list before the object goes, or UpdateCost would write to a dead offer. For
  // equipment offers, which are not listed, this does nothing.
  std::erase(shopDisplays, &offer);
  // Renamed on its way out, so that a look-up by name this frame finds the
  // offers that stay.
  offer.gameObject().set_name("removedOffer");
  engine().Destroy(offer.gameObject());
}

// Renumbers the remaining offers from 0 and closes the gaps. Three offers 100 high land at 0, 106
// and 212, and the container becomes 318 high, which includes a gap after the last one.
void ShopManager::LayOutOffers() {
  float y = 0;
  int index = 0;
  for (ShopDisplay* offer : Offers()) {
    engine::GameObject& object = offer->gameObject();
    object.set_name("shopOffer" + std::to_string(index++));
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
      rect->anchoredPosition.y = y;
      y += rect->sizeDelta.y + kOfferGap;
    }
  }
  auto* container =
      shopPanel != nullptr ? shopPanel->GetComponent<engine::RectTransform>() : nullptr;
  if (container == nullptr) return;
  container->sizeDelta.y = y;
  // The view scrolls down to the last offer, wherever the container starts.
  if (scrollContent != nullptr) scrollContent->sizeDelta.y = container->anchoredPosition.y + y;
}

}  // namespace game
