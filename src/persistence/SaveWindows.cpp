/*
 * Builds the save's part of the interface: a hidden notice pop-up, and the export and import
 * buttons of the settings window. Both builders are made from the helpers Line and Button and
 * attach their click handlers as they go. The handlers hold references, so the manager, the pop-up
 * and the audio source must live as long as the buttons can be clicked.
 */
#include "persistence/SaveWindows.h"

#include <string>
#include <utility>

#include "persistence/SaveManager.h"
#include "platform/Button.h"
#include "ui/Palette.h"
#include "ui/PopupWindow.h"
#include "ui/Settings.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

// Makes a text that stays on one line; a caller that needs a paragraph turns wrap on again in the
// field returned, as the notice does.
engine::Text& Line(GameObject& parent, std::string name, float x, float y, float width,
                   float height, const std::string& text, float size) {
  engine::Text& field = ui::AddText(ui::Place(parent, std::move(name), x, y, width, height), text,
                                    size, palette::kParchment);
  field.wrap = false;
  return field;
}

engine::Button& Button(GameObject& parent, const std::string& name, float x, float y, float width,
                       float height, const std::string& label) {
  GameObject& button = ui::Place(parent, name, x, y, width, height);
  ui::AddImage(button, shell::kButton, Color::White());
  Line(button, name + "Label", 0, 0, width, height, label, 24);
  return button.AddComponent<engine::Button>();
}

}  // namespace

void BuildSaveNotice(engine::Scene& scene, SaveManager& manager) {
  GameObject& canvas = ui::Canvas(scene, "saveWindows");
  // The click sound plays from the canvas, not from the window that is switched off below.
  auto& effects = canvas.AddComponent<engine::AudioSource>();
  GameObject& window = ui::Fill(canvas, "saveNoticeWindow");
  ui::AddImage(window, "", Color::Black(0.6f));
  auto& popup = window.AddComponent<PopupWindow>();
  GameObject& frame = ui::Place(window, "saveNoticeFrame", 30, 250, 480, 460);
  ui::AddImage(frame, shell::kWindowFrame, Color::White());
  Line(frame, "saveNoticeTitle", 0, 22, 480, 44, "Your save", 30).bold = true;
  engine::Text& text = Line(frame, "saveNoticeText", 30, 80, 420, 270, "", 20);
  text.wrap = true;
  // Centred in the 480 wide frame: 150 + 180 + 150. The text above ends at 80 + 270 = 350, which
  // leaves 24 before the button.
  Button(frame, "saveNoticeClose", 150, 374, 180, 60, "OK").AddListener([&popup, &effects] {
    Settings::PlayEffect(effects, shell::kClickClip);
    popup.ClosePopupWindow();
  });
  window.SetActive(false);
  // The manager gets plain pointers to objects the scene holds.
  manager.noticeWindow = &window;
  manager.noticeText = &text;
}

void AddSaveButtons(const SettingsWindowParts& window, SaveManager& manager) {
  engine::AudioSource& effects = window.effects;
  Button(window.extras, "exportSaveButton", 0, 0, 170, 56, "Export save")
      .AddListener([&manager, &effects] {
        Settings::PlayEffect(effects, shell::kClickClip);
        manager.ExportSave();
      });
  // The export button ends at 170, so starting at 190 leaves a gap of 20.
  Button(window.extras, "importSaveButton", 190, 0, 170, 56, "Import save")
      .AddListener([&manager, &effects] {
        Settings::PlayEffect(effects, shell::kClickClip);
        manager.ImportSave();
      });
}

}  // namespace game
