#pragma once

#include "platform/Component.h"

namespace engine {
class Engine;
}

namespace game {

// Sits on the root of a pop-up window, which is shown and hidden, never
// made or removed.
class PopupWindow : public engine::ComponentOf<PopupWindow> {
 public:
  static constexpr std::string_view kTypeName = "PopupWindow";

  void DisplayPopupWindow();
  void ClosePopupWindow();

  // Closes the open pop-up drawn on top of the others (the last in scene
  // order), as the back key does; false when none is open.
  static bool CloseTopmost(engine::Engine& engine);
};

}  // namespace game
