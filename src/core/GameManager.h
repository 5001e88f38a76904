#pragma once

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerInfo.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

class InventoryDatabase;

// Owns the balances, the game-speed factor with its boost countdown, and the
// one-second clock of the passive soul income. One instance lives for the
// whole process; a copy that a later scene brings along removes itself.
class GameManager : public engine::ComponentOf<GameManager> {
 public:
  static constexpr std::string_view kTypeName = "GameManager";
  // The shared instance, or null before the first one woke.
  static GameManager* instance;

  // What the scene wires in as it builds the manager (see TakeSceneWiring).
  std::string gameId;  // the ad service's game identifier
  bool testMode = false;
  InventoryDatabase* inventoryDatabase = nullptr;
  PlayerInfo playerInfo;
  float gameSpeed = 1;
  float gameSpeedDuration = 0;  // real seconds left of the boost
  bool gameSpeedActive = false;
  engine::GameObject* TwoTimeSpeed = nullptr;  // shown while a boost runs; wired by the scene
  float seconds = 0;                           // real seconds towards the next income step

  // Souls a ritual run earned.
  void UpgradeComplete(const engine::LargeNumber& souls);
  // A reseed empties the souls; seeds and ingots stay.
  void ResetData();
  void AddListeners();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(TwoTimeSpeed); }

 private:
  // The passive income, once the souls counter has been revealed.
  static constexpr int kSoulsPerSecond = 5;

  // The manager that lives on takes the wiring of a newer scene's copy, the
  // fields above that the scene sets, before the copy removes itself.
  void TakeSceneWiring(const GameManager& newer);
  void CountBoostDown();
  void PayPassiveIncome();

  std::vector<Subscription> subscriptions_;
};

}  // namespace game
