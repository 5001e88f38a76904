#pragma once

#include <functional>
#include <memory>

#include "platform/GameObject.h"

namespace game {

// The shared display templates: the damage and gain text, the soul and the
// ingot. Loaded once, on the first request, and kept for the rest of the run.
class GameAssets {
 public:
  using Loader = std::function<std::unique_ptr<GameAssets>()>;

  std::unique_ptr<engine::GameObject> damageFloatingText;
  std::unique_ptr<engine::GameObject> soul;
  std::unique_ptr<engine::GameObject> ingot;

  // The loaded instance; loads it through the loader when there is none.
  static GameAssets& i();
  // How the "GameAssets" resource is made; set at each launch. The run's
  // scope forgets it at its end.
  static void SetLoader(Loader loader);
  // Forgets the instance and the loader, as the end of a run does.
  static void Reset();

 private:
  static std::unique_ptr<GameAssets> _i;
  static Loader loader_;
};

}  // namespace game
