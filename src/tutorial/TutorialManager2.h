#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/Artifact.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

class TutorialStep;

// Decides which tutorial step runs and what a returning player sees: when
// it is created it reveals what the finished steps have unlocked (a step is
// finished when its key "tutorial2" ... "tutorial8" is in the preference
// store), and every frame it activates the first step not yet finished.
// Once all seven are finished it deactivates itself.
class TutorialManager2 : public engine::ComponentOf<TutorialManager2> {
 public:
  static constexpr std::string_view kTypeName = "TutorialManager2";
  static constexpr int kFirstStep = 2;
  static constexpr int kLastStep = 8;
  // The scene's manager, claimed when it wakes; null when there is none.
  static TutorialManager2* instance;

  // Authored: treat the whole tutorial as done.
  bool setAllTutorialKeys = false;
  // Ritual rows hidden until their steps; the first four come with step 3.
  std::vector<engine::GameObject*> rituals;
  // Relics buyable in the shop once the tutorial is over; not owned.
  std::vector<const Artifact*> artifacts;
  // Relic slots hidden until the tutorial is over.
  std::vector<engine::GameObject*> artifactSlots;
  engine::GameObject* portal = nullptr;
  engine::GameObject* waveContainer = nullptr;
  engine::GameObject* killsText = nullptr;  // the kill count with its label
  engine::GameObject* treeStage = nullptr;  // authored; not used
  engine::GameObject* tutorialStep2 = nullptr;
  engine::GameObject* tutorialStep3 = nullptr;
  engine::GameObject* tutorialStep4 = nullptr;
  engine::GameObject* tutorialStep5 = nullptr;
  engine::GameObject* tutorialStep6 = nullptr;
  engine::GameObject* tutorialStep7 = nullptr;
  engine::GameObject* tutorialStep8 = nullptr;
  engine::GameObject* soulsCurrency = nullptr;
  engine::GameObject* ingotsCurrency = nullptr;
  engine::GameObject* seedsCurrency = nullptr;
  engine::GameObject* waveNumber = nullptr;  // authored; not used
  engine::GameObject* kills = nullptr;       // authored; not used
  engine::GameObject* treeProgress = nullptr;
  engine::GameObject* achievementButton = nullptr;
  engine::GameObject* clock = nullptr;       // the game-speed button
  engine::GameObject* clockTimer = nullptr;  // the boost's time left
  engine::GameObject* equipmentTab = nullptr;
  engine::GameObject* relicsTab = nullptr;
  engine::GameObject* relicsExtraButton = nullptr;
  engine::GameObject* shopTab = nullptr;
  bool tutorial2Complete = false;
  bool tutorial3Complete = false;
  bool tutorial4Complete = false;
  bool tutorial5Complete = false;
  bool tutorial6Complete = false;
  bool tutorial7Complete = false;
  bool tutorial8Complete = false;
  // Goes with the tutorial: the settings' Skip tutorial control.
  engine::GameObject* skipControl = nullptr;

  // "tutorial2" ... "tutorial8".
  static std::string KeyOf(int step);
  // The complete flag of step 2 ... 8.
  bool& CompleteFlag(int step);
  bool CompleteFlag(int step) const;
  engine::GameObject* StepObject(int step) const;
  // The first step not yet finished, 2 to 8; 0 once the tutorial is over.
  int CurrentStep() const;
  // The step component of step 2 ... 8, or null.
  TutorialStep* Step(int step) const;

  // What the finished steps have unlocked: shows it, sets the battle's
  // tutorial modes and lists the tutorial's relics in the shop. Hides
  // nothing, so that it may run again while the game runs.
  void RevealFinishedSteps();
  // Writes every tutorial key and marks every step finished.
  void SetAllTutorialKeys();
  // The tutorial over at once, for a player who has played before: every
  // key written and everything revealed, as with setAllTutorialKeys, and
  // the step running, with its window and markers, gone.
  void FinishTutorial();
  // Adds `relics` to the shop's purchasable relics, leaving out those
  // already listed or owned, and reprices the relic offers.
  static void MakeBuyable(const std::vector<const Artifact*>& relics);
  // The field names of the screen parts shown now, in field order; the
  // rituals and relic slots count when every one of them is shown.
  std::vector<std::string> ShownParts() const;

  // The creation step: claims the instance, writes all keys if
  // setAllTutorialKeys is set, hides the rituals and reveals what the
  // finished steps unlocked.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
