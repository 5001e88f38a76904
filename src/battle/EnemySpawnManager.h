#pragma once

#include "core/SharedInstance.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

// A periodic spawner: whenever its timer runs out it places an unscaled
// copy of `enemy` at the ground spawn point, outside the stage's count.
// Whether a scene uses one is the scene's choice, and no scene of the game
// builds one today: the component is kept because the battle's design has
// it as an authored option beside the stages (an endless trickle of
// enemies for a scene that wants one), and its test keeps it working.
class EnemySpawnManager : public engine::ComponentOf<EnemySpawnManager> {
 public:
  static constexpr std::string_view kTypeName = "EnemySpawnManager";
  static EnemySpawnManager* instance;

  const engine::GameObject* enemy = nullptr;  // the template, owned elsewhere
  engine::GameObject* groundSpawnPoint = nullptr;
  engine::GameObject* flyingSpawnPoint = nullptr;
  float timer = 0;  // game seconds until the next copy

  void Awake() override { SharedInstance<EnemySpawnManager>::Claim(instance, *this); }
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  static constexpr float kInterval = 3;
};

}  // namespace game
