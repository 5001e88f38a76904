#include "platform/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ColorMarkup.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Toggle.h"
#include "platform/UiElements.h"
#include "platform/WorldObjects.h"
#include "platform/WorldView.h"

namespace engine {
namespace {

// Texts standing in the world are laid out in a box this wide, in screen units.
constexpr float kWorldTextWidth = 240;
constexpr float kReducedHaloSteps = 4;

Color Faded(Color color, float alpha) {
  return {color.r, color.g, color.b, color.a * alpha};
}

bool Shows(const DrawCommand& command) {
  if (command.color.a <= 0) return false;
  if (command.kind == DrawKind::Text) return !command.content.empty();
  return command.rect.width > 0 && command.rect.height > 0;
}

// The outline as copies of the text in its colour, shifted to the eight
// points around it, under the text; colour tags are left out of the copies,
// which would otherwise draw in the tags' colours.
void AddOutline(const DrawCommand& command, const Text& text, DrawList& out) {
  std::string plain;
  for (const TextRun& run : ParseColorMarkup(command.content, command.color)) plain += run.text;
  DrawCommand copy = command;
  copy.content = std::move(plain);
  // The eight copies overlap: each fades faster than the text, so that a
  // fading number does not leave a dark smudge behind it.
  const float a = std::clamp(command.color.a, 0.0f, 1.0f);
  copy.color = Faded(text.outline, a * a * a);
  const float w = text.outlineWidth;
  const float steps[8][2] = {{-w, -w}, {0, -w}, {w, -w}, {-w, 0}, {w, 0}, {-w, w}, {0, w}, {w, w}};
  for (const auto& step : steps) {
    DrawCommand shifted = copy;
    shifted.rect.x += step[0];
    shifted.rect.y += step[1];
    out.push_back(std::move(shifted));
  }
}

void AddWorld(const Engine& engine, DrawList& out) {
  const std::optional<WorldView> view = WorldView::Of(engine);
  if (!view) return;
  for (const WorldObject& item : CollectWorldObjects(engine)) {
    const SpriteRenderer* sprite = item.sprite;
    if (sprite == nullptr) continue;
    const Vector3 position = item.object->WorldPosition();
    const Vector3 scale = item.object->WorldScale();
    const float perUnit = view->unitsPerWorldUnit();
    const float width = sprite->size.x * std::abs(scale.x) * perUnit;
    const float height = sprite->size.y * std::abs(scale.y) * perUnit;
    const Vector2 centre = view->ToScreen(position.xy());
    DrawCommand command;
    command.kind = sprite->sprite.empty() ? DrawKind::Fill : DrawKind::Sprite;
    command.rect = {centre.x - width / 2, centre.y - height / 2, width, height};
    command.color = sprite->color;
    command.content = sprite->sprite;
    // The world turns counter-clockwise with y up; the screen clockwise with y down.
    command.rotation = -item.object->WorldRotation();
    command.flipX = sprite->flipX != (scale.x < 0);
    if (!Shows(command)) continue;
    if (command.kind == DrawKind::Sprite && sprite->outline.a > 0) {
      // The outline shows as a soft halo of the shape behind it, its
      // strength easing in and out with the outline's alpha so that a pulse
      // breathes rather than blinks.
      float a = std::clamp(sprite->outline.a, 0.0f, 1.0f);
      // Reduced effects: the strength in quarters, so that a pulse draws
      // a few halos instead of one every frame.
      if (engine.presentation().effects() == EffectsLevel::Reduced)
        a = std::round(a * kReducedHaloSteps) / kReducedHaloSteps;
      DrawCommand halo = command;
      halo.glow = true;
      halo.color = Faded(sprite->outline, command.color.a);
      halo.color.a = command.color.a * a * a * (3 - 2 * a);
      if (halo.color.a > 0) out.push_back(std::move(halo));
    }
    out.push_back(std::move(command));
  }
  // Widgets standing in the world draw over the sprites, centred on their objects.
  for (GameObject* object : CollectWorldWidgets(engine)) {
    const Vector2 centre = view->ToScreen(object->WorldPosition().xy());
    const float perUnit = view->unitsPerWorldUnit();
    if (const Slider* slider = object->GetComponent<Slider>(); slider && slider->enabled()) {
      const float width = slider->worldSize.x * perUnit;
      const float height = slider->worldSize.y * perUnit;
      DrawCommand background;
      background.rect = {centre.x - width / 2, centre.y - height / 2, width, height};
      background.color = slider->background;
      DrawCommand fill = background;
      fill.rect.width *= std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
      fill.color = slider->fill;
      if (Shows(background)) out.push_back(std::move(background));
      if (Shows(fill)) out.push_back(std::move(fill));
    }
    if (const Text* text = object->GetComponent<Text>(); text && text->enabled()) {
      DrawCommand command;
      command.kind = DrawKind::Text;
      const float width = kWorldTextWidth;
      const float height = text->fontSize * 1.6f;
      command.rect = {centre.x - width / 2, centre.y - height / 2, width, height};
      command.color = text->color;
      command.content = text->text;
      command.fontSize = text->fontSize;
      command.alignment = TextAlignment::Center;
      command.bold = text->bold;
      if (!Shows(command)) continue;
      if (text->outline.a > 0 && text->outlineWidth > 0) AddOutline(command, *text, out);
      out.push_back(std::move(command));
    }
  }
}

void AddElement(const UiElement& element, DrawList& out) {
  const GameObject& object = *element.object;
  auto add = [&](DrawCommand command) {
    command.clipped = element.clipped;
    command.clip = element.clip;
    if (element.disabled) {
      command.greyed = true;
      command.color.a *= kDisabledOpacity;
      // A plain rectangle is greyed here; pictures and texts when drawn.
      if (command.kind == DrawKind::Fill) command.color = Greyed(command.color);
    }
    if (Shows(command)) out.push_back(std::move(command));
  };
  if (const Image* image = object.GetComponent<Image>(); image && image->enabled()) {
    DrawCommand command;
    command.kind = image->sprite.empty() ? DrawKind::Fill : DrawKind::Sprite;
    command.rect = element.rect;
    command.color = Faded(image->color, element.alpha);
    command.content = image->sprite;
    command.preserveAspect = image->preserveAspect;
    add(std::move(command));
  }
  if (const Slider* slider = object.GetComponent<Slider>(); slider && slider->enabled()) {
    const float share = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
    Rect bar = element.rect;
    if (slider->barHeight > 0 && slider->barHeight < bar.height) {
      bar.y += (bar.height - slider->barHeight) / 2;
      bar.height = slider->barHeight;
    }
    DrawCommand background;
    background.rect = bar;
    background.color = Faded(slider->background, element.alpha);
    add(std::move(background));
    DrawCommand fill;
    fill.rect = bar;
    fill.rect.width *= share;
    fill.color = Faded(slider->fill, element.alpha);
    add(std::move(fill));
    if (!slider->knobSprite.empty()) {
      const float side = element.rect.height;
      DrawCommand knob;
      knob.kind = DrawKind::Sprite;
      knob.content = slider->knobSprite;
      knob.rect = {bar.x + bar.width * share - side / 2, element.rect.y, side, side};
      knob.color = Faded(slider->knobColor, element.alpha);
      add(std::move(knob));
    }
  }
  if (const Toggle* toggle = object.GetComponent<Toggle>(); toggle && toggle->enabled()) {
    DrawCommand track;
    track.kind = toggle->trackSprite.empty() ? DrawKind::Fill : DrawKind::Sprite;
    track.content = toggle->trackSprite;
    track.rect = element.rect;
    track.color = Faded(toggle->isOn() ? toggle->onColor : toggle->offColor, element.alpha);
    add(std::move(track));
    // The knob, as tall as the track, at the end the state names.
    const float side = element.rect.height;
    DrawCommand knob;
    knob.kind = toggle->knobSprite.empty() ? DrawKind::Fill : DrawKind::Sprite;
    knob.content = toggle->knobSprite;
    knob.rect = {toggle->isOn() ? element.rect.x + element.rect.width - side : element.rect.x,
                 element.rect.y, side, side};
    knob.color = Faded(toggle->knobColor, element.alpha);
    add(std::move(knob));
  }
  if (const Text* text = object.GetComponent<Text>(); text && text->enabled()) {
    DrawCommand command;
    command.kind = DrawKind::Text;
    command.rect = element.rect;
    command.color = Faded(text->color, element.alpha);
    command.content = text->text;
    command.fontSize = text->fontSize;
    command.alignment = text->alignment;
    command.bold = text->bold;
    command.wrap = text->wrap;
    command.bestFit = text->bestFit;
    command.minFontSize = text->bestFit ? text->minFontSize : 0;
    add(std::move(command));
  }
}

}  // namespace

void BuildDrawList(const Engine& engine, DrawList& out) {
  out.clear();
  AddWorld(engine, out);
  for (const UiElement& element : CollectUiElements(engine)) {
    if (element.alpha <= 0) continue;
    AddElement(element, out);
  }
}

}  // namespace engine
