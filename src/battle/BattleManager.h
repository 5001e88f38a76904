#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/EnemyStats.h"
#include "battle/LevelGroup.h"
#include "core/GameEvent.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"

namespace game {

// The endless run of stages: loads each stage's enemies, counts the souls
// that reach the tree, steps back after the hero's death, keeps the highest
// stage, measures waves per real minute and announces when a reseed becomes
// possible. While the tutorial runs, three flags hold the battle back.
class BattleManager : public engine::ComponentOf<BattleManager> {
 public:
  static constexpr std::string_view kTypeName = "BattleManager";
  static BattleManager* instance;
  // The last stage: far beyond any run, and low enough that every count
  // derived from a stage stays within an int. The battle never steps past it.
  static constexpr int kLastStage = 1'000'000'000;

  engine::GameObject* player = nullptr;
  engine::GameObject* playerSpawn = nullptr;
  engine::Image* image = nullptr;  // the overlay the stage fade colours
  bool playerDied = false;
  std::vector<LevelGroup> levelGroups;
  int stageNumber = 1;
  int sectionNumber = 0;
  int highestStageReached = 0;
  int kills = 0;
  int soulsLeftToCollect = 0;
  int totalSoulsToCollect = 0;
  int reseedMinimumStage = 50;
  int treeProgressBattleLastStage = 100;  // where the tree tutorial's battle stops
  int waveAchievementStage = 100;         // reaching it raises achievementID[0]
  engine::GameObject* groundSpawn = nullptr;
  engine::GameObject* flyingSpawn = nullptr;
  bool reseedBattle = false;
  bool treeProgressBattle = false;
  bool tutorialOver = false;
  float offlineWaveTime = 0;  // real seconds into the current minute
  std::array<int, 10> wavesCompletedOverTime{};
  int wavesCompleted = 0;
  int waveArrayIndex = 0;
  std::vector<std::string> achievementID;  // entry 0: reaching waveAchievementStage

  void SoulCollected();
  void PlayerDied();
  // A reseed: back to a fifth of the stage, rounded up, with no kills.
  void ResetData();
  void LoadStage();
  void FadeTo(float time);
  // The stage scaling of a new enemy: every ten stages add its base values again.
  void AddModifiers(EnemyStats& enemyStats);
  // 0 below stage 100, 1 up to 999, then a level per thousand stages.
  int GetTreeProgression() const;
  void CheckReachWaveAchievement(int wave);

  // Enemies a stage places: ceil(log10(s * s)) + 1 in single precision; none for stage 0.
  static int EnemiesForStage(int stage);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // After the start-up steps that restore the saved stage.
  int ExecutionOrder() const override { return 10; }
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  static constexpr float kSecondsPerMinute = 60;
  static constexpr float kStageFadeTime = 0.2f;

  void AdvanceRing();
  void UpdateDuringTutorial();
  void AdvanceTutorialBattle();
  // The next stage once the current one is won.
  void AdvanceStage();
  engine::Routine LoadStageRoutine();
  engine::Routine FadeRoutine(float time);
  void RemoveChildren(engine::GameObject* parent);

  std::vector<Subscription> subscriptions_;
  bool stageLoaded_ = false;  // a stage load has begun
};

}  // namespace game
