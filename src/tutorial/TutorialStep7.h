#pragma once

#include <vector>

#include "achievements/Achievements.h"
#include "items/Artifact.h"
#include "platform/PanelGroup.h"
#include "tutorial/TutorialStep.h"

namespace game {

// Step 7, tree progression, achievements and relics: a small state machine
// driven by `step`. The tree's first new age shows its figure and a marker
// at the reseed; after the reseed the achievements open, their reward buys
// a first relic in the shop, and a tap on the relics tab ends the step.
class TutorialStep7 : public TutorialStepOf<TutorialStep7> {
 public:
  static constexpr std::string_view kTypeName = "TutorialStep7";
  // Written at this step's reseed: a restart goes on after it.
  static constexpr const char* kReseedKey = "Tut7PerformedReseed";
  static constexpr int kSeedsForARelic = 100;
  // The wave at which the tree reaches its next age, which the step waits for.
  static constexpr int kTreeStage = 100;

  engine::GameObject* treeProgression = nullptr;
  engine::GameObject* relicsTab = nullptr;
  engine::GameObject* relicsExtraButton = nullptr;
  // The shop tab, marked as the chosen one when the step shows the shop.
  engine::GameObject* shopTab = nullptr;
  engine::PanelGroup* shopCanvas = nullptr;
  engine::PanelGroup* shopButtonsCanvas = nullptr;
  engine::GameObject* achievements = nullptr;  // the achievements button
  // The achievement the step waits for; the achievement manager's.
  const Achievements* achievement = nullptr;
  engine::GameObject* treeProgArrow = nullptr;
  engine::GameObject* achievementsArrow = nullptr;  // authored; not used
  engine::GameObject* achievementsTap = nullptr;
  engine::GameObject* reseedArrow = nullptr;  // authored; not used
  engine::GameObject* reseedTap = nullptr;
  engine::GameObject* relicTap = nullptr;
  engine::GameObject* purchaseRelicTap = nullptr;
  engine::GameObject* relicTabTap = nullptr;
  engine::GameObject* achievementWindow = nullptr;
  // How far the battle is from the tree's next age, while the step waits for it.
  engine::GameObject* waveGoal = nullptr;
  std::vector<const Artifact*> artifacts;  // made buyable after the first relic; not owned
  int step = 0;
  bool beginTutorial7 = false;
  bool relicPurchased = false;
  bool purchaseRelicTutorial = false;
  bool achievementCollected = false;

  int Number() const override { return 7; }

  void AcceptClicked();
  void PerformedReseed();
  void RelicPurchased();
  void AchievementCollected();
  void RelicsExtraButtonClicked();
  void RelicsTabClicked();

  // The four tests, in order, each firing once.
  void Update() override;

 protected:
  void Begin() override;

 private:
  void ResumeAfterTheAchievement();
  // The next sentence shown, or only written, and counted.
  void ShowNextSentence();
  void SetNextSentence();

  engine::Button::HandlerId relicsTabHandler_ = 0;
};

}  // namespace game
