/*
 * Builds interface objects from a few shared steps. Each rectangle helper creates an object, gives
 * it a RectTransform and returns the object, so that a picture or text can be put on it next.
 * LabelArea and AddLabel start from Fill and AddText and change only what differs, so a change to
 * those two reaches labels as well.
 */
#include "ui/UiFactory.h"

#include <algorithm>

namespace game::ui {

engine::GameObject& Canvas(engine::Scene& scene, std::string name) {
  engine::GameObject& canvas = scene.CreateObject(std::move(name));
  auto& rect = canvas.AddComponent<engine::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return canvas;
}

engine::GameObject& Fill(engine::GameObject& parent, std::string name) {
  engine::GameObject& child = parent.CreateChild(std::move(name));
  auto& rect = child.AddComponent<engine::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return child;
}

engine::GameObject& LabelArea(engine::GameObject& parent, std::string name) {
  engine::GameObject& child = Fill(parent, std::move(name));
  // With the anchors stretched over the parent, sizeDelta is added to the parent's size: a parent
  // 100 wide gives 100 - 2 * 8 = 84.
  child.GetComponent<engine::RectTransform>()->sizeDelta = {-2 * kLabelInset, 0};
  return child;
}

engine::GameObject& Place(engine::GameObject& parent, std::string name, float x, float y,
                          float width, float height) {
  engine::GameObject& child = parent.CreateChild(std::move(name));
  auto& rect = child.AddComponent<engine::RectTransform>();
  // Both anchors on one corner make sizeDelta the plain size, whatever the size of the parent.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {0, 0};
  rect.pivot = {0, 0};
  rect.anchoredPosition = {x, y};
  rect.sizeDelta = {width, height};
  return child;
}

engine::Image& AddImage(engine::GameObject& object, const std::string& sprite,
                        engine::Color color) {
  auto& image = object.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.color = color;
  return image;
}

engine::Text& AddText(engine::GameObject& object, const std::string& text, float size,
                      engine::Color color, engine::TextAlignment alignment) {
  auto& field = object.AddComponent<engine::Text>();
  field.text = text;
  field.fontSize = size;
  field.color = color;
  field.alignment = alignment;
  return field;
}

engine::Text& AddLabel(engine::GameObject& object, const std::string& text, float size,
                       engine::Color color, engine::TextAlignment alignment) {
  engine::Text& field = AddText(object, text, size, color, alignment);
  field.wrap = false;
  field.bestFit = true;
  // The minimum must not exceed the size asked for: size 24 may shrink to 9, while size 7 stays 7.
  field.minFontSize = std::min(size, kSmallestLabelSize);
  return field;
}

}  // namespace game::ui
