#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"

namespace game::ui {

// Helpers for authoring interface layouts in code: rectangles are given in
// logical screen units from the top-left of the parent's rectangle.

// A root object whose rectangle fills the screen.
engine::GameObject& Canvas(engine::Scene& scene, std::string name);
// A child that fills its parent.
engine::GameObject& Fill(engine::GameObject& parent, std::string name);
// A child at (x, y) of size (width, height) within its parent.
engine::GameObject& Place(engine::GameObject& parent, std::string name, float x, float y,
                          float width, float height);
// Room a button's label leaves on its left and right, so that its letters
// stay clear of the edge drawn on the button's picture.
inline constexpr float kLabelInset = 8;
// A child for the label of a button (or tab): its parent's height, and its
// width less kLabelInset on each side.
engine::GameObject& LabelArea(engine::GameObject& parent, std::string name);
// A picture or plain rectangle on `object`.
engine::Image& AddImage(engine::GameObject& object, const std::string& sprite, engine::Color color);
// A text field on `object`.
engine::Text& AddText(engine::GameObject& object, const std::string& text, float size,
                      engine::Color color,
                      engine::TextAlignment alignment = engine::TextAlignment::Center);
// The smallest size a label shrinks to; below it a text is no longer read.
inline constexpr float kSmallestLabelSize = 9;
// A one-line text on `object` that shrinks to fit its rectangle, down to
// kSmallestLabelSize: the label of every button, and every price and amount,
// which grow longer than their boxes were drawn for.
engine::Text& AddLabel(engine::GameObject& object, const std::string& text, float size,
                       engine::Color color,
                       engine::TextAlignment alignment = engine::TextAlignment::Center);

}  // namespace game::ui
