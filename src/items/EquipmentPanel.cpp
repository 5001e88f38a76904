/*
 * Builds the equipment panel: a hint, one row per slot, two window buttons on each row and the
 * amount buttons. BuildEquipmentRows has to come before AddItemWindowButtons, which walks the
 * children it made. Each row's EquipmentDisplay receives pointers to the row's own texts and
 * pictures, through which the equipment manager later writes levels, stats and prices. The button
 * listeners hold the display, the purchase handler or the windows by reference or pointer, so
 * these have to outlive the buttons.
 */
#include "items/EquipmentPanel.h"

#include <string>

#include "items/EquipmentDisplay.h"
#include "items/EquipmentItemPopupWindow.h"
#include "items/EquipmentMultiUpgradeHandler.h"
#include "items/EquipmentSlot.h"
#include "items/EquipmentUpgradeButtonHandler.h"
#include "items/EquippedItemPopupWindow.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PopupWindow.h"
#include "ui/Settings.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

using shell::kButton;
using shell::kIngotsIcon;
using shell::kSoulsIcon;

constexpr float kPanelWidth = 520;
constexpr float kRowsTop = 78;
constexpr float kRowHeight = 100;
// The pitch leaves a gap of 4 below each row. Thirteen rows take 104 * 13 = 1352, which with the
// 78 above them makes a panel 1430 high.
constexpr float kRowPitch = 104;
constexpr float kRowsHeight = kRowPitch * kEquipmentSlotCount;

engine::Text& Field(GameObject& parent, const char* name, float x, float y, float width,
                    float height, float size, Color color,
                    TextAlignment alignment = TextAlignment::Left) {
  return ui::AddLabel(ui::Place(parent, name, x, y, width, height), "", size, color, alignment);
}

void Picture(GameObject& parent, const char* name, const std::string& sprite, float x, float y,
             float size) {
  // Decoration takes no part in hit tests, so that a tap on it reaches the button underneath.
  ui::AddImage(ui::Place(parent, name, x, y, size, size), sprite, Color::White()).raycastTarget =
      false;
}

// The icon with its new-item badge, the slot's name and both levels, the
// five contributions in two columns, and the purchase button with its price
// and the overlay that dims it while the souls fall short.
void AddRow(GameObject& rows, int slot) {
  // Positions count from the rows' parent, so slot 3 starts at 312. Rows must be added in slot
  // order, because the manager takes child i as slot i.
  GameObject& row = ui::Place(rows, "equipmentRow" + std::to_string(slot), 6, kRowPitch * slot,
                              kPanelWidth - 12, kRowHeight);
  ui::AddImage(row, "", Color{palette::kMoss.r, palette::kMoss.g, palette::kMoss.b, 0.55f});
  auto& display = row.AddComponent<EquipmentDisplay>();
  auto& sound = row.AddComponent<engine::AudioSource>();
  sound.clip = kEquipmentUpgradeClip;
  display.upgradeSound = &sound;

  GameObject& icon = ui::Place(row, "image", 8, 14, 72, 72);
  display.image = &ui::AddImage(icon, "", Color::White());
  display.image->raycastTarget = false;
  GameObject& badge = ui::Place(row, "newItemNotification", 2, 4, 44, 20);
  ui::AddImage(badge, "", palette::kEmber).raycastTarget = false;
  ui::AddText(badge, "NEW", 14, palette::kNight).bold = true;
  badge.SetActive(false);
  display.newItemNotification = &badge;

  display.equipmentName = &Field(row, "equipmentName", 90, 4, 150, 26, 20, palette::kParchment);
  display.equipmentName->bold = true;
  Picture(row, "levelIcon", kSoulsIcon, 244, 8, 18);
  display.equipmentLevel = &Field(row, "equipmentLevel", 264, 4, 62, 26, 17, palette::kGold);
  Picture(row, "permaLevelIcon", kIngotsIcon, 328, 8, 18);
  display.equipmentPermaLevel =
      &Field(row, "equipmentPermaLevel", 348, 4, 56, 26, 17, palette::kSoul);

  // The five contributions in two columns of three rows.
  for (std::size_t i = 0; i < kHeroStats.size(); ++i) {
    // Index 4, for example, lands at x 262 and y 52. Five entries leave the sixth cell, at x 262
    // and y 72, free for the swap button that AddItemWindowButtons places there. The widths end
    // the columns at 260 and 412, short of the purchase button at 414.
    const float x = i < 3 ? 90 : 262;
    const float y = 32 + 20 * static_cast<float>(i % 3);
    display.StatText(kHeroStats[i].stat) =
        &Field(row, kHeroStats[i].rowField, x, y, i < 3 ? 170 : 150, 20, 14, palette::kParchment);
  }

  GameObject& button = ui::Place(row, "upgradeButton", 414, 18, 84, 64);
  ui::AddImage(button, kButton, Color::White());
  ui::AddLabel(ui::Place(button, "upgradeLabel", 0, 4, 84, 24), "Level", 16, palette::kParchment);
  Picture(button, "costIcon", kSoulsIcon, 8, 34, 20);
  display.upgradeCost = &Field(button, "upgradeCost", 30, 30, 50, 28, 17, palette::kGold);
  // Added after the label, icon and price so that it covers them. It takes no taps, so the button
  // under it still answers while dimmed.
  GameObject& overlay = ui::Fill(button, "unlockPanel");
  ui::AddImage(overlay, "", Color::Black(0.55f)).raycastTarget = false;
  display.unlockPanel = &overlay;

  display.upgradeNote = &Field(row, "upgradeNote", 404, 82, 104, 18, 13,
                               Color{palette::kSoul.r, palette::kSoul.g, palette::kSoul.b, 0.85f},
                               TextAlignment::Center);

  auto& handler = button.AddComponent<EquipmentUpgradeButtonHandler>();
  display.upgradeButton = &button.AddComponent<engine::Button>();
  // The badge goes even when the purchase is then refused, since the tap alone counts as having
  // seen the item.
  display.upgradeButton->AddListener([&handler, &display] {
    display.DeactivateNotification();
    handler.AttemptUpgradeProgress(display);
  });
  // Looking at the row is enough to have seen the new item.
  row.AddComponent<engine::Button>().AddListener([&display] { display.DeactivateNotification(); });
}

}  // namespace

GameObject& BuildEquipmentRows(GameObject& panel) {
  // Anchored to the top of the view at the height of the rows, so that the
  // content area can scroll through them.
  auto* rect = panel.GetComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0};
  rect->pivot = {0.5f, 0};
  rect->anchoredPosition = {0, 0};
  // The anchors span the parent's full width, so a width delta of 0 keeps that width and only the
  // height is set.
  rect->sizeDelta = {0, kRowsTop + kRowsHeight};

  engine::Text& hint = Field(panel, "equipmentHint", 0, 44, kPanelWidth, 26, 15,
                             Color{palette::kSoul.r, palette::kSoul.g, palette::kSoul.b, 0.85f},
                             TextAlignment::Center);
  hint.text = "Starting gear cannot be levelled; gear from the shop can.";
  GameObject& rows = ui::Place(panel, "equipmentRows", 0, kRowsTop, kPanelWidth, kRowsHeight);
  for (int slot = 0; slot < kEquipmentSlotCount; ++slot) AddRow(rows, slot);
  return rows;
}

void AddItemWindowButtons(GameObject& rows, EquipmentItemPopupWindow& comparison,
                          EquippedItemPopupWindow& equipped) {
  // Either window may lack a popup component; its content is then still filled in, just without
  // opening anything.
  auto* comparisonPopup = comparison.gameObject().GetComponent<PopupWindow>();
  auto* equippedPopup = equipped.gameObject().GetComponent<PopupWindow>();
  for (const auto& child : rows.children()) {
    auto* display = child->GetComponent<EquipmentDisplay>();
    if (display == nullptr) continue;
    GameObject& row = *child;

    // The free line under the resistances.
    GameObject& compare = ui::Place(row, "compareButton", 262, 72, 148, 24);
    ui::AddImage(compare, kButton, Color::White());
    Field(compare, "compareLabel", 0, 0, 148, 24, 14, palette::kParchment, TextAlignment::Center)
        .text = "Swap gear";
    // Entries left from an earlier visit are cleared before this row's are listed, so that gear of
    // two slots does not mix.
    compare.AddComponent<engine::Button>().AddListener([&comparison, comparisonPopup, display] {
      display->DeactivateNotification();
      if (comparisonPopup != nullptr) comparisonPopup->DisplayPopupWindow();
      if (comparison.equipmentParent != nullptr)
        comparison.DestroyItemSlots(*comparison.equipmentParent);
      comparison.DisplayEquipmentUI(*display);
    });

    // Over the icon, which a player taps to look at the item.
    GameObject& details = ui::Place(row, "detailsButton", 8, 14, 72, 72);
    GameObject& tag = ui::Place(details, "detailsTag", 0, 56, 72, 16);
    ui::AddImage(tag, "", Color::Black(0.55f)).raycastTarget = false;
    Field(tag, "detailsLabel", 0, 0, 72, 16, 12, palette::kParchment, TextAlignment::Center).text =
        "Details";
    // The window is filled before it opens, so it does not show the previous item first. The
    // display is read at the tap, so the details follow whatever the row holds by then.
    details.AddComponent<engine::Button>().AddListener([&equipped, equippedPopup, display] {
      display->DeactivateNotification();
      equipped.DisplayEquipmentStats(*display);
      if (equippedPopup != nullptr) equippedPopup->DisplayPopupWindow();
    });
  }
}

void BuildAmountButtons(GameObject& strip) {
  constexpr int kAmounts[] = {1, 10, 50, 100};
  // The member pointer names the field in which a handler keeps the panel whose buttons
  // SelectNumberOfUpgrades marks. At a base price of 10, a factor of 1.5 and no relic discount,
  // the amount 1 is quoted at 10 and the amount 10 at 1133.
  AmountChoice::BuildStrip(strip, kAmounts, "amount",
                           &EquipmentMultiUpgradeHandler::equipmentButtonPanel);
}

}  // namespace game
