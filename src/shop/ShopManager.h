#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "core/ShownText.h"
#include "items/Artifact.h"
#include "items/Equipment.h"
#include "items/Item.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"
#include "platform/TimeSpan.h"
#include "shop/ShopContent.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopNotice.h"

namespace game {

// The shop: five random TIER_ONE equipment offers drawn from the item
// database, relic offers from the purchasable relics not yet owned, and the
// wall-clock timer of the free refresh. A free refresh falls due 30 minutes
// after the last one and waits for the player's tap; before that a refresh
// costs seeds through the refresh window.
class ShopManager : public engine::ComponentOf<ShopManager> {
 public:
  static constexpr std::string_view kTypeName = "ShopManager";
  // The preference key of the last refresh's stored moment.
  static constexpr const char* kShopTimeKey = "shopTime";
  // The manager that woke last and lives; null when there is none.
  // Its storage: every other class goes through Instance().
  static ShopManager* instance;

  std::vector<std::shared_ptr<Item>> items;  // emptied on waking; nothing reads it
  // The equipment definitions on offer, in offer order: what a save keeps.
  // Not owned: the item database holds them.
  std::vector<const Equipment*> equipment;
  // Relic definitions that may be offered, in order; not owned.
  std::vector<const Artifact*> purchasableArtifacts;
  // The relic offers on show, in panel order.
  std::vector<ShopDisplay*> shopDisplays;
  // Offer templates; they outlive the scene.
  const engine::GameObject* shopEquipmentItemTemplate = nullptr;
  const engine::GameObject* shopArtifactItemTemplate = nullptr;
  // Holds the offers and nothing else.
  engine::GameObject* shopPanel = nullptr;
  // The refresh button; its child refreshButtonText shows the countdown.
  engine::GameObject* shopPanelRefreshButton = nullptr;
  // The paid-refresh window: a PopupWindow with a ShopRefreshWindow.
  engine::GameObject* refreshWindow = nullptr;
  std::string soulSprite;  // authored; no offer is priced in souls
  std::string ingotSprite;
  std::string seedSprite;
  engine::Text* refreshButtonText = nullptr;  // found on waking
  bool refreshAvailable = false;
  float shopRefreshTime = 0.5f;  // hours between free refreshes
  int shopSize = 6;              // one more than the equipment offers
  int artifactCost = 0;          // the price given to the last relic offer made
  engine::DateTime lastRefreshTime;
  engine::DateTime currentTime;
  engine::DateTime nextRefreshTime;
  engine::TimeSpan timeLeft;

  // The panel the offers scroll in; made as tall as the offers. May be null.
  engine::RectTransform* scrollContent = nullptr;
  // Where the offers play their purchase clip, since a bought offer goes
  // at once. May be null: purchases are then silent.
  engine::AudioSource* purchaseSpeaker = nullptr;
  // Answers a tap on a Buy button; may be null.
  ShopNotice* notice = nullptr;
  // Where the offers would be, while there are none: that the shop is sold
  // out and when new stock comes. May be null.
  engine::Text* soldOutText = nullptr;
  // What the notice and the sold-out line say.
  ShopContent::Messages messages;

  // The shared manager, or null while none is awake.
  static ShopManager* Instance();

  // Start-up once the relics are restored: purchasable relics the player
  // already has, equipped or in the inventory, are struck from the list.
  void StartShopManager();
  // A due free refresh restarts the timer, writes "shopTime" and replaces
  // every offer with a new draw of equipment; otherwise the refresh window
  // opens with the price of the time left.
  void RefreshShop();
  // Refreshes now, due or not, for free.
  void ForceRefresh();
  // Draws the equipment on offer: the database's plain TIER_ONE equipment,
  // shuffled, the first shopSize - 1 of them (fewer when there are fewer).
  void GetItemsForShop();
  // Takes every offer off the panel; relic offers leave shopDisplays.
  void RemoveItems();
  // Puts an offer for each definition of `equipment` on the panel.
  void AddEquipmentToShop();
  // Puts an offer for each purchasable relic on the panel, all at the
  // price of the relics owned.
  void AddArtifactsToShop();
  // Gives every relic offer on show the current relic price.
  void UpdateCost();
  // Writes the prices and stats of every offer on show again, in the
  // notation chosen now.
  void RewriteAmounts();
  // The seeds a relic costs by the relics owned: 100, 500, 1000, 2000,
  // 4000, 8000, 12000, 24000, then 48000.
  int GetCost() const;
  // A stat as coloured markup: white for 0, coral with a plus sign above 0,
  // red below.
  static std::string GetColorString(const engine::LargeNumber& stat);
  // Empties the panel and shows one offer of `eq` at 1000 ingots, whatever
  // its tier; returns it (null without a template or a panel).
  ShopDisplay* SetTutorialItem(const Equipment& eq);
  // Announces a bought item (newEquipmentAcquired), for the equipment rows.
  void BuyItem(Equipment& eq);
  // A relic purchase announces nothing.
  void BuyItem(Artifact& artifact);
  // Takes one bought offer off the panel (and out of shopDisplays).
  void RemoveOffer(ShopDisplay& offer);
  // The offers on the panel in panel order, those being removed left out.
  std::vector<ShopDisplay*> Offers() const;
  // Tells the player `message` through the notice (nothing without one).
  void Tell(std::string message);

  // Becomes the shared manager, finds the countdown text and reads the
  // timer from "shopTime": without it a free refresh is due at once.
  void Awake() override;
  // Follows the wall clock: the time left, whether a free refresh is due,
  // and the countdown text.
  void Update() override;
  // Follows the wall clock now, between frames as well: the time left,
  // whether a free refresh is due, and the countdown text.
  void ReadClock();
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  ShopDisplay* AddOffer(const engine::GameObject& offerTemplate);
  // The five stat lines of an equipment offer.
  void WriteStats(ShopDisplay& offer, const Equipment& eq);
  void ShowEquipment(ShopDisplay& offer, const Equipment& eq);
  void SetPrice(ShopDisplay& offer, int price, CurrencyType currency);
  void Discard(ShopDisplay& offer);
  // Names the offers shopOffer0, shopOffer1, ... and stacks them in panel order.
  void LayOutOffers();
  // Shows the sold-out line while the panel holds no offer, with the time
  // to the free refresh.
  void ShowSoldOut();
  bool HasOffers() const;

  engine::Random random_;
  // The countdown, made from the half seconds it is rounded from: it reads
  // the same for a second at a time, and making it every frame was most of
  // the shop's frame.
  ShownText<std::int64_t> shownHalfSeconds_;
  Subscription notation_;
};

}  // namespace game
