/*
 * Lays out the two item windows and the slot template from fixed coordinates, measured down from
 * the top of each frame, and stores the created widgets in the window components that fill them
 * later. Both windows go through the same helper for backdrop, frame and Close button, then add
 * their own labels and are switched off. Name and stat labels start empty, because the text comes
 * from the components. The comparison window keeps only the address of the slot template, so the
 * template has to outlive it.
 */
#include "items/ItemWindows.h"

#include <utility>

#include "items/EquipmentItemPopupWindow.h"
#include "items/EquippedItemPopupWindow.h"
#include "items/ItemSlot.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PopupWindow.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

// Side of a square slot. The list box is sized from it: five slots and four gaps of 12 make 408
// across, three slots and two gaps make 240 down.
constexpr float kSlotSize = 72;

engine::Text& Label(GameObject& parent, const char* name, float x, float y, float width,
                    float height, const std::string& text, float size, Color color,
                    TextAlignment alignment = TextAlignment::Center) {
  // Names and stats of any length shrink into their boxes.
  return ui::AddLabel(ui::Place(parent, name, x, y, width, height), text, size, color, alignment);
}

engine::Button& Button(GameObject& parent, const char* name, float x, float y, float width,
                       float height, const std::string& label) {
  // The caller gets the Button component back, so it can add a listener or keep the address; no
  // listener is attached here.
  GameObject& button = ui::Place(parent, name, x, y, width, height);
  ui::AddImage(button, shell::kButton, Color::White());
  // The label's box repeats the button's size, which centres the text on it. The joined name, such
  // as closeButtonLabel, is a temporary that lasts to the end of this statement.
  Label(button, (std::string(name) + "Label").c_str(), 0, 0, width, height, label, 24,
        palette::kParchment);
  return button.AddComponent<engine::Button>();
}

// Where a window's buttons stand along its foot, clear of the border drawn
// on the frame.
float ButtonRowY(float height) {
  // The buttons in this row are 60 high, so 64 leaves 4 between them and the border. The border is
  // a fraction of the height and grows with the frame.
  return height - 64 - height * shell::kWindowFrameBorderY;
}

// A hidden window over the whole screen whose dimmed backdrop takes the
// taps meant for what lies below, with its frame and close button.
GameObject& Window(GameObject& canvas, const char* name, float x, float y, float width,
                   float height, const std::string& title, GameObject*& frame) {
  GameObject& window = ui::Fill(canvas, name);
  ui::AddImage(window, "", Color::Black(0.6f));
  auto& popup = window.AddComponent<PopupWindow>();
  // Handed back through the reference parameter: callers place their content on the frame, but add
  // their component to the window itself, beside the PopupWindow.
  frame = &ui::Place(window, std::string(name) + "Frame", x, y, width, height);
  ui::AddImage(*frame, shell::kWindowFrame, Color::White());
  Label(*frame, "windowTitle", 0, 18, width, 40, title, 28, palette::kParchment).bold = true;
  // The listener keeps a reference to the popup on the window this button sits in, so the two must
  // stay in one object tree. At a width of 480 the button spans 260 to 440, clear of a left button
  // at 40 to 220.
  Button(*frame, "closeButton", width - 220, ButtonRowY(height), 180, 60, "Close")
      .AddListener([&popup] { popup.ClosePopupWindow(); });
  return window;
}

EquipmentItemPopupWindow& Comparison(GameObject& canvas, const GameObject& itemSlot) {
  constexpr float kWidth = 480;
  constexpr float kListWidth = kSlotSize * 5 + 12 * 4;
  GameObject* frame = nullptr;
  GameObject& window =
      Window(canvas, "equipmentItemPopupWindow", 30, 120, kWidth, 720, "From the inventory", frame);
  auto& compare = window.AddComponent<EquipmentItemPopupWindow>();
  compare.itemSlot = &itemSlot;

  // Centres the list: (480 - 408) / 2 = 36, the left edge that the labels below share.
  const float left = (kWidth - kListWidth) / 2;
  GameObject& view = ui::Place(*frame, "itemList", left, 72, kListWidth, kSlotSize * 3 + 24);
  auto& scroll = view.AddComponent<engine::ScrollView>();
  compare.equipmentParent = &ui::Place(view, "equipmentParent", 0, 0, kListWidth, 0);
  scroll.content = compare.equipmentParent;
  // A child of the view and not of the scrolled content, so it is not one of the objects in the
  // list.
  engine::Text& hint =
      Label(view, "emptyHint", 0, 70, kListWidth, 60,
            "Nothing in the inventory to put on here.\nThe shop sells more.", 18, palette::kSoul);
  hint.wrap = true;
  compare.emptyHint = &hint.gameObject();

  compare.equipmentName = &Label(*frame, "equipmentName", left, 330, kListWidth, 32, "", 24,
                                 palette::kParchment, TextAlignment::Left);
  compare.equipmentName->bold = true;
  compare.equipmentSlot = &Label(*frame, "equipmentSlot", left, 362, kListWidth, 24, "", 17,
                                 palette::kSoul, TextAlignment::Left);
  const Color stat = palette::kParchment;
  // The stats stand in two columns with rows 32 apart: the second column starts at 36 + 216 = 252,
  // 16 past the end of the first, and ends at 452 inside the frame.
  compare.hpText = &Label(*frame, "hpText", left, 400, 200, 28, "", 20, stat, TextAlignment::Left);
  compare.phyDmgText =
      &Label(*frame, "phyDmgText", left, 432, 200, 28, "", 20, stat, TextAlignment::Left);
  compare.magDmgText =
      &Label(*frame, "magDmgText", left, 464, 200, 28, "", 20, stat, TextAlignment::Left);
  compare.phyResText =
      &Label(*frame, "phyResText", left + 216, 400, 200, 28, "", 20, stat, TextAlignment::Left);
  compare.magResText =
      &Label(*frame, "magResText", left + 216, 432, 200, 28, "", 20, stat, TextAlignment::Left);
  // Shares the area of the stat lines, 400 to 490 against their 400 to 492. Text in both at once
  // would overlap.
  compare.description = &Label(*frame, "description", left, 400, kListWidth, 90, "", 20, stat,
                               TextAlignment::TopLeft);
  compare.description->wrap = true;
  // The 720 repeats the frame height passed to Window; change both together or Equip leaves the
  // row of Close.
  compare.equipButton = &Button(*frame, "equipButton", 40, ButtonRowY(720), 180, 60, "Equip");
  compare.equipButton->gameObject().SetActive(false);
  window.SetActive(false);
  return compare;
}

EquippedItemPopupWindow& Equipped(GameObject& canvas, std::vector<Milestone> milestones) {
  constexpr float kWidth = 440;
  GameObject* frame = nullptr;
  GameObject& window =
      Window(canvas, "equippedItemPopupWindow", 50, 180, kWidth, 600, "Worn gear", frame);
  auto& equipped = window.AddComponent<EquippedItemPopupWindow>();
  // The parameter is already this function's own copy, so moving it leaves the caller's list
  // intact.
  equipped.milestones = std::move(milestones);

  equipped.weaponName = &Label(*frame, "weaponName", 0, 66, kWidth, 34, "", 24, palette::kGold);
  equipped.weaponName->bold = true;
  GameObject& image = ui::Place(*frame, "equipmentImage", (kWidth - 96) / 2, 106, 96, 96);
  equipped.equipmentImage = &ui::AddImage(image, "", Color::White());
  equipped.equipmentImage->raycastTarget = false;
  // Addresses of the pointer fields, so the loop can fill them in. Entries pair with `names` by
  // index, so both arrays need the same order. The tops run from 212 to 332, and the last line
  // ends at 360, above the upgrade button at 376.
  engine::Text** lines[] = {&equipped.hpText, &equipped.phyDmgText, &equipped.phyResText,
                            &equipped.magDmgText, &equipped.magResText};
  const char* names[] = {"hpText", "phyDmgText", "phyResText", "magDmgText", "magResText"};
  for (int i = 0; i < 5; ++i)
    *lines[i] = &Label(*frame, names[i], 80, 212 + 30.0f * static_cast<float>(i), 280, 28, "", 20,
                       palette::kParchment, TextAlignment::Left);

  GameObject& upgrade = ui::Place(*frame, "permaUpgradeButton", 40, 376, kWidth - 80, 100);
  ui::AddImage(upgrade, shell::kButton, Color::White());
  Label(upgrade, "permaUpgradeLabel", 0, 8, kWidth - 80, 28, "Permanent level", 20,
        palette::kParchment);
  // Not a raycast target, so that a tap on the icon counts as a tap on the button beneath it.
  ui::AddImage(ui::Place(upgrade, "costIcon", 70, 50, 32, 32), shell::kIngotsIcon, Color::White())
      .raycastTarget = false;
  equipped.upgradeCost =
      &Label(upgrade, "upgradeCost", 110, 36, 200, 60, "", 19, palette::kGold, TextAlignment::Left);
  equipped.upgradeCost->wrap = true;
  upgrade.AddComponent<engine::Button>().AddListener(
      [&equipped] { equipped.AttemptPermanentUpgradeProgress(); });
  window.SetActive(false);
  return equipped;
}

}  // namespace

std::unique_ptr<GameObject> BuildItemSlotTemplate() {
  auto slot = engine::Engine::CreateTemplate("itemSlot");
  // With both anchors on one point the slot does not stretch with its parent, and sizeDelta is its
  // actual size.
  auto& rect = slot->AddComponent<engine::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.sizeDelta = {kSlotSize, kSlotSize};
  ui::AddImage(*slot, "", Color{palette::kNight.r, palette::kNight.g, palette::kNight.b, 0.8f});
  auto& cell = slot->AddComponent<ItemSlot>();
  GameObject& highlight = ui::Fill(*slot, "selected");
  cell.selected = &ui::AddImage(
      highlight, "", Color{palette::kEmber.r, palette::kEmber.g, palette::kEmber.b, 0.45f});
  cell.selected->raycastTarget = false;
  cell.selected->SetEnabled(false);
  // A margin of 6 on each side leaves 60 of the 72 for the icon.
  GameObject& icon = ui::Place(*slot, "image", 6, 6, kSlotSize - 12, kSlotSize - 12);
  cell.image = &ui::AddImage(icon, "", Color::White());
  cell.image->raycastTarget = false;
  // Off until there is an item to show, as the template holds none.
  cell.image->SetEnabled(false);
  slot->AddComponent<engine::Button>();
  return slot;
}

ItemWindows BuildItemWindows(engine::Scene& scene, const GameObject& itemSlot,
                             const std::vector<Milestone>& permanentMilestones) {
  GameObject& canvas = ui::Canvas(scene, "itemWindows");
  EquipmentItemPopupWindow& comparison = Comparison(canvas, itemSlot);
  EquippedItemPopupWindow& equipped = Equipped(canvas, permanentMilestones);
  // The references lead to components in `scene` and are good only as long as those windows exist.
  return {comparison, equipped};
}

}  // namespace game
