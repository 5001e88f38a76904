/*
 * Opens the equipment panel and waits in sentence 0 until Update sees the battle reach the reseed
 * stage, then marks the reseed control and lets accept presses page through the remaining
 * sentences until a reseed event completes the step.
 */
#include "tutorial/TutorialStep5.h"

#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "ui/PanelsManager.h"
#include "ui/SelectionHighlight.h"

namespace game {

void TutorialStep5::Begin() {
  Hear(GameEvents::performReseedEvent.Subscribe([this] { PerformedReseed(); }));
  if (PanelsManager* panels = PanelsManager::instance) {
    panels->SetPanelActive(equipmentCanvas);
    panels->SetButtonsPanelActive(equipmentButtonsCanvas);
  }
  if (equipmentTab != nullptr && equipmentTab->parent() != nullptr)
    if (auto* highlight = equipmentTab->parent()->GetComponent<SelectionHighlight>())
      highlight->SelectTab(equipmentTab);
  RegisterAccept([this] { AcceptClicked(); });
  ShowSentence(0);
  ShowArrow(upgradeArrow, "right");
  Show(waveGoal);
}

void TutorialStep5::Update() {
  const BattleManager* battle = BattleManager::instance;
  // Requiring sentenceIndex 0 makes this fire once: at stage 50 the index becomes 1, and
  // AcceptClicked shows sentence 1 and leaves it at 2.
  if (battle != nullptr && battle->stageNumber >= kReseedStage && sentenceIndex == 0) {
    Hide(upgradeArrow);
    Hide(waveGoal);
    sentenceIndex = 1;
    AcceptClicked();
  }
}

void TutorialStep5::AcceptClicked() {
  switch (sentenceIndex) {
    case 0:
      // The sentence stays the first until the battle reaches the reseed.
      Hide(upgradeArrow);
      CloseWindow();
      break;
    case 1:
      Show(seedTap);
      ShowSentence(1);
      sentenceIndex = 2;
      break;
    case 2:
      SetSentence(2);
      sentenceIndex = 3;
      break;
    case 3:
      // The index stays at 3, so closing the window finishes nothing; the step still waits for the
      // reseed event.
      CloseWindow();
      break;
    default:
      break;
  }
}

void TutorialStep5::PerformedReseed() {
  Hide(seedTap);
  CloseWindow();
  Complete();
}

}  // namespace game
