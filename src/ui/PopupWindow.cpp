#include "ui/PopupWindow.h"

#include <functional>

#include "platform/Engine.h"

namespace game {

void PopupWindow::DisplayPopupWindow() {
  gameObject().SetActive(true);
}

void PopupWindow::ClosePopupWindow() {
  gameObject().SetActive(false);
}

bool PopupWindow::CloseTopmost(engine::Engine& engine) {
  PopupWindow* topmost = nullptr;
  std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (auto* popup = object.GetComponent<PopupWindow>()) topmost = popup;
    for (const auto& child : object.children()) visit(*child);
  };
  for (engine::GameObject* root : engine.Roots()) visit(*root);
  if (topmost == nullptr) return false;
  topmost->ClosePopupWindow();
  return true;
}

}  // namespace game
