#include "core/GameManager.h"

#include "core/GameEvents.h"
#include "core/SharedInstance.h"
#include "platform/Engine.h"

namespace game {

GameManager* GameManager::instance = nullptr;

void GameManager::UpgradeComplete(const engine::LargeNumber& souls) {
  playerInfo.souls = playerInfo.souls + souls;
  GameEvents::soulsEarned.Raise(souls);
}

void GameManager::ResetData() {
  playerInfo.souls = 0;
}

void GameManager::AddListeners() {
  subscriptions_.push_back(GameEvents::upgradeComplete.Subscribe(
      [this](const engine::LargeNumber& souls) { UpgradeComplete(souls); }));
  subscriptions_.push_back(GameEvents::performReseedEvent.Subscribe([this] { ResetData(); }));
}

void GameManager::Awake() {
  gameSpeed = 1;
  AddListeners();
  playerInfo = PlayerInfo();

  if (instance != nullptr && instance != this) {
    // Every scene brings its own manager; the first one keeps the balances,
    // and this one must not pay anything twice. What the newer scene wired
    // into its copy is what the game now runs with, so the kept manager
    // takes it: the title's manager knows no items and no boost indicator.
    subscriptions_.clear();
    instance->TakeSceneWiring(*this);
    engine().Destroy(gameObject());
    return;
  }
  SharedInstance<GameManager>::Claim(instance, *this);
  engine().DontDestroyOnLoad(gameObject());
}

void GameManager::TakeSceneWiring(const GameManager& newer) {
  gameId = newer.gameId;
  testMode = newer.testMode;
  inventoryDatabase = newer.inventoryDatabase;
  TwoTimeSpeed = newer.TwoTimeSpeed;
}

void GameManager::Start() {
  engine().ads().Initialize(gameId, testMode);
}

void GameManager::Update() {
  engine::Time& time = engine().time();
  time.SetTimeScale(gameSpeed);
  if (time.timeScale() != 0) {
    const float realSeconds = time.deltaTime() / time.timeScale();
    seconds += realSeconds;
    gameSpeedDuration -= realSeconds;
  }
  CountBoostDown();
  PayPassiveIncome();
}

// In the frame in which a boost ends the indicator still shows; it goes
// from the next frame on.
void GameManager::CountBoostDown() {
  if (gameSpeedDuration <= 0) {
    gameSpeedDuration = 0;
    if (TwoTimeSpeed != nullptr) TwoTimeSpeed->SetActive(false);
  }
  if (gameSpeedActive) {
    if (TwoTimeSpeed != nullptr) TwoTimeSpeed->SetActive(true);
    if (gameSpeedDuration <= 0) {
      gameSpeedActive = false;
      gameSpeed = 1;
      gameSpeedDuration = 0;
    }
  }
}

// One step a frame at most: a backlog of seconds is paid over the frames
// that follow.
void GameManager::PayPassiveIncome() {
  if (seconds < 1) return;
  if (engine().preferences().HasKey("soulCounter")) {
    playerInfo.souls = playerInfo.souls + kSoulsPerSecond;
    GameEvents::soulsEarned.Raise(engine::LargeNumber(kSoulsPerSecond));
  }
  seconds -= 1;
}

void GameManager::OnDestroy() {
  subscriptions_.clear();
  SharedInstance<GameManager>::Release(instance, *this);
}

}  // namespace game
