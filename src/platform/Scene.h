#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace engine {

class Engine;

// The root objects of one loaded scene, in scene order. A scene that is
// still being built is not live: its objects receive no calls until the
// engine makes it the active scene.
class Scene {
 public:
  Scene(Engine& engine, int number, std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  int number() const { return number_; }
  const std::string& name() const { return name_; }
  bool live() const { return live_; }
  Engine& engine() const { return engine_; }

  // A new root object after the last one.
  GameObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class Engine;
  friend class GameObject;

  void AdoptRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);

  Engine& engine_;
  int number_;
  std::string name_;
  bool live_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
