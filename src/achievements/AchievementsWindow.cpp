/*
 * Builds the achievements interface of a scene: the manager with its own list of goals, the button
 * that opens the window, and the window with its category tabs, scrolling list and one hidden row.
 * The builders only place objects and hand their pointers to the manager, which fills the list
 * later. A press on the opening button or a tab plays the click and calls the manager, which lists
 * a category by copying the hidden row into the scrolled content.
 */
#include "achievements/AchievementsWindow.h"

#include "achievements/AchievementCategoryTabs.h"
#include "achievements/AchievementDisplay.h"
#include "achievements/AchievementPanelDisplay.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PopupFactory.h"
#include "ui/Settings.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

constexpr const char* kButtonIcon = "sprites/rewards/achievements.png";
constexpr float kFrameWidth = 500;
// Inside the border drawn on the frame.
constexpr float kListLeft = 28;
constexpr float kListWidth = kFrameWidth - 2 * kListLeft;
constexpr float kFrameHeight = 790;
constexpr float kRowHeight = 96;
// Four units more than kRowHeight, which is the gap seen between two rows.
constexpr float kRowPitch = 100;

const Color kRowBackground = Color{palette::kMoss.r, palette::kMoss.g, palette::kMoss.b, 0.55f};

// The hidden row every listed goal is copied from.
GameObject& AddRowTemplate(GameObject& frame) {
  GameObject& row = ui::Place(frame, "achievementRowTemplate", 0, 0, kListWidth, kRowHeight);
  ui::AddImage(row, "", kRowBackground).raycastTarget = false;
  // These pointers name the template's own parts; a copied row gets its own through
  // RemapReferences, so a new pointer field must be handled there too.
  auto& display = row.AddComponent<AchievementDisplay>();
  display.collectSound = &row.AddComponent<engine::AudioSource>();

  GameObject& picture = ui::Place(row, "image", 10, 16, 64, 64);
  display.image = &ui::AddImage(picture, "", Color::White());
  display.image->raycastTarget = false;
  display.description = &ui::AddLine(row, "description", 84, 6, 226, 84, "", 18,
                                     palette::kParchment, TextAlignment::Left, true);
  ui::AddImage(ui::Place(row, "rewardIcon", 316, 12, 28, 28), shell::kSeedsIcon, Color::White())
      .raycastTarget = false;
  display.reward =
      &ui::AddLine(row, "reward", 348, 8, 86, 36, "", 24, palette::kGold, TextAlignment::Left);
  display.reward->bold = true;

  GameObject& collect = ui::Place(row, "collectButton", 316, 48, 118, 40);
  ui::AddImage(collect, shell::kButton, Color::White());
  ui::AddLabel(ui::LabelArea(collect, "collectLabel"), "Collect", 22, palette::kGold);
  // No listener is added here, since one capturing this display would act on the template; each
  // copy wires its own in Awake.
  collect.AddComponent<engine::Button>();
  collect.SetActive(false);
  display.collectButton = &collect;

  // Last, so that it covers the whole row of a goal still open.
  GameObject& cover = ui::Fill(row, "panel");
  ui::AddImage(cover, "", Color::Black(0.5f)).raycastTarget = false;
  display.panel = &cover;
  row.SetActive(false);
  return row;
}

// Builds one tab per category, in content order, and records each with its id so that the tabs
// component can mark the chosen one.
AchievementCategoryTabs& AddCategoryControls(GameObject& frame, const AchievementContent& content,
                                             AchievementManager& manager,
                                             engine::AudioSource& effects) {
  GameObject& strip = ui::Place(frame, "achievementCategories", kListLeft, 70, kListWidth, 48);
  auto& tabs = strip.AddComponent<AchievementCategoryTabs>();
  tabs.selected = shell::kTabSelected;
  tabs.notSelected = shell::kTabNormal;
  tabs.selectedText = palette::kEmber;
  const float count = static_cast<float>(content.categories.size());
  const float gap = 4;
  // The tabs and the gaps between them fill the strip exactly: three categories give (444 - 8) /
  // 3, about 145.3 each, and the last ends at 444.
  const float width = (kListWidth - gap * (count - 1)) / count;
  float x = 0;
  for (const AchievementCategory& category : content.categories) {
    GameObject& control =
        ui::Place(strip, "achievementCategory" + category.contentID, x, 0, width, 48);
    ui::AddImage(control, shell::kTabNormal, Color::White());
    // The label area has to stay the control's first child, because the tabs component looks for
    // the label there.
    ui::AddLabel(ui::LabelArea(control, "achievementCategoryLabel" + category.contentID),
                 category.label, 19, Color::White());
    // The id is copied into the handler, as `category` refers to content that may not live as long
    // as the button.
    control.AddComponent<engine::Button>().AddListener(
        [&manager, &effects, id = category.contentID] {
          Settings::PlayEffect(effects, shell::kClickClip);
          manager.DisplayAchievements(id);
        });
    tabs.controls.emplace_back(category.contentID, &control);
    x += width + gap;
  }
  return tabs;
}

// The scrolling list; its content holds the rows.
void AddList(GameObject& frame, AchievementManager& manager) {
  GameObject& view = ui::Place(frame, "achievementsView", kListLeft, 126, kListWidth, 546);
  manager.scrollView = &view.AddComponent<engine::ScrollView>();
  GameObject& rows = ui::Fill(view, "achievementRows");
  auto* rect = rows.GetComponent<engine::RectTransform>();
  // Pinned to the view's top edge at full width with no height yet; the pivot at the top lets the
  // content grow downwards without shifting its first row.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0};
  rect->pivot = {0.5f, 0};
  rect->anchoredPosition = {0, 0};
  rect->sizeDelta = {0, 0};
  manager.scrollView->content = &rows;
  manager.contentParent = &rows;
}

// Over the battlefield's sky, at the right under the boost indicator.
void AddOpenControl(GameObject& layer, AchievementManager& manager) {
  GameObject& button = ui::Place(layer, "achievementsButton", 472, 146, 56, 56);
  ui::AddImage(button, kButtonIcon, Color::White());
  auto& effects = button.AddComponent<engine::AudioSource>();
  button.AddComponent<engine::Button>().AddListener([&manager, &effects] {
    Settings::PlayEffect(effects, shell::kClickClip);
    manager.DisplayAchievementsWindow();
  });
  GameObject& marker = ui::Place(button, "achievementNotification", 38, -2, 20, 20);
  // Not a raycast target, so a tap on the marker's corner still reaches the button beneath.
  ui::AddImage(marker, "", palette::kEmber).raycastTarget = false;
  marker.SetActive(false);
  manager.notification = &marker;
}

}  // namespace

// With `controls` null the opening button gets a canvas of its own.
AchievementManager& BuildAchievements(engine::Scene& scene, const AchievementContent& content,
                                      GameObject* controls) {
  auto& manager = scene.CreateObject("AchievementManager").AddComponent<AchievementManager>();
  // A copy, because progress is written into the manager's goals while the authored content stays
  // as loaded.
  manager.achievementList = content.achievements;
  manager.rowPitch = kRowPitch;
  AddOpenControl(controls != nullptr ? *controls : ui::Canvas(scene, "achievementControls"),
                 manager);

  GameObject& canvas = ui::Canvas(scene, "achievements");
  const ui::PopupParts window = ui::AddPopup(canvas, "achievementsWindow", 20, 104, kFrameWidth,
                                             kFrameHeight, "Achievements");
  manager.achievementsWindow = &window.window;
  window.frame.AddComponent<AchievementPanelDisplay>();
  manager.categoryTabs = &AddCategoryControls(window.frame, content, manager, window.effects);
  AddList(window.frame, manager);
  // The template hangs on the frame, not among the rows, so replacing the listed rows leaves it
  // alone.
  manager.achievementDisplayTemplate = &AddRowTemplate(window.frame);
  // The close handler captures the popup itself; `window` is a local that is gone once this
  // function returns.
  PopupWindow& popup = window.popup;
  ui::AddLabelledButton(window.frame, "achievementsClose", 170, 680, 160, 56, "Close",
                        window.effects, [&popup] { popup.ClosePopupWindow(); });
  return manager;
}

}  // namespace game
