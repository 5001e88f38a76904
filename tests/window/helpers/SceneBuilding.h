/*
 * Builds small scenes from plain numbers, so that the rectangles a test expects can be worked out
 * by hand. The functions return the new object, ready for more components or children.
 */
#pragma once

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace window_testing {

// An interface element at a fixed rectangle within its parent's.
inline engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name,
                                      engine::Rect rect) {
  engine::GameObject& object = parent.CreateChild(name);
  auto& transform = object.AddComponent<engine::RectTransform>();
  // With anchors and pivot on the same corner, anchoredPosition is that corner's offset and
  // sizeDelta the full size.
  transform.anchorMin = transform.anchorMax = transform.pivot = {0, 0};
  transform.anchoredPosition = {rect.x, rect.y};
  transform.sizeDelta = {rect.width, rect.height};
  return object;
}

// A root that fills the screen, for interface elements to sit in.
inline engine::GameObject& AddCanvas(engine::Scene& scene) {
  engine::GameObject& canvas = scene.CreateObject("canvas");
  auto& transform = canvas.AddComponent<engine::RectTransform>();
  transform.anchorMin = {0, 0};
  transform.anchorMax = {1, 1};
  // The anchors span the whole screen, so any other value would be added to its size.
  transform.sizeDelta = {0, 0};
  return canvas;
}

// `size` is half the visible height in world units: 5 shows 10 units.
inline engine::GameObject& AddCamera(engine::Scene& scene, engine::Vector2 at, float size) {
  engine::GameObject& object = scene.CreateObject("camera");
  object.transform.position = {at.x, at.y, -10};
  object.AddComponent<engine::Camera>().orthographicSize = size;
  return object;
}

}  // namespace window_testing
