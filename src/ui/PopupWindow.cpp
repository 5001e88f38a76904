#include "ui/PopupWindow.h"

#include <vector>

#include "platform/Engine.h"

namespace game {

void PopupWindow::DisplayPopupWindow() {
  gameObject().SetActive(true);
}

void PopupWindow::ClosePopupWindow() {
  gameObject().SetActive(false);
}

bool PopupWindow::CloseTopmost(engine::Engine& engine) {
  // The last open one in scene order is drawn over the others.
  const std::vector<PopupWindow*> open = engine.FindObjectsOfType<PopupWindow>();
  if (open.empty()) return false;
  open.back()->ClosePopupWindow();
  return true;
}

}  // namespace game
