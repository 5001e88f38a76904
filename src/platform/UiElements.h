#pragma once

#include <vector>

#include "platform/RectTransform.h"

namespace engine {
class Engine;
class GameObject;
class ScrollView;

// An interface element as the screen shows it this frame.
struct UiElement {
  GameObject* object = nullptr;
  Rect rect;
  // The product of the panel groups' alphas on it and above it.
  float alpha = 1;
  // A panel group on it or above it lets touches through.
  bool passesTouches = false;
  // It has a button, an interactable slider, or an image that takes touches.
  bool takesTaps = false;
  // It is, or lies in, a button that is not interactable: drawn greyed out.
  bool disabled = false;
  // Inside a scroll view: only the part within `clip` shows and takes taps.
  bool clipped = false;
  Rect clip;
  // The innermost scroll view it lies in (the one `clip` ends at), or null.
  ScrollView* scrollView = nullptr;
};

// Every active object with a RectTransform in the engine's roots (the
// active scene's, then the kept ones), depth first: later elements draw over
// earlier ones. Rectangles are those RectTransform::ScreenRect gives,
// scrolling included.
std::vector<UiElement> CollectUiElements(const Engine& engine);

}  // namespace engine
