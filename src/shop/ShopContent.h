#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

class InventoryDatabase;

// The authored shop, read from content/shop/shop.json: which relics may be
// offered, the texts and pictures of the offer templates, the purchase
// sound and the paid-refresh prompt.
struct ShopContent {
  // The texts an offer template carries besides its item's.
  struct OfferTemplate {
    std::string purchaseLabel;  // above the price on the purchase button
  };
  // What the shop tells the player; each "{0}" once.
  struct Messages {
    std::string notEnough = "Not enough {0}";  // the currency's name
    std::string bought = "Bought {0}";         // the item's name
    std::string notForSale = "{0} is not for sale";
    std::string soldOut = "Sold out: new stock in {0}";  // the time to the free refresh
    // No "{0}": when the free refresh is due, and when relics wait to be listed.
    std::string soldOutDue = "Sold out: tap Refresh for new stock";
    std::string relicsLeft = "Relic offers shows the relics still for sale";
  };
  struct RefreshPrompt {
    std::string title;
    // Holds "{0}" once, where the price in seeds goes.
    std::string seedAmount;
    std::string detail;
    std::string accept;
    std::string decline;
  };

  // UIDs of relic definitions, in offer order; each names a relic of the
  // database once.
  std::vector<std::string> purchasableArtifacts;
  OfferTemplate equipmentOffer;
  OfferTemplate artifactOffer;
  // Sprite paths indexed by CurrencyType value.
  std::array<std::string, 3> currencyIcons;
  std::string purchaseSound;
  std::string refreshLabel;
  std::string relicsLabel;
  Messages messages;

  // `format` with its "{0}" replaced by `value`.
  static std::string FillIn(const std::string& format, const std::string& value);
  RefreshPrompt refreshPrompt;

  // Reads and checks the file under `contentDir`; relic UIDs are checked
  // against `database`. Throws ContentError naming the file, the entry and
  // the field at fault.
  static ShopContent Load(const std::filesystem::path& contentDir,
                          const InventoryDatabase& database);
};

}  // namespace game
