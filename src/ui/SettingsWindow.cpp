/*
 * Builds the settings pop-up and ties it to a Settings component in both directions. The component
 * receives pointers to the switches, sliders and notation controls so that it can show its values
 * on them, and the controls receive listeners that call its methods. A tap on a switch thus runs
 * its button's listener, which flips the setting, and Settings then moves the toggle. The controls
 * show the real values once Settings::StartSettings has run. The settings and the effects source
 * must outlive the window, because the listeners hold them by reference.
 */
#include "ui/SettingsWindow.h"

#include <string>

#include "core/Notations.h"
#include "platform/Button.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/PopupWindow.h"
#include "ui/SelectionHighlight.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAlignment;

constexpr const char* kSwitchTrack = "sprites/ui/shell/switch_track.png";
constexpr const char* kSwitchKnob = "sprites/ui/shell/switch_knob.png";

constexpr float kFrameWidth = 440;
constexpr float kFrameHeight = 736;
// The margin clears the frame's drawn border, which lies 440 * 10 / 200 = 22 in from the side. It
// leaves an inner width of 440 - 80 = 360.
constexpr float kLeft = 40;
constexpr float kInnerWidth = kFrameWidth - 2 * kLeft;

// Shared by a switch that is off and the unfilled part of a volume slider.
const Color kOffTrack = Color::FromBytes(70, 78, 74);
const Color kQuiet = Color{palette::kSoul.r, palette::kSoul.g, palette::kSoul.b, 0.85f};

// A switch with its name on the left and its word ("On", "Off") beside it.
engine::Toggle& SwitchRow(GameObject& frame, const char* label, const char* button,
                          const char* word, float y) {
  ui::AddLabel(ui::Place(frame, std::string(button) + "Label", kLeft, y, 200, 44), label, 26,
               palette::kParchment, TextAlignment::Left);
  engine::Text& text = ui::AddLabel(ui::Place(frame, word, 250, y, 60, 44), "", 22,
                                    palette::kParchment, TextAlignment::Right);
  // The box ends at 318 + 82 = 400, the frame's width less the margin, so the switches line up
  // with the right end of the sliders and notation buttons. Its offset of 2 centres a height of 40
  // in the row's 44.
  GameObject& box = ui::Place(frame, button, 318, y + 2, 82, 40);
  auto& toggle = box.AddComponent<engine::Toggle>();
  toggle.trackSprite = kSwitchTrack;
  toggle.knobSprite = kSwitchKnob;
  toggle.onColor = palette::kLeaf;
  toggle.offColor = kOffTrack;
  // The toggle is given the word's text field, which is why that field is created without text.
  toggle.label = &text;
  // Added without a listener; BuildSettingsWindow fetches this button from the toggle's object and
  // uses it unchecked, so it must be here.
  box.AddComponent<engine::Button>();
  return toggle;
}

// A volume slider under a switch, as wide as the row, with a speaker word before it.
engine::Slider& VolumeRow(GameObject& frame, const char* name, float y) {
  ui::AddLabel(ui::Place(frame, std::string(name) + "Label", kLeft, y, 90, 32), "Volume", 18,
               kQuiet, TextAlignment::Left);
  // Starts 96 past the margin to clear the 90-wide label, and gives up the same 96 in width so
  // that it still ends at 400.
  GameObject& object = ui::Place(frame, name, kLeft + 96, y, kInnerWidth - 96, 32);
  auto& slider = object.AddComponent<engine::Slider>();
  slider.interactable = true;
  slider.barHeight = 8;
  slider.background = kOffTrack;
  slider.fill = palette::kSoul;
  slider.knobSprite = kSwitchKnob;
  // Set before BuildSettingsWindow adds a listener, so this starting value cannot reach the
  // settings or their preferences.
  slider.SetValue(1);
  return slider;
}

// Adds one button per notation and registers each with the settings, which redraw the whole group
// whenever the choice changes. Entries are appended, so the row is meant to be built once for a
// given Settings.
void NotationRow(GameObject& frame, Settings& settings, engine::AudioSource& effects, float y) {
  ui::AddLabel(ui::Place(frame, "notationTitle", kLeft, y, kInnerWidth, 36), "Numbers", 26,
               palette::kParchment, TextAlignment::Left);
  struct Choice {
    const char* name;
    const char* label;
    NotationStyle style;
  };
  const Choice choices[] = {{"notationLetters", "Letters", NotationStyle::Letters},
                            {"notationScientific", "Scientific", NotationStyle::Scientific},
                            {"notationEngineering", "Engineering", NotationStyle::Engineering}};
  constexpr float kGap = 8;
  // Three buttons and two gaps fill the inner width: (360 - 16) / 3 is about 114.7, which puts
  // them at x 40, 162.7 and 285.3, the last ending at 400.
  constexpr float kWidth = (kInnerWidth - 2 * kGap) / 3;
  float x = kLeft;
  for (const Choice& choice : choices) {
    GameObject& button = ui::Place(frame, choice.name, x, y + 42, kWidth, 50);
    // All three start with the plain look; ShowNotation marks the chosen one.
    engine::Image& background = ui::AddImage(button, shell::kTabNormal, Color::White());
    engine::Text& label = ui::AddLabel(ui::LabelArea(button, std::string(choice.name) + "Label"),
                                       choice.label, 19, SelectionHighlight::kPlainText);
    settings.notationButtons.push_back({choice.style, &background, &label});
    // The style is captured by value because the choices array is gone once this function returns,
    // while settings and effects live on outside it.
    button.AddComponent<engine::Button>().AddListener([&settings, &effects, style = choice.style] {
      Settings::PlayEffect(effects, shell::kClickClip);
      settings.ChooseNotation(style);
    });
    x += kWidth + kGap;
  }
  // ShowNotation paints the buttons with these, so the chosen notation looks like the selected tab
  // of the tab bar.
  settings.selectedSprite = shell::kTabSelected;
  settings.normalSprite = shell::kTabNormal;
  settings.selectedTextColor = SelectionHighlight::kSelectedText;
  settings.normalTextColor = SelectionHighlight::kPlainText;
  // Two lines under the choice: what its suffixes mean, and an amount in it.
  settings.notationExample = &ui::AddLabel(
      ui::Place(frame, "notationExample", kLeft, y + 96, kInnerWidth, 46), "", 16, kQuiet);
  settings.notationExample->wrap = true;
}

}  // namespace

// Expects openButton to carry an engine::Button already, since a listener is added to it below.
// The caller also supplies the audio source the window's sounds play from.
SettingsWindowParts BuildSettingsWindow(GameObject& canvas, Settings& settings,
                                        GameObject& openButton, engine::AudioSource& effects) {
  GameObject& window = ui::Fill(canvas, "settingsWindow");
  // The dimmed screen behind the window takes the taps meant for what lies below.
  ui::AddImage(window, "", Color::Black(0.6f));
  auto& popup = window.AddComponent<PopupWindow>();

  // Half of the space left over on each axis goes before the frame, which centres it on the
  // screen.
  GameObject& frame = ui::Place(
      window, "settingsFrame", (engine::RectTransform::kScreenWidth - kFrameWidth) / 2,
      (engine::RectTransform::kScreenHeight - kFrameHeight) / 2, kFrameWidth, kFrameHeight);
  ui::AddImage(frame, shell::kWindowFrame, Color::White());
  ui::AddLabel(ui::Place(frame, "settingsTitle", 0, 22, kFrameWidth, 50), "Settings", 34,
               palette::kParchment)
      .bold = true;

  // The last argument is the row's top within the frame. Each slider sits 50 below its switch,
  // whose row is 44 high, leaving a gap of 6.
  settings.musicSwitch = &SwitchRow(frame, "Music", "musicButton", "musicText", 88);
  settings.musicVolumeSlider = &VolumeRow(frame, "musicVolume", 138);
  settings.sfxSwitch = &SwitchRow(frame, "Sound effects", "sfxButton", "sfxText", 196);
  settings.effectsVolumeSlider = &VolumeRow(frame, "effectsVolume", 246);
  NotationRow(frame, settings, effects, 304);
  settings.batterySaverSwitch =
      &SwitchRow(frame, "Battery saver", "batterySaverToggle", "batterySaverText", 446);

  // Room for the controls other subsystems add to the window.
  GameObject& extras = ui::Place(frame, "settingsExtras", kLeft, 502, kInnerWidth, 56);
  // Ends at 570 + 56 = 626, 10 above the close button, so a taller area here would run into it.
  GameObject& moreExtras = ui::Place(frame, "settingsMoreExtras", kLeft, 570, kInnerWidth, 56);

  // Ends at 636 + 56 = 692, just inside the frame's lower border, which lies at 736 - 736 * 10 /
  // 180, about 695.
  GameObject& close = ui::Place(frame, "closeButton", (kFrameWidth - 160) / 2, 636, 160, 56);
  ui::AddImage(close, shell::kButton, Color::White());
  ui::AddLabel(ui::LabelArea(close, "closeButtonLabel"), "Close", 26, palette::kParchment);

  // The toggle sound depends on the effects switch, so it is heard even when the tap turns the
  // music off.
  settings.musicSwitch->gameObject().GetComponent<engine::Button>()->AddListener(
      [&settings, &effects] {
        settings.MusicToggle();
        Settings::PlayEffect(effects, shell::kToggleClip);
      });
  // After the flip: switching effects on answers with a sound, switching them off is silent.
  settings.sfxSwitch->gameObject().GetComponent<engine::Button>()->AddListener(
      [&settings, &effects] {
        settings.SfxToggle();
        Settings::PlayEffect(effects, shell::kToggleClip);
      });
  settings.batterySaverSwitch->gameObject().GetComponent<engine::Button>()->AddListener(
      [&settings, &effects] {
        settings.BatterySaverToggle();
        Settings::PlayEffect(effects, shell::kToggleClip);
      });
  // During a drag each new value goes through SetMusicVolume, which applies it at once but writes
  // only when the whole percent changes.
  settings.musicVolumeSlider->AddListener(
      [&settings](float value) { settings.SetMusicVolume(value); });
  settings.effectsVolumeSlider->AddListener(
      [&settings](float value) { settings.SetEffectsVolume(value); });
  // popup names the component on the window, not a local object, so the captured reference stays
  // valid after this function returns.
  close.AddComponent<engine::Button>().AddListener([&popup, &effects] {
    Settings::PlayEffect(effects, shell::kClickClip);
    popup.ClosePopupWindow();
  });
  openButton.GetComponent<engine::Button>()->AddListener([&popup, &effects] {
    Settings::PlayEffect(effects, shell::kClickClip);
    popup.DisplayPopupWindow();
  });
  // Hiding keeps the controls alive, so the pointers given to settings stay usable while the
  // window is closed.
  window.SetActive(false);
  return {extras, moreExtras, effects};
}

}  // namespace game
