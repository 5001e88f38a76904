/*
 * Builds the offline window and hands its widgets to the manager, which later fills in the texts
 * and opens it. The window object is the full-screen backdrop and the visible frame is its child,
 * so the code lays things out in the frame but gives the manager the frame's parent. Both button
 * listeners hold the manager and the audio source by reference, so these must live as long as the
 * buttons can be tapped.
 */
#include "offline/OfflineWindow.h"

#include <string>
#include <utility>

#include "offline/OfflineManager.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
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

engine::Text& Line(GameObject& parent, std::string name, float x, float y, float width,
                   float height, const std::string& text, float size, Color color,
                   TextAlignment alignment = TextAlignment::Center) {
  engine::Text& field = ui::AddText(ui::Place(parent, std::move(name), x, y, width, height), text,
                                    size, color, alignment);
  field.wrap = false;
  return field;
}

// Since this function takes the short name, the component type is spelled engine::Button
// throughout.
engine::Button& Button(GameObject& parent, std::string name, float x, float y, float width,
                       float height) {
  GameObject& button = ui::Place(parent, std::move(name), x, y, width, height);
  ui::AddImage(button, shell::kButton, Color::White());
  return button.AddComponent<engine::Button>();
}

// A hidden window over the whole screen, its dimmed backdrop taking the taps
// meant for what lies below; returns its frame.
GameObject& Window(GameObject& canvas, const char* name, float y, float height,
                   const std::string& title) {
  GameObject& window = ui::Fill(canvas, name);
  ui::AddImage(window, "", Color::Black(0.6f));
  // Belongs on the backdrop and not on the frame: the manager and the close button look for it on
  // the object that offlineWindow points to.
  window.AddComponent<PopupWindow>();
  GameObject& frame = ui::Place(window, std::string(name) + "Frame", 40, y, 460, height);
  ui::AddImage(frame, shell::kWindowFrame, Color::White());
  Line(frame, std::string(name) + "Title", 0, 22, 460, 44, title, 30, palette::kParchment).bold =
      true;
  window.SetActive(false);
  return frame;
}

// Relies on Window placing the frame directly under the window, so only a frame returned by Window
// may be passed.
GameObject& WindowOf(GameObject& frame) {
  return *frame.parent();
}

engine::Text& Figure(GameObject& frame, const char* name, const char* label, float y) {
  Line(frame, std::string(name) + "Label", 40, y, 220, 44, label, 24, palette::kSoul,
       TextAlignment::Left);
  engine::Text& figure =
      Line(frame, name, 240, y, 180, 44, "", 26, palette::kParchment, TextAlignment::Right);
  // A long absence or a large amount shrinks to the box rather than run
  // into its label.
  figure.wrap = false;
  // The size may go from 26 down to 12.
  figure.bestFit = true;
  figure.minFontSize = 12;
  return figure;
}

}  // namespace

void BuildOfflineWindow(engine::Scene& scene, OfflineManager& manager) {
  GameObject& canvas = ui::Canvas(scene, "offlineWindows");
  // One source serves both buttons. It sits on the canvas, outside the window, so closing the
  // window does not switch it off along with the click sound.
  auto& effects = canvas.AddComponent<engine::AudioSource>();

  GameObject& frame = Window(canvas, "offlineWindow", 250, 440, "While you were away");
  manager.offlineWindow = &WindowOf(frame);
  manager.offlineTimeText = &Figure(frame, "offlineTimeText", "Time away", 90);
  manager.offlineMarchText = &Figure(frame, "offlineMarchText", "Waves marched", 140);
  manager.soulsGainText = &Figure(frame, "soulsGainText", "Souls gained", 190);

  engine::Button& watch = Button(frame, "offlineWatch", 40, 262, 380, 64);
  Line(watch.gameObject(), "offlineWatchLabel", 16, 4, 348, 28, "Take a reward break for", 20,
       palette::kParchment);
  // DisplayWindow writes the extra souls here, not a doubled total, despite the field's name.
  manager.soulsGainDoubleText =
      &Line(watch.gameObject(), "soulsGainDoubleText", 16, 30, 348, 30, "", 24, palette::kGold);
  manager.watchAdButton = &watch.gameObject();
  watch.AddListener([&manager, &effects] {
    Settings::PlayEffect(effects, shell::kClickClip);
    manager.AdButtonClicked();
  });

  engine::Button& close = Button(frame, "offlineClose", 140, 350, 180, 60);
  Line(close.gameObject(), "offlineCloseLabel", 0, 0, 180, 60, "Collect", 26, palette::kParchment);
  // Closing is all this does: DisplayWindow has already paid the souls. The window is read through
  // the manager at the tap, so offlineWindow must still be set then.
  close.AddListener([&manager, &effects] {
    Settings::PlayEffect(effects, shell::kClickClip);
    if (auto* popup = manager.offlineWindow->GetComponent<PopupWindow>()) popup->ClosePopupWindow();
  });
}

}  // namespace game
