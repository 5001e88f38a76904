#include "platform/UiElements.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/PanelGroup.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"

namespace engine {
namespace {

struct Inherited {
  Rect parentRect{0, 0, RectTransform::kScreenWidth, RectTransform::kScreenHeight};
  float alpha = 1;
  bool passesTouches = false;
  bool disabled = false;
  bool clipped = false;
  Rect clip;
  ScrollView* scrollView = nullptr;
};

bool TakesTaps(const GameObject& object) {
  if (const Button* button = object.GetComponent<Button>(); button && button->enabled())
    return true;
  if (const Slider* slider = object.GetComponent<Slider>();
      slider && slider->enabled() && slider->interactable)
    return true;
  const Image* image = object.GetComponent<Image>();
  return image != nullptr && image->enabled() && image->raycastTarget;
}

// A scroll view the walk is inside, with its rectangle as drawn.
struct OpenView {
  const ScrollView* view;
  Rect rect;
};

// How far up `object` is drawn: the offset of the scroll view it is the
// content of, as ScrollView::Scrolling picks it (the innermost one).
float ScrollShift(const GameObject& object, const Rect& rect, const std::vector<OpenView>& open) {
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (it->view->content == &object) return it->view->VerticalOffset(rect.height, it->rect.height);
  return 0;
}

// Rectangles are computed top-down from the parent's, which gives what
// RectTransform::ScreenRect gives without walking up for every element.
// `open` holds the scroll views above `object`, outermost first.
void Walk(GameObject& object, Inherited inherited, std::vector<OpenView>& open,
          std::vector<UiElement>& out) {
  if (!object.activeInHierarchy()) return;
  // Panel groups count whether enabled or not, as the engine's touch rule does.
  if (const PanelGroup* group = object.GetComponent<PanelGroup>()) {
    inherited.alpha *= group->alpha;
    inherited.passesTouches = inherited.passesTouches || !group->blocksTouches;
  }
  if (const Button* button = object.GetComponent<Button>();
      button && button->enabled() && !button->interactable)
    inherited.disabled = true;
  bool opensView = false;
  if (const RectTransform* transform = object.GetComponent<RectTransform>()) {
    Rect rect = transform->ComputeRect(inherited.parentRect);
    rect.y -= ScrollShift(object, rect, open);
    out.push_back({&object, rect, inherited.alpha, inherited.passesTouches, TakesTaps(object),
                   inherited.disabled, inherited.clipped, inherited.clip, inherited.scrollView});
    inherited.parentRect = rect;
    if (ScrollView* scroll = object.GetComponent<ScrollView>(); scroll && scroll->enabled()) {
      inherited.clip = inherited.clipped ? Intersect(inherited.clip, rect) : rect;
      inherited.clipped = true;
      inherited.scrollView = scroll;
      open.push_back({scroll, rect});
      opensView = true;
    }
  }
  for (const auto& child : object.children()) Walk(*child, inherited, open, out);
  if (opensView) open.pop_back();
}

}  // namespace

std::vector<UiElement> CollectUiElements(const Engine& engine) {
  std::vector<UiElement> elements;
  std::vector<OpenView> open;
  for (GameObject* root : engine.Roots()) Walk(*root, {}, open, elements);
  return elements;
}

}  // namespace engine
