/*
 * Lays out the rituals panel in code: a hint, one row per authored ritual and the strip of amount
 * buttons. Each row gets a RitualDisplay that is handed pointers to the texts, sounds and overlays
 * created for it, and button handlers that point back at that display. Taps go from a button's
 * listener to its handler; prices and texts are filled in later through the display. Creation
 * order within a row matters, because the unlock button, the lock panel and the cost overlay are
 * laid over things placed before them.
 */
#include "rituals/RitualPanel.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/Slider.h"
#include "rituals/BeginRitualButtonHandler.h"
#include "rituals/RitualBarFill.h"
#include "rituals/RitualDisplay.h"
#include "rituals/RitualMultiUpgradeHandler.h"
#include "rituals/RitualProgressBar.h"
#include "rituals/RitualUpgradeButtonHandler.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

constexpr const char* kLockedIcon = "sprites/rituals/locked.png";

constexpr float kPanelWidth = 520;
constexpr float kRowsTop = 78;
// 508 wide, leaving 6 on either side of the 520 panel.
constexpr float kRowWidth = kPanelWidth - 12;
constexpr float kRowHeight = 96;
// Rows are 96 high, so a pitch of 100 leaves a gap of 4.
constexpr float kRowPitch = 100;
// The button column on the right, where the unlock button covers the
// purchase button until the ritual is unlocked.
constexpr float kButtonX = 414;
// 12 above and 12 below the 72-high button fill the row's 96.
constexpr float kButtonY = 12;
constexpr float kButtonWidth = 86;
constexpr float kButtonHeight = 72;

Color Faded(Color color, float alpha) {
  return Color{color.r, color.g, color.b, alpha};
}

engine::Text& Field(GameObject& parent, const char* name, float x, float y, float width,
                    float height, float size, Color color,
                    TextAlignment alignment = TextAlignment::Left) {
  // Levels, prices and pay grow longer than any box: every field shrinks into its own.
  return ui::AddLabel(ui::Place(parent, name, x, y, width, height), "", size, color, alignment);
}

void Picture(GameObject& parent, const char* name, const std::string& sprite, float x, float y,
             float size) {
  // Taps pass through the picture to whatever lies beneath it.
  ui::AddImage(ui::Place(parent, name, x, y, size, size), sprite, Color::White()).raycastTarget =
      false;
}

// A button of the right-hand column: a caption over a price in souls.
GameObject& PriceButton(GameObject& row, const char* name, const char* caption,
                        const char* priceName, engine::Text*& price) {
  GameObject& button = ui::Place(row, name, kButtonX, kButtonY, kButtonWidth, kButtonHeight);
  ui::AddImage(button, shell::kButton, Color::White());
  Field(button, (std::string(name) + "Label").c_str(), 0, 6, kButtonWidth, 24, 16,
        palette::kParchment, TextAlignment::Center)
      .text = caption;
  Picture(button, (std::string(name) + "CostIcon").c_str(), shell::kSoulsIcon, 6, 38, 20);
  // `price` is a reference to the caller's pointer, so the display's field is set here directly.
  price = &Field(button, priceName, 28, 34, kButtonWidth - 36, 28, 17, palette::kGold);
  return button;
}

// The bar's track with its fill, the run timer on the bar's slider, and
// the time written over it.
RitualProgressBar& AddBar(GameObject& row, RitualDisplay& display) {
  GameObject& bar = ui::Place(row, "progressBar", 90, 62, 226, 26);
  ui::AddImage(bar, "", Faded(palette::kNight, 0.85f)).raycastTarget = false;
  auto& slider = bar.AddComponent<engine::Slider>();
  // The slider is the timer's model, drawn by the fill below.
  slider.SetEnabled(false);
  slider.SetValue(slider.maxValue);
  GameObject& fill = ui::Fill(bar, "barFill");
  ui::AddImage(fill, "", Faded(palette::kSoul, 0.8f)).raycastTarget = false;
  auto& view = bar.AddComponent<RitualBarFill>();
  view.slider = &slider;
  view.fill = fill.GetComponent<engine::RectTransform>();
  // Run once by hand, after the slider's value and both pointers are set, so the bar starts empty
  // instead of showing the fill stretched over the whole track.
  view.Update();
  display.ritualTime =
      &Field(bar, "ritualTime", 0, 0, 226, 26, 17, palette::kParchment, TextAlignment::Center);
  display.ritualTime->bold = true;
  return bar.AddComponent<RitualProgressBar>();
}

void AddRow(GameObject& rows, int index, const RitualContent& content) {
  // Row 2, for example, starts at 200 and ends at 296 within the rows object.
  GameObject& row = ui::Place(rows, "ritualRow" + std::to_string(index), 6, kRowPitch * index,
                              kRowWidth, kRowHeight);
  ui::AddImage(row, "", Faded(palette::kMoss, 0.55f)).raycastTarget = false;
  auto& display = row.AddComponent<RitualDisplay>();
  // Points into `content`, so the content must outlive the rows and its rituals vector must not be
  // resized meanwhile.
  display.ritual = &content.rituals[static_cast<std::size_t>(index)];
  auto& upgradeSound = row.AddComponent<engine::AudioSource>();
  upgradeSound.clip = content.upgradeSound;
  display.upgradeSound = &upgradeSound;
  auto& unlockSound = row.AddComponent<engine::AudioSource>();
  unlockSound.clip = content.unlockSound;
  display.unlockSound = &unlockSound;

  GameObject& picture = ui::Place(row, "image", 8, 12, 72, 72);
  display.image = &ui::AddImage(picture, "", Color::White());
  display.image->raycastTarget = false;
  display.ritualName = &Field(row, "ritualName", 90, 4, 226, 26, 20, palette::kParchment);
  display.ritualName->bold = true;
  display.ritualLevel =
      &Field(row, "ritualLevel", 318, 4, 88, 26, 17, palette::kGold, TextAlignment::Right);
  Picture(row, "incomeIcon", shell::kSoulsIcon, 90, 35, 18);
  display.incomeAmount = &Field(row, "incomeAmount", 112, 32, 86, 24, 17, palette::kParchment);
  display.incomeIncrease = &Field(row, "incomeIncrease", 198, 32, 66, 24, 16, palette::kEmber);
  // Wide enough for "for 100 levels"; the buttons start further right.
  display.incomeIncreaseLabel =
      &Field(row, "incomeIncreaseLabel", 264, 34, 140, 22, 13, Faded(palette::kSoul, 0.85f));
  // The wording for a purchase amount of one, the same that RitualManager::UpdateRitualUI writes.
  display.incomeIncreaseLabel->text = "per level";

  RitualProgressBar& bar = AddBar(row, display);
  GameObject& begin = ui::Place(row, "beginButton", 322, 56, 86, 36);
  ui::AddImage(begin, shell::kButton, Color::White());
  Field(begin, "beginLabel", 0, 0, 86, 36, 17, palette::kParchment, TextAlignment::Center).text =
      "Begin";
  // The starter needs both links: the bar that times the run and the display that says whether the
  // ritual is unlocked.
  auto& starter = begin.AddComponent<BeginRitualButtonHandler>();
  starter.progressBar = &bar;
  starter.ritual = &display;
  begin.AddComponent<engine::Button>().AddListener(
      [&starter] { starter.AttemptUpgradeProgress(); });

  GameObject& upgrade =
      PriceButton(row, "upgradeButton", "Level", "ritualCost", display.ritualCost);
  auto& buyer = upgrade.AddComponent<RitualUpgradeButtonHandler>();
  buyer.ritualDisplay = &display;
  buyer.achievementID = content.achievementID;
  upgrade.AddComponent<engine::Button>().AddListener([&buyer] { buyer.AttemptUpgrade(); });

  // Over everything left of the buttons, taking the taps meant for what it hides.
  GameObject& lock = ui::Place(row, "lockedRitualPanel", 0, 0, kButtonX - 4, kRowHeight);
  // 410 wide, this covers the start button at 322 to 408 but leaves the button column at 414 free
  // for the unlock button.
  ui::AddImage(lock, "", Color::Black(0.6f));
  Picture(lock, "lockedIcon", kLockedIcon, 22, 22, 48);
  // In the start button's place, hiding it.
  GameObject& sign = ui::Place(lock, "lockedSign", 322, 56, 86, 36);
  ui::AddImage(sign, "", palette::kNight).raycastTarget = false;
  Field(sign, "lockedLabel", 0, 0, 86, 36, 16, palette::kParchment, TextAlignment::Center).text =
      "Locked";
  display.lockedRitualPanel = &lock;

  // Shares the upgrade button's rectangle and is created after it to lie on top;
  // RitualDisplay::Start hides it when the ritual is already unlocked.
  GameObject& unlock = PriceButton(row, "unlockButton", "Unlock", "unlockCost", display.unlockCost);
  auto& unlocker = unlock.AddComponent<RitualUpgradeButtonHandler>();
  unlocker.ritualDisplay = &display;
  unlocker.achievementID = content.achievementID;
  unlock.AddComponent<engine::Button>().AddListener([&unlocker] { unlocker.UnlockRitual(); });
  display.unlockButton = &unlock;

  // Dims whichever of the two buttons shows while its price is out of reach.
  GameObject& overlay =
      ui::Place(row, "costCheckPanel", kButtonX, kButtonY, kButtonWidth, kButtonHeight);
  // Dimming does not block the tap, so the refusal comes from the purchase itself:
  // RitualManager::BuyUpgrade returns when the souls fall short.
  ui::AddImage(overlay, "", Color::Black(0.55f)).raycastTarget = false;
  display.costCheckPanel = &overlay;
}

}  // namespace

GameObject& BuildRitualRows(GameObject& panel, const RitualContent& content) {
  // Three rituals give 300, the last gap included, and none gives 0.
  const float rowsHeight = kRowPitch * static_cast<float>(content.rituals.size());
  // Anchored to the top of the view at the height of the rows, so that the
  // content area can scroll through them.
  if (auto* rect = panel.GetComponent<engine::RectTransform>()) {
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 0};
    rect->pivot = {0.5f, 0};
    rect->anchoredPosition = {0, 0};
    // With the anchors spanning the full width, a width delta of 0 keeps the view's width, while
    // the height is absolute: 78 + 300 = 378 for three rituals.
    rect->sizeDelta = {0, kRowsTop + rowsHeight};
  }

  Field(panel, "ritualsHint", 0, 44, kPanelWidth, 26, 15, Faded(palette::kSoul, 0.85f),
        TextAlignment::Center)
      .text = "Each run pays its souls; from level 10 a ritual runs by itself.";
  GameObject& rows = ui::Place(panel, "ritualRows", 0, kRowsTop, kPanelWidth, rowsHeight);
  // Creation order is row order, which RitualManager::Awake keeps when it gathers rows from a
  // parent's children.
  for (std::size_t i = 0; i < content.rituals.size(); ++i)
    AddRow(rows, static_cast<int>(i), content);
  return rows;
}

// The member pointer names the field through which a button finds its strip when
// RitualMultiUpgradeHandler moves the chosen mark.
void BuildRitualAmountButtons(GameObject& strip, const std::vector<int>& amounts) {
  AmountChoice::BuildStrip(strip, amounts, "ritualAmount",
                           &RitualMultiUpgradeHandler::ritualsButtonPanel);
}

}  // namespace game
