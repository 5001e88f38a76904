/*
 * Builds the two offers that the manager copies into its panel. Both begin with Frame, which makes
 * the sized root with its ShopDisplay, icon and name, and end with PurchaseButton; the constructor
 * places the lines between them. Names, stats and prices start empty, and only the purchase label
 * takes its text from the content. Positions are derived from the offer's height and the button's
 * column, so a change to either constant moves several widgets.
 */
#include "shop/ShopOfferTemplates.h"

#include <string>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "shop/ShopDisplay.h"
#include "shop/ShopPurchaseButtonHandler.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

// The height also sets the icon's side and, through it, where the text column starts: 112 gives an
// icon of 84 and text at 106, 92 gives 64 and 86.
constexpr float kEquipmentHeight = 112;
constexpr float kArtifactHeight = 92;
// The button column ends at 404 + 96 = 500, 8 short of the 508 of kOfferWidth.
constexpr float kButtonX = 404;
constexpr float kButtonWidth = 96;

engine::Text& Field(GameObject& parent, const char* name, float x, float y, float width,
                    float height, float size, Color color,
                    TextAlignment alignment = TextAlignment::Left) {
  // Names, stats and prices of any length shrink into their own boxes.
  return ui::AddLabel(ui::Place(parent, name, x, y, width, height), "", size, color, alignment);
}

// The offer's frame: a sized root that the manager stacks, its background,
// the icon and the name.
std::unique_ptr<GameObject> Frame(const char* name, float height, ShopDisplay*& display) {
  auto root = engine::Engine::CreateTemplate(name);
  auto& rect = root->AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  // Only x matters here: 6 + 508 leaves a margin of 6 on the right of a panel 520 wide. The
  // manager sets y when it stacks the offers.
  rect.anchoredPosition = {6, 0};
  rect.sizeDelta = {ShopOfferTemplates::kOfferWidth, height};
  ui::AddImage(*root, "", Color{palette::kMoss.r, palette::kMoss.g, palette::kMoss.b, 0.55f})
      .raycastTarget = false;
  display = &root->AddComponent<ShopDisplay>();
  // Leaves 14 above and below the icon.
  const float icon = height - 28;
  GameObject& image = ui::Place(*root, "itemImage", 10, 14, icon, icon);
  display->itemImage = &ui::AddImage(image, "", Color::White());
  display->itemImage->raycastTarget = false;
  // The width makes the name end at 396 whatever the icon's size, 8 before the button: for
  // equipment 106 + 290.
  display->itemName =
      &Field(*root, "itemName", icon + 22, 6, kButtonX - icon - 30, 26, 20, palette::kParchment);
  display->itemName->bold = true;
  return root;
}

// The purchase button: the label above the currency icon and the price.
void PurchaseButton(GameObject& offer, ShopDisplay& display, const std::string& label, float y,
                    float height) {
  // The callers centre the button in the offer: 20 + 72 + 20 = 112 for equipment, 12 + 68 + 12 =
  // 92 for a relic.
  GameObject& button = ui::Place(offer, "purchaseButton", kButtonX, y, kButtonWidth, height);
  ui::AddImage(button, shell::kButton, Color::White());
  Field(button, "purchaseLabel", 0, 4, kButtonWidth, 24, 16, palette::kParchment,
        TextAlignment::Center)
      .text = label;
  // Icon and price have different heights but share a middle line, at height - 21.
  GameObject& icon = ui::Place(button, "typeImage", 8, height - 32, 22, 22);
  display.typeImage = &ui::AddImage(icon, "", Color::White());
  display.typeImage->raycastTarget = false;
  display.purchaseCostText = &Field(button, "purchaseCostText", 32, height - 36, kButtonWidth - 42,
                                    30, 17, palette::kGold);
  button.AddComponent<ShopPurchaseButtonHandler>();
  button.AddComponent<engine::Button>();
  // As the rituals' buttons dim: over the button, letting its taps through.
  GameObject& dim = ui::Place(button, "costCheckPanel", 0, 0, kButtonWidth, height);
  ui::AddImage(dim, "", Color::Black(0.55f)).raycastTarget = false;
  // Copies start undimmed; the shop's state report reads this object's active flag as "dimmed".
  dim.SetActive(false);
  display.costCheckPanel = &dim;
}

}  // namespace

ShopOfferTemplates::ShopOfferTemplates(const ShopContent& content) {
  ShopDisplay* gear = nullptr;
  equipment_ = Frame("shopEquipmentOffer", kEquipmentHeight, gear);
  // The same column as the name in Frame: the icon's side plus 22, here 106.
  const float text = kEquipmentHeight - 28 + 22;
  gear->slotOrDescription =
      &Field(*equipment_, "slotOrDescription", text, 32, 180, 20, 15, palette::kSoul);
  const Color stat = palette::kParchment;
  // Three rows of 18 from 54 to 108, inside the height of 112.
  gear->hpText = &Field(*equipment_, "hpText", text, 54, 150, 18, 14, stat);
  gear->phyDmgText = &Field(*equipment_, "phyDmgText", text, 72, 150, 18, 14, stat);
  gear->magDmgText = &Field(*equipment_, "magDmgText", text, 90, 150, 18, 14, stat);
  // The second column runs from 262 to 402, just short of the button at 404.
  gear->phyResText = &Field(*equipment_, "phyResText", text + 156, 54, 140, 18, 14, stat);
  gear->magResText = &Field(*equipment_, "magResText", text + 156, 72, 140, 18, 14, stat);
  PurchaseButton(*equipment_, *gear, content.equipmentOffer.purchaseLabel, 20, 72);

  ShopDisplay* relic = nullptr;
  artifact_ = Frame("shopArtifactOffer", kArtifactHeight, relic);
  const float left = kArtifactHeight - 28 + 22;
  relic->slotOrDescription = &Field(*artifact_, "slotOrDescription", left, 34, kButtonX - left - 8,
                                    50, 15, palette::kSoul, TextAlignment::TopLeft);
  // A relic's description may take several lines in its box of 50; the equipment's counterpart has
  // a box only 20 high.
  relic->slotOrDescription->wrap = true;
  PurchaseButton(*artifact_, *relic, content.artifactOffer.purchaseLabel, 12, 68);
}

}  // namespace game
