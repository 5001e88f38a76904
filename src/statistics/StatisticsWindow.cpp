#include "statistics/StatisticsWindow.h"

#include <string>
#include <utility>

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "statistics/StatisticsDisplay.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PopupWindow.h"
#include "ui/Settings.h"
#include "ui/SettingsWindow.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

constexpr float kFrameWidth = 500;
// Inside the frame picture's own border.
constexpr float kLeft = 38;
constexpr float kLabelWidth = 190;
constexpr float kFigureWidth = 111;
constexpr float kPadding = 8;  // between a band's edge and its texts
constexpr float kGap = 6;
constexpr float kFirstLine = 122;
constexpr float kLineHeight = 46;
constexpr float kFigureSize = 21;

constexpr float kRunX = kLeft + kLabelWidth + kGap;
constexpr float kAllTimeX = kRunX + kFigureWidth + kGap;
constexpr float kCloseY = kFirstLine + kStatisticsKeys.size() * kLineHeight + 20;
constexpr float kFrameHeight = kCloseY + 56 + 40;
constexpr float kCloseWidth = 130;

// The words of the lines, in the order of kStatisticsKeys.
constexpr std::array<const char*, kStatisticsKeys.size()> kLabels = {
    "Time played",  "Souls earned", "Kills",        "Highest wave", "Ingots earned",
    "Seeds earned", "Reseeds",      "Achievements", "Time away",    "Souls earned away"};

// Every other line lies on a faint band, so that a figure is read on the
// line of its label.
const Color kBand = Color::Black(0.22f);
const Color kQuiet = Color{palette::kSoul.r, palette::kSoul.g, palette::kSoul.b, 0.85f};

// Takes `x` in the frame's coordinates, as the column titles do, and subtracts kLeft because the
// line already starts there: 234 becomes 196 within the line. The width is cut by kPadding as the
// titles' is, so right-aligned figures end where their title ends.
engine::Text& Figure(GameObject& line, std::string name, float x) {
  return ui::AddLabel(
      ui::Place(line, std::move(name), x - kLeft, 0, kFigureWidth - kPadding, kLineHeight), "",
      kFigureSize, palette::kParchment, TextAlignment::Right);
}

}  // namespace

StatisticsDisplay& BuildStatisticsWindow(engine::Scene& scene, StatisticsManager& manager) {
  GameObject& canvas = ui::Canvas(scene, "statisticsWindows");
  auto& effects = canvas.AddComponent<engine::AudioSource>();
  GameObject& window = ui::Fill(canvas, "statisticsWindow");
  // The dimmed screen behind the window takes the taps meant for the
  // settings below it; lighter than theirs, which it lies over.
  ui::AddImage(window, "", Color::Black(0.35f));
  auto& popup = window.AddComponent<PopupWindow>();
  auto& display = window.AddComponent<StatisticsDisplay>();
  display.manager = &manager;

  GameObject& frame = ui::Place(
      window, "statisticsFrame", (engine::RectTransform::kScreenWidth - kFrameWidth) / 2,
      (engine::RectTransform::kScreenHeight - kFrameHeight) / 2, kFrameWidth, kFrameHeight);
  ui::AddImage(frame, shell::kWindowFrame, Color::White());
  ui::AddLabel(ui::Place(frame, "statisticsTitle", 0, 22, kFrameWidth, 50), "Statistics", 34,
               palette::kParchment)
      .bold = true;
  ui::AddLabel(ui::Place(frame, "statisticsRunTitle", kRunX, 80, kFigureWidth - kPadding, 36),
               "This run", 19, kQuiet, TextAlignment::Right);
  ui::AddLabel(
      ui::Place(frame, "statisticsAllTimeTitle", kAllTimeX, 80, kFigureWidth - kPadding, 36),
      "All time", 19, kQuiet, TextAlignment::Right);

  for (std::size_t i = 0; i < kStatisticsKeys.size(); ++i) {
    const std::string key = kStatisticsKeys[i];
    GameObject& line =
        ui::Place(frame, key + "Line", kLeft, kFirstLine + static_cast<float>(i) * kLineHeight,
                  kFrameWidth - 2 * kLeft, kLineHeight);
    if (i % 2 == 0) ui::AddImage(line, "", kBand);
    ui::AddLabel(ui::Place(line, key + "Label", kPadding, 0, kLabelWidth - kPadding, kLineHeight),
                 kLabels[i], kFigureSize, palette::kParchment, TextAlignment::Left);
    display.lines[i] = {&Figure(line, key + "Run", kRunX),
                        &Figure(line, key + "AllTime", kAllTimeX)};
  }

  // At the right, under the figures: the settings' Close lies below this
  // window at the middle of the screen, and two Close buttons in one place
  // would let a second tap close the settings too.
  GameObject& close = ui::Place(frame, "statisticsClose", kFrameWidth - kLeft - kCloseWidth,
                                kCloseY, kCloseWidth, 56);
  ui::AddImage(close, shell::kButton, Color::White());
  ui::AddLabel(ui::LabelArea(close, "statisticsCloseLabel"), "Close", 26, palette::kParchment);
  close.AddComponent<engine::Button>().AddListener([&popup, &effects] {
    Settings::PlayEffect(effects, shell::kClickClip);
    popup.ClosePopupWindow();
  });
  window.SetActive(false);
  return display;
}

void AddStatisticsButton(const SettingsWindowParts& settings, StatisticsDisplay& display) {
  engine::AudioSource& effects = settings.effects;
  constexpr float kWidth = 240;
  const auto* row = settings.moreExtras.GetComponent<engine::RectTransform>();
  const float rowWidth = row != nullptr ? row->sizeDelta.x : kWidth;
  GameObject& button =
      ui::Place(settings.moreExtras, "statisticsButton", (rowWidth - kWidth) / 2, 0, kWidth, 56);
  ui::AddImage(button, shell::kButton, Color::White());
  ui::AddLabel(ui::LabelArea(button, "statisticsButtonLabel"), "Statistics", 24,
               palette::kParchment);
  button.AddComponent<engine::Button>().AddListener([&display, &effects] {
    Settings::PlayEffect(effects, shell::kClickClip);
    // Written before it shows, so that the first frame it is seen in is right.
    display.Refresh();
    if (auto* popup = display.gameObject().GetComponent<PopupWindow>()) popup->DisplayPopupWindow();
  });
}

}  // namespace game
