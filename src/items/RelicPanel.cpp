/*
 * Assembles the relic panel's widgets in code and connects them to the components that run them.
 * BuildRelicRows has to come before AddRelicCompareButtons, which recognises a row by its
 * ArtifactDisplay and so adds nothing to a panel without rows. Each display holds plain pointers
 * to the texts, image, sound and button of its own row, and taps travel through listeners to the
 * upgrade handler or the comparison window.
 */
#include "items/RelicPanel.h"

#include "items/ArtifactDisplay.h"
#include "items/ArtifactManager.h"
#include "items/ArtifactUpgradeButtonHandler.h"
#include "items/EquipmentItemPopupWindow.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PopupWindow.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

constexpr const char* kRelicUpgradeClip = "audio/relic_upgrade.wav";
constexpr const char* kEmptySlot = "sprites/ui/shell/empty_slot.png";

// One relic row under the relics panel; rows past the first three wait
// hidden until more relics may be worn.
void AddRow(engine::GameObject& panel, int index, const std::vector<Milestone>& milestones) {
  using engine::TextAlignment;
  // Tops step by 78 while a row is 74 high, which leaves a gap of 4: index 2 runs from 50 + 78 * 2
  // = 206 to 280, and index 3 starts at 284.
  constexpr float kTop = 50;
  constexpr float kHeight = 78;
  engine::GameObject& row =
      ui::Place(panel, "artifactRow" + std::to_string(index), 6, kTop + kHeight * index, 488, 74);
  ui::AddImage(row, "", engine::Color{palette::kMoss.r, palette::kMoss.g, palette::kMoss.b, 0.55f})
      .raycastTarget = false;
  auto& display = row.AddComponent<ArtifactDisplay>();
  auto& sound = row.AddComponent<engine::AudioSource>();
  sound.clip = kRelicUpgradeClip;
  display.sound = &sound;

  engine::GameObject& image = ui::Place(row, "image", 7, 7, 60, 60);
  display.image = &ui::AddImage(image, kEmptySlot, engine::Color::White());
  display.image->raycastTarget = false;
  // The same constant feeds the starting image and the display's empty sprite, so the two cannot
  // differ.
  display.emptySlotSprite = kEmptySlot;
  const auto text = [&row](const char* name, float x, float y, float w, float h, float size,
                           engine::Color color, TextAlignment alignment) -> engine::Text& {
    return ui::AddLabel(ui::Place(row, name, x, y, w, h), "", size, color, alignment);
  };
  display.artifactName =
      &text("artifactName", 76, 4, 240, 28, 22, palette::kParchment, TextAlignment::Left);
  display.artifactName->bold = true;
  display.artifactLevel =
      &text("artifactLevel", 318, 4, 74, 28, 20, palette::kGold, TextAlignment::Right);
  display.artifactDescription =
      &text("artifactDescription", 76, 34, 316, 36, 16, palette::kSoul, TextAlignment::Left);
  display.artifactDescription->wrap = true;

  engine::GameObject& button = ui::Place(row, "upgradeButton", 398, 10, 84, 54);
  ui::AddImage(button, shell::kButton, engine::Color::White());
  auto& handler = button.AddComponent<ArtifactUpgradeButtonHandler>();
  handler.milestones = milestones;
  ui::AddLabel(ui::Place(button, "upgradeLabel", 0, 3, 84, 22), "Level", 16, palette::kParchment);
  ui::AddImage(ui::Place(button, "costIcon", 8, 28, 20, 20), shell::kSeedsIcon,
               engine::Color::White())
      .raycastTarget = false;
  display.upgradeCost = &ui::AddLabel(ui::Place(button, "upgradeCost", 30, 25, 46, 26), "", 17,
                                      palette::kGold, TextAlignment::Left);
  display.upgradeButton = &button.AddComponent<engine::Button>();
  // Both captures are references: the display sits on the row and the handler on the button below
  // it, so they last as long as the row's object tree does.
  display.upgradeButton->AddListener(
      [&handler, &display] { handler.AttemptUpgradeProgress(display); });
  // Indices count from 0, so 0, 1 and 2 stay visible. A hidden row is still built in full,
  // listener included.
  if (index >= 3) row.SetActive(false);
}

}  // namespace

void BuildRelicRows(engine::GameObject& panel, const std::vector<Milestone>& milestones) {
  for (int i = 0; i < ArtifactManager::kRows; ++i) AddRow(panel, i, milestones);
}

void AddRelicCompareButtons(engine::GameObject& panel, EquipmentItemPopupWindow& comparison) {
  // Null when the comparison's object has no PopupWindow; the listener then skips the opening but
  // still fills in the comparison.
  auto* popup = comparison.gameObject().GetComponent<PopupWindow>();
  for (const auto& child : panel.children()) {
    auto* display = child->GetComponent<ArtifactDisplay>();
    // Children that are not relic rows are passed over. The new button goes under the row and not
    // under the panel, so the list being walked does not change.
    if (display == nullptr) continue;
    // Over the icon: an empty row is where a relic from the inventory goes.
    engine::GameObject& compare = ui::Place(*child, "compareButton", 7, 7, 60, 60);
    engine::GameObject& tag = ui::Place(compare, "compareTag", 0, 42, 60, 18);
    ui::AddImage(tag, "", engine::Color::Black(0.55f)).raycastTarget = false;
    engine::Text& label =
        ui::AddText(ui::Fill(tag, "compareLabel"), "Swap", 13, palette::kParchment);
    label.wrap = false;
    // Slots left from an earlier opening are destroyed before DisplayArtifactUI runs, or they
    // would stay among the new ones. The comparison is captured by reference and must outlive
    // these buttons.
    compare.AddComponent<engine::Button>().AddListener([&comparison, popup, display] {
      if (popup != nullptr) popup->DisplayPopupWindow();
      if (comparison.equipmentParent != nullptr)
        comparison.DestroyItemSlots(*comparison.equipmentParent);
      comparison.DisplayArtifactUI(*display);
    });
  }
}

void BuildRelicHint(engine::GameObject& strip) {
  ui::AddLabel(ui::Fill(strip, "relicHint"), kRelicHint, 17,
               engine::Color{palette::kSoul.r, palette::kSoul.g, palette::kSoul.b, 0.85f});
}

}  // namespace game
