/*
 * Adds a skip control to the settings window, with a question to confirm before the tutorial is
 * ended. Pressing the control only opens the question; confirming finishes the tutorial and closes
 * both windows, while cancelling closes the question and leaves the settings open. All of it is
 * parented to the settings window, and the listeners are attached once every object they refer to
 * exists.
 */
#include "tutorial/SkipTutorial.h"

#include <string>

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/RectTransform.h"
#include "ui/Palette.h"
#include "ui/PopupWindow.h"
#include "ui/Settings.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

// Makes the picture, a label kept to one line and an engine Button without a listener. Callers
// fetch that Button without a null check, so it has to be added here.
engine::GameObject& Button(engine::GameObject& parent, const std::string& name, float x, float y,
                           float width, float height, const std::string& label) {
  engine::GameObject& button = ui::Place(parent, name, x, y, width, height);
  ui::AddImage(button, shell::kButton, engine::Color::White());
  ui::AddText(ui::Fill(button, name + "Label"), label, 24, palette::kParchment).wrap = false;
  button.AddComponent<engine::Button>();
  return button;
}

// Where the settings window's frame lies; the control goes under it.
engine::Rect FrameOf(engine::GameObject& settings) {
  engine::GameObject* frame = settings.FindChild("settingsFrame");
  const auto* rect = frame != nullptr ? frame->GetComponent<engine::RectTransform>() : nullptr;
  // Used when the frame or its rectangle is missing, so the control still gets a place: x 130, y
  // 300 + 360 + 16 = 676, and 280 wide.
  if (rect == nullptr) return {70, 300, 400, 360};
  return {rect->anchoredPosition.x, rect->anchoredPosition.y, rect->sizeDelta.x, rect->sizeDelta.y};
}

}  // namespace

engine::GameObject* BuildSkipTutorial(const ScreenParts& screen, const TutorialContent::Skip& texts,
                                      TutorialManager2& manager) {
  engine::GameObject* settings = screen.settingsWindow;
  // Without a settings window nothing is built, and the caller receives null.
  if (settings == nullptr) return nullptr;

  const engine::Rect under = FrameOf(*settings);
  // Inset by 60 on both sides, hence the 120 off the width, which centres it under the frame.
  engine::GameObject& control =
      Button(*settings, "skipTutorial", under.x + 60, under.y + under.height + 16,
             under.width - 120, 56, texts.label);
  // Inside the settings window, over its frame and the control.
  engine::GameObject& window = ui::Fill(*settings, "skipTutorialWindow");
  ui::AddImage(window, "", engine::Color::Black(0.6f));
  auto& popup = window.AddComponent<PopupWindow>();
  auto& speaker = window.AddComponent<engine::AudioSource>();
  engine::GameObject& frame = ui::Place(window, "skipTutorialFrame", 60, 340, 420, 280);
  ui::AddImage(frame, shell::kWindowFrame, engine::Color::White());
  ui::AddText(ui::Place(frame, "skipTutorialQuestion", 30, 26, 360, 150), texts.question, 23,
              palette::kParchment, engine::TextAlignment::TopLeft);
  // The two buttons fill the 420 wide frame evenly: 30 to 200 and 220 to 390, with 30 left at each
  // side. They start 20 below the question's box, which ends at 176.
  engine::GameObject& confirm =
      Button(frame, "skipTutorialConfirm", 30, 196, 170, 56, texts.confirm);
  engine::GameObject& cancel = Button(frame, "skipTutorialCancel", 220, 196, 170, 56, texts.cancel);
  // Starts hidden; pressing the control brings it up.
  window.SetActive(false);

  // May be null, and is therefore captured as a pointer and tested when the confirm button is
  // pressed.
  auto* settingsPopup = settings->GetComponent<PopupWindow>();
  control.GetComponent<engine::Button>()->AddListener([&popup, &speaker] {
    Settings::PlayEffect(speaker, shell::kClickClip);
    popup.DisplayPopupWindow();
  });
  // Holds `manager` by reference, so the manager must outlive this button. The tutorial is
  // finished first, then the question closes, then the settings around it.
  confirm.GetComponent<engine::Button>()->AddListener([&popup, &speaker, &manager, settingsPopup] {
    Settings::PlayEffect(speaker, shell::kClickClip);
    manager.FinishTutorial();
    popup.ClosePopupWindow();
    if (settingsPopup != nullptr) settingsPopup->ClosePopupWindow();
  });
  cancel.GetComponent<engine::Button>()->AddListener([&popup, &speaker] {
    Settings::PlayEffect(speaker, shell::kClickClip);
    popup.ClosePopupWindow();
  });
  // Returns the control, not the question window.
  return &control;
}

}  // namespace game
