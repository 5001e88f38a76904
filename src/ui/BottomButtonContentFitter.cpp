/*
 * Gives each direct child a quarter of the bar less its margin: a 540-wide bar yields (540 - 6) /
 * 4 = 133.5.
 */
#include "ui/BottomButtonContentFitter.h"

#include "platform/GameObject.h"

namespace game {

void BottomButtonContentFitter::Start() {
  if (rectTransform == nullptr) return;
  width = rectTransform->size().x - kMargin;
  for (const auto& child : gameObject().children()) {
    if (auto* rect = child->GetComponent<engine::RectTransform>())
      rect->SetSize(width * 0.25f, kButtonHeight);
  }
}

}  // namespace game
