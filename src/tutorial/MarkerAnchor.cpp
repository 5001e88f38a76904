/*
 * Places a marker by its target's screen rectangle and hides it while the target can't be seen.
 * Follow does the work on enabling and on each Update: it asks for the target, tests it with
 * Visible, switches the images and then converts the screen position to the parent's coordinates.
 */
#include "tutorial/MarkerAnchor.h"

#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"

namespace game {
namespace {

// Strict comparisons: rectangles that merely share an edge do not overlap, so a control scrolled
// exactly out of view counts as hidden.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

bool MarkerAnchor::Visible(const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  const auto* rect = object.GetComponent<engine::RectTransform>();
  const engine::Rect shown = rect != nullptr ? rect->ScreenRect() : engine::Rect{};
  // Starts at the object itself and climbs to the root, since one transparent panel or one scroll
  // view it lies outside of is enough to hide it.
  for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* group = o->GetComponent<engine::PanelGroup>();
        group != nullptr && group->alpha <= 0)
      return false;
    const auto* view = o->GetComponent<engine::ScrollView>();
    const auto* viewRect = o->GetComponent<engine::RectTransform>();
    if (rect != nullptr && view != nullptr && viewRect != nullptr &&
        !Overlaps(shown, viewRect->ScreenRect()))
      return false;
  }
  return true;
}

void MarkerAnchor::OnEnable() {
  Follow();
}

void MarkerAnchor::Update() {
  Follow();
}

void MarkerAnchor::Follow() {
  // Calling an empty std::function throws, so an unset target is treated like a missing control.
  engine::GameObject* aim = target ? target() : nullptr;
  const auto* aimRect = aim != nullptr ? aim->GetComponent<engine::RectTransform>() : nullptr;
  const bool shows = aimRect != nullptr && Visible(*aim);
  // Switches the images rather than the object, so that Update keeps running and notices when the
  // target returns.
  for (engine::Image* image : gameObject().GetComponentsInChildren<engine::Image>(true))
    image->SetEnabled(shows);
  auto* own = gameObject().GetComponent<engine::RectTransform>();
  if (!shows || own == nullptr) return;
  const engine::Rect to = aimRect->ScreenRect();
  // The whole screen stands in when the parent has no rectangle, which makes the subtraction below
  // take away 0.
  engine::Rect parent{0, 0, engine::RectTransform::kScreenWidth,
                      engine::RectTransform::kScreenHeight};
  if (const engine::GameObject* up = gameObject().parent())
    if (const auto* upRect = up->GetComponent<engine::RectTransform>())
      parent = upRect->ScreenRect();
  // Anchored at the parent's top-left corner, centred on its own rectangle.
  own->anchorMin = own->anchorMax = {0, 0};
  own->pivot = {0.5f, 0.5f};
  // For example, a target at x 100 and 80 wide, with anchor 0.5, offset 10 and a parent at 30,
  // gives 100 + 40 + 10 - 30 = 120.
  own->anchoredPosition = {to.x + to.width * anchor.x + offset.x - parent.x,
                           to.y + to.height * anchor.y + offset.y - parent.y};
}

}  // namespace game
