/*
 * Lists the active objects that have a RectTransform by walking depth first from the engine's
 * roots, a parent before its children. Rectangle, alpha, touch and clip state travel down in a
 * struct passed by value, so changes made in one subtree do not reach its siblings.
 */
#include "platform/sdl/UiElements.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/ScrollView.h"

namespace engine::sdl {
namespace {

struct Inherited {
  Rect parentRect{0, 0, RectTransform::kScreenWidth, RectTransform::kScreenHeight};
  float alpha = 1;
  bool passesTouches = false;
  bool clipped = false;
  Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet give a zero size instead of a negative one.
  return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

// A disabled button does not settle the matter: the object's image may still take taps.
bool TakesTaps(const GameObject& object) {
  if (const Button* button = object.GetComponent<Button>(); button && button->enabled())
    return true;
  const Image* image = object.GetComponent<Image>();
  return image != nullptr && image->enabled() && image->raycastTarget;
}

// Rectangles are computed top-down from the parent's, which gives what
// RectTransform::ScreenRect gives without walking up for every element.
void Walk(GameObject& object, Inherited inherited, std::vector<UiElement>& out) {
  if (!object.activeInHierarchy()) return;
  // Panel groups count whether enabled or not, as the engine's touch rule does.
  if (const PanelGroup* group = object.GetComponent<PanelGroup>()) {
    inherited.alpha *= group->alpha;
    // Once a group above lets touches through, no group further down can turn that off.
    inherited.passesTouches = inherited.passesTouches || !group->blocksTouches;
  }
  if (const RectTransform* transform = object.GetComponent<RectTransform>()) {
    const Rect rect = transform->ComputeRect(inherited.parentRect);
    // Listed before the clip is updated, so a scroll view clips its descendants but not itself.
    out.push_back({&object, rect, inherited.alpha, inherited.passesTouches, TakesTaps(object),
                   inherited.clipped, inherited.clip});
    // An object without a RectTransform skips this, and its children are placed in the nearest
    // rectangle above.
    inherited.parentRect = rect;
    if (const ScrollView* scroll = object.GetComponent<ScrollView>(); scroll && scroll->enabled()) {
      inherited.clip = inherited.clipped ? Intersect(inherited.clip, rect) : rect;
      inherited.clipped = true;
    }
  }
  for (const auto& child : object.children()) Walk(*child, inherited, out);
}

}  // namespace

std::vector<UiElement> CollectUiElements(const Engine& engine) {
  std::vector<UiElement> elements;
  for (GameObject* root : engine.Roots()) Walk(*root, {}, elements);
  return elements;
}

}  // namespace engine::sdl
