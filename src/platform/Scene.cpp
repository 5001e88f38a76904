/*
 * Hands root objects in and out of a scene's ownership. CreateObject passes through AdoptRoot,
 * which sets the tree's scene and active state before a live scene registers it with the engine.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, int number, std::string name)
    : engine_(engine), number_(number), name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject& result = *object;
  AdoptRoot(std::move(object));
  return result;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
  GameObject& object = *root;
  object.parent_ = nullptr;
  roots_.push_back(std::move(root));
  object.SetSceneRecursive(this);
  object.RefreshHierarchyActive();
  if (live_) engine_.RegisterTree(object);
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(),
                         [&](const std::unique_ptr<GameObject>& r) { return r.get() == &root; });
  assert(it != roots_.end());
  // Moved out first, because erasing a slot that still owned the object would destroy it.
  std::unique_ptr<GameObject> released = std::move(*it);
  roots_.erase(it);
  return released;
}

}  // namespace engine
