#include "battle/BattleManager.h"

#include <cmath>
#include <functional>

#include "battle/PlayerManager.h"
#include "battle/PlayerStats.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/SharedInstance.h"
#include "items/ArtifactManager.h"
#include "platform/Engine.h"
#include "souls/Soul.h"

namespace game {

BattleManager* BattleManager::instance = nullptr;

int BattleManager::EnemiesForStage(int stage) {
  if (stage <= 0) return 0;
  const float s = static_cast<float>(stage);
  const float squared = s * s;
  return static_cast<int>(std::ceil(std::log10(squared))) + 1;
}

void BattleManager::Awake() {
  SharedInstance<BattleManager>::Claim(instance, *this);
}

void BattleManager::OnDestroy() {
  subscriptions_.clear();
  SharedInstance<BattleManager>::Release(instance, *this);
}

void BattleManager::Start() {
  wavesCompletedOverTime.fill(0);
  // A stage loaded before the first frame (the runner's `stage`) keeps its
  // count of souls, so that it is not taken as won with no kills.
  if (!stageLoaded_) soulsLeftToCollect = 0;
  subscriptions_.push_back(GameEvents::soulCollected.Subscribe([this] { SoulCollected(); }));
  subscriptions_.push_back(GameEvents::performReseedEvent.Subscribe([this] { ResetData(); }));
  GameEvents::changeTreeImageEvent.Raise(highestStageReached);
  if (PlayerStats::instance != nullptr)
    subscriptions_.push_back(
        PlayerStats::instance->onPlayerDeath.Subscribe([this] { PlayerDied(); }));
}

void BattleManager::Update() {
  AdvanceRing();
  if (!tutorialOver) {
    UpdateDuringTutorial();
    return;
  }
  if (playerDied) {
    playerDied = false;
    stageNumber -= 1;
    LoadStage();
  } else if (soulsLeftToCollect <= 0) {
    AdvanceStage();
  }
}

// A new game has loaded no stage and reached none: it plays the stage it
// stands on. Any other run goes on with the next one, a restored one too.
void BattleManager::AdvanceStage() {
  if (!stageLoaded_ && highestStageReached == 0) {
    LoadStage();
    return;
  }
  wavesCompleted += 1;
  if (stageNumber < kLastStage) stageNumber += 1;
  LoadStage();
}

// Waves per real minute, kept for the last ten minutes; any excess over the
// minute is dropped.
void BattleManager::AdvanceRing() {
  const GameManager* manager = GameManager::instance;
  const float speed = manager != nullptr ? manager->gameSpeed : 1;
  if (speed != 0) offlineWaveTime += engine().time().deltaTime() / speed;
  if (offlineWaveTime < kSecondsPerMinute) return;
  wavesCompletedOverTime[static_cast<std::size_t>(waveArrayIndex)] = wavesCompleted;
  offlineWaveTime = 0;
  wavesCompleted = 0;
  waveArrayIndex = (waveArrayIndex + 1) % static_cast<int>(wavesCompletedOverTime.size());
}

// With no flag the battle stands still; the reseed flag lets it run up to
// the reseed stage, the tree flag up to its last stage, where it waits
// announcing the reseed.
void BattleManager::UpdateDuringTutorial() {
  if (reseedBattle && stageNumber <= reseedMinimumStage) {
    if (stageNumber >= reseedMinimumStage) GameEvents::canReseedEvent.Raise();
    if (stageNumber >= reseedMinimumStage) return;
  } else {
    if (!treeProgressBattle || stageNumber > treeProgressBattleLastStage) return;
    GameEvents::changeTreeImageEvent.Raise(highestStageReached);
    if (stageNumber >= treeProgressBattleLastStage) {
      GameEvents::canReseedEvent.Raise();
      return;
    }
  }
  AdvanceTutorialBattle();
}

void BattleManager::AdvanceTutorialBattle() {
  if (playerDied) {
    playerDied = false;
    LoadStage();
  } else if (soulsLeftToCollect <= 0) {
    AdvanceStage();
  }
}

void BattleManager::SoulCollected() {
  kills += 1;
  soulsLeftToCollect -= 1;
  if (GameManager* manager = GameManager::instance) {
    manager->playerInfo.souls = manager->playerInfo.souls + stageNumber;
    GameEvents::soulsEarned.Raise(engine::LargeNumber(stageNumber));
  }
}

void BattleManager::PlayerDied() {
  playerDied = true;
}

void BattleManager::ResetData() {
  stageNumber = static_cast<int>(std::ceil(static_cast<float>(stageNumber) * 0.2f));
  sectionNumber = 0;
  kills = 0;
  LoadStage();
}

void BattleManager::LoadStage() {
  StartRoutine(LoadStageRoutine());
}

// Not cancelled by a newer load: an older one still placing enemies goes on
// with the current stage's values until its count reaches the current total.
engine::Routine BattleManager::LoadStageRoutine() {
  stageLoaded_ = true;
  sectionNumber = stageNumber / 1000;
  if (sectionNumber >= static_cast<int>(levelGroups.size()))
    sectionNumber = static_cast<int>(levelGroups.size()) - 1;
  if (stageNumber >= reseedMinimumStage && tutorialOver) GameEvents::canReseedEvent.Raise();
  RemoveChildren(groundSpawn);
  RemoveChildren(flyingSpawn);
  FadeTo(kStageFadeTime);
  if (player != nullptr && playerSpawn != nullptr)
    player->SetWorldPosition(playerSpawn->WorldPosition());
  if (PlayerManager::instance != nullptr && PlayerManager::instance->player != nullptr) {
    if (auto* hero = PlayerManager::instance->player->GetComponent<PlayerStats>()) hero->Revive();
  }
  soulsLeftToCollect = totalSoulsToCollect = EnemiesForStage(stageNumber);
  if (highestStageReached < stageNumber) highestStageReached = stageNumber;
  // The relic slots past the third open with the stage: the relics count
  // them from the stage at a load, the only moment it grows. Below the
  // first such stage nothing can open, and the count would show the rows
  // the tutorial keeps hidden.
  constexpr int kFourthRelicSlotAfter = 5000;
  if (ArtifactManager* relics = ArtifactManager::Instance();
      relics != nullptr && stageNumber > kFourthRelicSlotAfter)
    relics->GetMaxArtifacts(stageNumber);
  GameEvents::changeTreeImageEvent.Raise(highestStageReached);
  GameEvents::stageLoaded.Raise(stageNumber);
  CheckReachWaveAchievement(highestStageReached);

  for (int i = 0; i < totalSoulsToCollect; ++i) {
    if (sectionNumber < 0 || groundSpawn == nullptr) co_return;
    const LevelGroup& group = levelGroups[static_cast<std::size_t>(sectionNumber)];
    if (group.enemies.empty()) co_return;
    const int pick = engine().random().Range(0, static_cast<int>(group.enemies.size()));
    engine::GameObject& enemy =
        engine().Instantiate(*group.enemies[static_cast<std::size_t>(pick)], groundSpawn);
    enemy.transform.position = {0, 0, 0};
    enemy.transform.rotation = 0;
    if (auto* stats = enemy.GetComponent<EnemyStats>()) AddModifiers(*stats);
    co_await engine::WaitSeconds{engine().random().Range(0.0f, 1.0f)};
  }
}

void BattleManager::RemoveChildren(engine::GameObject* parent) {
  if (parent == nullptr) return;
  for (const auto& child : parent->children()) engine().Destroy(*child);
}

void BattleManager::FadeTo(float time) {
  StartRoutine(FadeRoutine(time));
}

// Souls still in flight when a stage loads are lost.
engine::Routine BattleManager::FadeRoutine(float time) {
  for (engine::GameObject* soul : engine().FindGameObjectsWithTag(Soul::kTag))
    engine().Destroy(*soul);

  if (image == nullptr) co_return;
  const float start = image->color.a;
  for (float t = 0; t < 1;) {
    image->color = engine::Color::Black(start + (1 - start) * std::clamp(t, 0.0f, 1.0f));
    co_await engine::NextFrame{};
    t += engine().time().deltaTime() / time;
  }
  for (float t = 0; t < 1;) {
    image->color = engine::Color::Black(0);
    co_await engine::NextFrame{};
    t += engine().time().deltaTime() / time;
  }
}

void BattleManager::AddModifiers(EnemyStats& enemy) {
  const engine::LargeNumber k = stageNumber / 10;
  for (const HeroStatNames& named : kHeroStats) {
    Stat& stat = enemy.StatOf(named.stat);
    // Health grows twice as fast as the rest.
    const engine::LargeNumber weight = named.stat == HeroStat::Health ? 2 : 1;
    stat.AddModifier(k * stat.GetValue() * weight);
  }
}

int BattleManager::GetTreeProgression() const {
  if (highestStageReached < 100) return 0;
  if (highestStageReached < 1000) return 1;
  return highestStageReached / 1000 + 1;
}

void BattleManager::CheckReachWaveAchievement(int wave) {
  if (wave >= waveAchievementStage && !achievementID.empty())
    GameEvents::achievementCompleteEvent.Raise(achievementID[0]);
}

void BattleManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(player);
  map.Remap(playerSpawn);
  map.Remap(image);
  map.Remap(groundSpawn);
  map.Remap(flyingSpawn);
}

}  // namespace game
