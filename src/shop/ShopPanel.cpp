/*
 * Assembles the shop in the scene: the offers' container and sold-out line in the shop panel, two
 * buttons in the strip, the refresh window and the notice on canvases of their own. BuildShop
 * creates the manager on an inactive object, hands it each widget as it is made, and activates it
 * last. A missing panel or strip skips only the widgets that would sit in it, leaving the
 * manager's pointers to them null. The button listeners hold references to the manager and the
 * popup, which therefore have to live as long as the buttons can be tapped.
 */
#include "shop/ShopPanel.h"

#include <string>
#include <utility>

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/PanelGroup.h"
#include "platform/RectTransform.h"
#include "shop/ShopManager.h"
#include "shop/ShopNotice.h"
#include "shop/ShopRefreshWindow.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PanelsManager.h"
#include "ui/PopupWindow.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

constexpr float kPanelWidth = 520;
// Used three times: as the top of the offers, as the panel's height before it holds any, and as
// the base of the sold-out line.
constexpr float kOffersTop = 50;

engine::Text& Label(GameObject& parent, const char* name, float x, float y, float width,
                    float height, const std::string& text, float size, Color color,
                    TextAlignment alignment = TextAlignment::Center) {
  engine::Text& field =
      ui::AddText(ui::Place(parent, name, x, y, width, height), text, size, color, alignment);
  // Labels stay on one line by default; the refresh detail and the sold-out line turn wrapping
  // back on.
  field.wrap = false;
  return field;
}

GameObject& Button(GameObject& parent, const char* name, float x, float y, float width,
                   float height, const std::string& label, float size) {
  GameObject& button = ui::Place(parent, name, x, y, width, height);
  ui::AddImage(button, shell::kButton, Color::White());
  button.AddComponent<engine::Button>();
  // The label's object is named after the button, as in "refreshAcceptLabel". The temporary string
  // lives until the call returns, which keeps c_str() valid for it.
  Label(button, (std::string(name) + "Label").c_str(), 0, 0, width, height, label, size,
        palette::kParchment);
  return button;
}

// The offers hang from the top of the shop panel, below its title, and the
// panel grows with them so that the content area scrolls through them.
GameObject& OffersContainer(GameObject& panel, engine::RectTransform*& scrolled) {
  // Handed back to the caller as the manager's scrollContent. The panel must already have a
  // RectTransform, since the result is used unchecked.
  scrolled = panel.GetComponent<engine::RectTransform>();
  // The anchors span the parent from left to right, so a sizeDelta x of 0 means its full width,
  // while y is a plain height that starts at 50, the room above the offers.
  scrolled->anchorMin = {0, 0};
  scrolled->anchorMax = {1, 0};
  scrolled->pivot = {0.5f, 0};
  scrolled->anchoredPosition = {0, 0};
  scrolled->sizeDelta = {0, kOffersTop};
  return ui::Place(panel, "shopOffers", 0, kOffersTop, kPanelWidth, 0);
}

// The countdown comes first among the button's texts: the manager takes the
// first one it finds as the countdown.
GameObject& RefreshButton(GameObject& strip, const ShopContent& content) {
  // Made by hand rather than with Button(), whose own label would come before the countdown and be
  // taken for it.
  GameObject& button = ui::Place(strip, "shopRefreshButton", 14, 2, 250, 48);
  ui::AddImage(button, shell::kButton, Color::White());
  button.AddComponent<engine::Button>();
  // Wide enough for the longest countdown of the half hour, "29m 59s".
  Label(button, "refreshButtonText", 136, 0, 108, 48, "0s", 22, palette::kGold,
        TextAlignment::Left);
  // Created second but standing to the left: it covers 14 to 134, the countdown 136 to 244 of the
  // button's 250.
  Label(button, "shopRefreshLabel", 14, 0, 120, 48, content.refreshLabel, 22, palette::kParchment,
        TextAlignment::Left);
  return button;
}

ShopRefreshWindow& RefreshWindow(engine::Scene& scene, const ShopContent& content,
                                 GameObject*& windowObject) {
  const ShopContent::RefreshPrompt& texts = content.refreshPrompt;
  GameObject& canvas = ui::Canvas(scene, "shopWindows");
  // The popup and the prompt share this one object, so hiding it hides the dimming, the frame and
  // both buttons together.
  GameObject& window = ui::Fill(canvas, "shopRefreshWindow");
  // The dimmed screen behind the window takes the taps meant for what lies below.
  ui::AddImage(window, "", Color::Black(0.6f));
  auto& popup = window.AddComponent<PopupWindow>();
  auto& prompt = window.AddComponent<ShopRefreshWindow>();
  prompt.popupWindow = &window;
  prompt.seedAmountFormat = texts.seedAmount;

  GameObject& frame = ui::Place(window, "refreshFrame", 50, 320, 440, 320);
  ui::AddImage(frame, shell::kWindowFrame, Color::White());
  Label(frame, "refreshTitle", 0, 22, 440, 44, texts.title, 30, palette::kParchment).bold = true;
  prompt.seedAmountText =
      &Label(frame, "seedAmountText", 20, 86, 400, 40, "", 24, palette::kParchment);
  engine::Text& detail = Label(frame, "refreshDetail", 40, 132, 360, 64, texts.detail, 17,
                               palette::kSoul, TextAlignment::Top);
  detail.wrap = true;

  // The two answers sit evenly in the 440 frame: 40 in from either side with 20 between them.
  GameObject& accept = Button(frame, "refreshAccept", 40, 228, 170, 60, texts.accept, 24);
  GameObject& decline = Button(frame, "refreshDecline", 230, 228, 170, 60, texts.decline, 24);
  prompt.acceptButton = accept.GetComponent<engine::Button>();
  prompt.declineButton = decline.GetComponent<engine::Button>();
  // Either answer closes the window; the prompt binds the refresh itself.
  prompt.acceptButton->AddListener([&popup] { popup.ClosePopupWindow(); });
  // Holding popup by reference works because it sits on the window that also contains this button.
  prompt.declineButton->AddListener([&popup] { popup.ClosePopupWindow(); });
  // Starts closed; RefreshShop opens it when no free refresh is due.
  window.SetActive(false);
  windowObject = &window;
  return prompt;
}

// A dark strip just above the tabs, over whatever the content area shows.
ShopNotice& Notice(engine::Scene& scene) {
  GameObject& canvas = ui::Canvas(scene, "shopNotice");
  // The component sits on the canvas and switches only the box below it, so hiding a message
  // leaves the notice itself active.
  auto& notice = canvas.AddComponent<ShopNotice>();
  GameObject& box = ui::Place(canvas, "shopNoticeBox", 50, 824, 440, 48);
  ui::AddImage(box, "", Color{palette::kNight.r, palette::kNight.g, palette::kNight.b, 0.92f})
      .raycastTarget = false;
  notice.text = &Label(box, "shopNoticeText", 8, 0, 424, 48, "", 21, palette::kParchment);
  box.SetActive(false);
  notice.box = &box;
  return notice;
}

// Where the first offer would stand.
engine::Text& SoldOutLine(GameObject& panel) {
  // A child of the panel, beside the offers' container and not in it, because the manager treats
  // what the container holds as offers.
  engine::Text& line = Label(panel, "shopSoldOut", 20, kOffersTop + 24, kPanelWidth - 40, 64, "",
                             20, palette::kParchment, TextAlignment::Top);
  line.wrap = true;
  line.gameObject().SetActive(false);
  return line;
}

}  // namespace

ShopParts BuildShop(engine::Scene& scene, const ShopContent& content,
                    const ShopOfferTemplates& templates, const PanelsManager* panels,
                    std::vector<const Artifact*> purchasable) {
  GameObject* panel = panels != nullptr && panels->shopPanel != nullptr
                          ? &panels->shopPanel->gameObject()
                          : nullptr;
  GameObject* strip = panels != nullptr && panels->shopButtonsPanel != nullptr
                          ? &panels->shopButtonsPanel->gameObject()
                          : nullptr;

  // Wired asleep: the manager finds its countdown and reads its timer when it wakes.
  GameObject& holder = scene.CreateObject("ShopManager");
  holder.SetActive(false);
  auto& shop = holder.AddComponent<ShopManager>();
  auto& speaker = holder.AddComponent<engine::AudioSource>();
  speaker.clip = content.purchaseSound;
  shop.purchaseSpeaker = &speaker;
  shop.purchasableArtifacts = std::move(purchasable);
  shop.shopEquipmentItemTemplate = &templates.Equipment();
  shop.shopArtifactItemTemplate = &templates.Artifact();
  // Each icon is picked by the enum's numeric value, so the order of currencyIcons has to follow
  // CurrencyType.
  shop.soulSprite = content.currencyIcons[static_cast<int>(CurrencyType::SOUL)];
  shop.ingotSprite = content.currencyIcons[static_cast<int>(CurrencyType::INGOT)];
  shop.seedSprite = content.currencyIcons[static_cast<int>(CurrencyType::SEED)];
  shop.messages = content.messages;
  if (panel != nullptr) {
    // Sets two of the manager's pointers: the container is returned, and scrollContent is filled
    // in through the reference parameter.
    shop.shopPanel = &OffersContainer(*panel, shop.scrollContent);
    shop.soldOutText = &SoldOutLine(*panel);
  }
  GameObject* relicsButton = nullptr;
  if (strip != nullptr) {
    GameObject& refresh = RefreshButton(*strip, content);
    shop.shopPanelRefreshButton = &refresh;
    // Capturing the reference binds the component itself, not the local name, so the listener
    // still works after this function returns.
    refresh.GetComponent<engine::Button>()->AddListener([&shop] { shop.RefreshShop(); });
    GameObject& relics =
        Button(*strip, "shopRelicsButton", 276, 2, 230, 48, content.relicsLabel, 22);
    // Relic offers leave with every refresh; this brings them back, once.
    relics.GetComponent<engine::Button>()->AddListener([&shop] {
      // While even one relic offer is on show a tap adds nothing, since AddArtifactsToShop puts up
      // the whole list and would double those left.
      if (shop.shopDisplays.empty()) shop.AddArtifactsToShop();
    });
    relicsButton = &relics;
  }
  // Neither of these needs the panel or the strip, as each makes its own canvas.
  if (panels != nullptr) {
    RefreshWindow(scene, content, shop.refreshWindow);
    shop.notice = &Notice(scene);
  }
  // Anything Awake relies on has to be wired above this line.
  holder.SetActive(true);
  // relicsButton is null when there was no strip to put it in.
  return {shop, relicsButton};
}

}  // namespace game
