/*
 * Reads the shop's JSON into a ShopContent and rejects bad entries while loading, so that the shop
 * can use the texts and relic ids without checking them again. Texts with a gap are checked here
 * for a single "{0}", and FillIn later puts the value into it. Relic ids are checked against the
 * item database, which therefore has to be filled before the load.
 */
#include "shop/ShopContent.h"

#include <set>

#include "core/ContentAssets.h"
#include "core/ContentNode.h"
#include "items/Artifact.h"
#include "items/InventoryDatabase.h"

namespace game {
namespace {

ShopContent::OfferTemplate Offer(const ContentNode& node) {
  return {node["purchaseLabel"].Name()};
}

// The second search starts one character past the first hit, so "Bought {0}" passes, while a text
// with no marker or with two of them fails.
std::string Format(const ContentNode& node, const char* what) {
  const std::string text = node.Name();
  const std::size_t first = text.find("{0}");
  if (first == std::string::npos || text.find("{0}", first + 1) != std::string::npos)
    node.Fail(std::string("must hold {0} once, where ") + what + " goes");
  return text;
}

std::string PromptFormat(const ContentNode& node) {
  return Format(node, "the price in seeds");
}

}  // namespace

// Replaces the first marker only and does not search the inserted value, so a name that itself
// contains "{0}" is shown as it is. A format without a marker comes back unchanged.
std::string ShopContent::FillIn(const std::string& format, const std::string& value) {
  std::string text = format;
  if (const std::size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

ShopContent ShopContent::Load(const std::filesystem::path& contentDir,
                              const InventoryDatabase& database) {
  const ContentNode root =
      ContentNode::Load(contentDir / "shop" / "shop.json", "content/shop/shop.json");
  const ContentAssets assets(contentDir);
  ShopContent content;

  std::set<std::string> listed;
  for (const ContentNode& entry : root["purchasableArtifacts"].NonEmptyArray()) {
    const std::string uid = entry.Name();
    // The lookup comes before the cast so that an unknown id and an item of the wrong kind get
    // different messages.
    const Item* item = database.FindItem(uid);
    if (item == nullptr) entry.Fail("names no item of the database: " + uid);
    if (dynamic_cast<const Artifact*>(item) == nullptr) entry.Fail(uid + " is not a relic");
    // Start-up strikes one entry per owned relic, so a second would be sold again.
    if (!listed.insert(uid).second) entry.Fail(uid + " is listed twice");
    content.purchasableArtifacts.push_back(uid);
  }

  const ContentNode templates = root["offerTemplates"];
  content.equipmentOffer = Offer(templates["equipment"]);
  content.artifactOffer = Offer(templates["artifact"]);

  const ContentNode icons = root["currencyIcons"];
  // The array is indexed by CurrencyType value, so this order has to match the enum's.
  content.currencyIcons = {assets.Sprite(icons["SOUL"]), assets.Sprite(icons["INGOT"]),
                           assets.Sprite(icons["SEED"])};
  content.purchaseSound = assets.Sound(root["purchaseSound"]);

  const ContentNode buttons = root["buttons"];
  content.refreshLabel = buttons["refresh"].Name();
  content.relicsLabel = buttons["relics"].Name();

  const ContentNode prompt = root["refreshPrompt"];
  content.refreshPrompt = {prompt["title"].Name(), PromptFormat(prompt["seedAmount"]),
                           prompt["detail"].String(), prompt["accept"].Name(),
                           prompt["decline"].Name()};
  const ContentNode messages = root["messages"];
  // Filled by position, in the order the struct declares its fields. The last two have no gap to
  // fill and skip the marker check.
  content.messages = {Format(messages["notEnough"], "the currency's name"),
                      Format(messages["bought"], "the item's name"),
                      Format(messages["notForSale"], "the item's name"),
                      Format(messages["soldOut"], "the time to the free refresh"),
                      messages["soldOutDue"].Name(),
                      messages["relicsLeft"].Name()};
  return content;
}

}  // namespace game
