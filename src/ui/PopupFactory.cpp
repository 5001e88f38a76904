/*
 * Builds the common pieces of a feature's pop-up: a dimmed full-screen window with its own audio
 * source, a titled frame, tappable buttons and text lines. A caller starts with AddPopup, fills
 * the returned frame through the other two functions and hands the returned effects source to its
 * buttons.
 */
#include "ui/PopupFactory.h"

#include "platform/Button.h"
#include "ui/InterfaceShell.h"
#include "ui/Palette.h"
#include "ui/Settings.h"
#include "ui/UiFactory.h"

namespace game::ui {

PopupParts AddPopup(engine::GameObject& canvas, std::string name, float x, float y, float width,
                    float height, const std::string& title) {
  engine::GameObject& window = Fill(canvas, name);
  AddImage(window, "", engine::Color::Black(0.6f));
  auto& popup = window.AddComponent<PopupWindow>();
  auto& effects = window.AddComponent<engine::AudioSource>();
  engine::GameObject& frame = Place(window, name + "Frame", x, y, width, height);
  AddImage(frame, shell::kWindowFrame, engine::Color::White());
  AddLine(frame, name + "Title", 0, 22, width, 46, title, 32, palette::kParchment).bold = true;
  // The caller fills the window while it is hidden; DisplayPopupWindow shows it by making this
  // object active again.
  window.SetActive(false);
  return {window, frame, effects, popup};
}

engine::GameObject& AddLabelledButton(engine::GameObject& parent, std::string name, float x,
                                      float y, float width, float height, const std::string& label,
                                      engine::AudioSource& effects, std::function<void()> onTap) {
  engine::GameObject& button = Place(parent, name, x, y, width, height);
  AddImage(button, shell::kButton, engine::Color::White());
  AddLabel(LabelArea(button, name + "Label"), label, 24, palette::kParchment);
  // The listener holds effects by reference, so the source must live as long as the button can be
  // tapped. It owns onTap, which must hold a callable, since calling an empty std::function
  // throws. The click is asked for before onTap can close the window.
  button.AddComponent<engine::Button>().AddListener([&effects, onTap = std::move(onTap)] {
    Settings::PlayEffect(effects, shell::kClickClip);
    onTap();
  });
  return button;
}

engine::Text& AddLine(engine::GameObject& parent, std::string name, float x, float y, float width,
                      float height, const std::string& text, float size, engine::Color color,
                      engine::TextAlignment alignment, bool wrap) {
  engine::Text& field =
      AddText(Place(parent, std::move(name), x, y, width, height), text, size, color, alignment);
  field.wrap = wrap;
  return field;
}

}  // namespace game::ui
