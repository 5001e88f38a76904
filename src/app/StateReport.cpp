/*
 * Turns the engine, a single object or the whole scene tree into JSON for the script runner.
 * ScriptRunner prints an object's description and also matches expectations against it, so the key
 * names, and the null that stands for a missing widget, are what scripts depend on. Each call
 * builds a new value that owns its data.
 */
#include "app/StateReport.h"

#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace app {
namespace {

using nlohmann::json;

json Preferences(const engine::PreferenceStore& store) {
  json prefs = json::object();
  // The visit keeps each preference's stored type, so the text "5" and the number 5 stay distinct
  // in the JSON. The key is captured by an explicit initialiser because C++17 lambdas cannot
  // capture a structured binding directly.
  for (const auto& [key, value] : store.Entries())
    std::visit([&, &key = key](const auto& v) { prefs[key] = v; }, value);
  return prefs;
}

json ColorJson(const engine::Color& c) {
  return json::array({c.r, c.g, c.b, c.a});
}

// Climbs from the object to its root, putting each parent in front: `Play`, `Panel/Play`,
// `Menu/Panel/Play`. Siblings of one name get the same path.
std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent())
    path = o->name() + "/" + path;
  return path;
}

// Here "active" is the object's own switch, while in DescribeObject "active" also takes in its
// parents. An empty tag and an empty child list are left out; "components" is always there.
json TreeOf(const engine::GameObject& object) {
  json node = {{"name", object.name()}, {"active", object.activeSelf()}};
  if (!object.tag().empty()) node["tag"] = object.tag();
  json components = json::array();
  for (const auto& c : object.components()) components.push_back(std::string(c->TypeName()));
  node["components"] = components;
  if (!object.children().empty()) {
    json children = json::array();
    for (const auto& child : object.children()) children.push_back(TreeOf(*child));
    node["children"] = children;
  }
  return node;
}

}  // namespace

json EngineState(engine::Engine& engine) {
  json state;
  // With no active scene the number is -1, so the key is present either way.
  state["scene"] = engine.activeScene() != nullptr ? engine.activeScene()->number() : -1;
  state["timeScale"] = engine.time().timeScale();
  state["gameTime"] = engine.time().time();
  state["frameRateCap"] = engine.presentation().frameRateCap();
  state["reducedEffects"] = engine.presentation().effects() == engine::EffectsLevel::Reduced;
  state["prefs"] = Preferences(engine.preferences());
  return state;
}

json DescribeObject(const engine::GameObject& object) {
  json out = {{"name", object.name()},
              {"path", PathOf(object)},
              {"active", object.activeInHierarchy()},
              {"activeSelf", object.activeSelf()}};
  const auto* text = object.GetComponent<engine::Text>();
  // Both branches are wrapped in json because the conditional operator needs one common type.
  out["text"] = text != nullptr ? json(text->text) : json(nullptr);
  if (const auto* image = object.GetComponent<engine::Image>()) {
    out["image"] = {{"sprite", image->sprite},
                    {"color", ColorJson(image->color)},
                    {"enabled", image->enabled()}};
  } else {
    out["image"] = nullptr;
  }
  const auto* slider = object.GetComponent<engine::Slider>();
  out["slider"] = slider != nullptr ? json(slider->value()) : json(nullptr);
  if (const auto* button = object.GetComponent<engine::Button>()) {
    out["button"] = {{"interactable", button->interactable},
                     {"enabled", button->enabled()},
                     {"handlers", button->listenerCount()},
                     {"acceptsTouch", engine::Engine::AcceptsTouch(object)}};
  } else {
    out["button"] = nullptr;
  }
  return out;
}

json DumpScene(engine::Engine& engine) {
  json roots = json::array();
  for (const engine::GameObject* root : engine.Roots()) roots.push_back(TreeOf(*root));
  return {{"scene", engine.activeScene() != nullptr ? engine.activeScene()->number() : -1},
          {"roots", roots}};
}

}  // namespace app
