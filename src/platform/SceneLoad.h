#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// How a scene is made: build steps that fill it with objects, run one per
// frame when the scene loads in the background.
struct SceneDefinition {
  std::string name;
  std::vector<std::function<void(Scene&)>> buildSteps;
};

// A scene load in progress, as handed out by Engine::LoadSceneAsync.
class SceneLoad {
 public:
  explicit SceneLoad(int sceneNumber) : sceneNumber_(sceneNumber) {}

  int sceneNumber() const { return sceneNumber_; }
  // From 0 to 1: the share of build steps done; 1 once the scene is active.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class Engine;

  int sceneNumber_;
  float progress_ = 0;
  bool done_ = false;
  std::unique_ptr<Scene> scene_;
  std::size_t stepsDone_ = 0;
};

}  // namespace engine
