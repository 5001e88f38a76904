/*
 * Puts a message in a box and counts its time down frame by frame, hiding the box at the end.
 */
#include "shop/ShopNotice.h"

#include <utility>

#include "platform/Engine.h"

namespace game {

void ShopNotice::Show(std::string message) {
  if (text != nullptr) text->text = std::move(message);
  if (box != nullptr) box->SetActive(true);
  // Set anew rather than added to: a message shown 2 seconds into another still gets its full 2.5.
  remaining_ = kSeconds;
}

std::optional<std::string> ShopNotice::shown() const {
  if (box == nullptr || !box->activeSelf() || text == nullptr) return std::nullopt;
  return text->text;
}

void ShopNotice::Update() {
  if (remaining_ <= 0) return;
  // Real time: a speed boost does not cut the reading short.
  remaining_ -= engine().time().unscaledDeltaTime();
  if (remaining_ <= 0 && box != nullptr) box->SetActive(false);
}

void ShopNotice::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(box);
  map.Remap(text);
}

}  // namespace game
