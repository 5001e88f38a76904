#pragma once

#include <functional>
#include <string>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "ui/PopupWindow.h"

namespace game::ui {

// A pop-up window as the features author theirs: `window` covers the
// screen with a dimmed backdrop that takes the taps meant for what lies
// below; `frame` is the framed panel in it; `effects` plays the window's
// sounds; `popup` opens and closes it. The window starts hidden.
struct PopupParts {
  engine::GameObject& window;
  engine::GameObject& frame;
  engine::AudioSource& effects;
  PopupWindow& popup;
};

// Authors a pop-up named `name` under `canvas` (a root that fills the
// screen), its frame at (x, y) of size (width, height), with `title` across
// the frame's top.
PopupParts AddPopup(engine::GameObject& canvas, std::string name, float x, float y, float width,
                    float height, const std::string& title);

// A button of the shell's look with a one-line label, at (x, y) of size
// (width, height) within `parent`. Its tap plays the interface click from
// `effects` and then runs `onTap`.
engine::GameObject& AddLabelledButton(engine::GameObject& parent, std::string name, float x,
                                      float y, float width, float height, const std::string& label,
                                      engine::AudioSource& effects, std::function<void()> onTap);

// A text field that keeps to one line unless `wrap` is set.
engine::Text& AddLine(engine::GameObject& parent, std::string name, float x, float y, float width,
                      float height, const std::string& text, float size, engine::Color color,
                      engine::TextAlignment alignment = engine::TextAlignment::Center,
                      bool wrap = false);

}  // namespace game::ui
