/*
 * Teaches the first ritual in two sentences. Accepting the first closes the window but leaves
 * sentenceIndex at 0, until Update sees the ritual at its level and moves it to 1; the next accept
 * then completes the step.
 */
#include "tutorial/TutorialStep3.h"

namespace game {

void TutorialStep3::Begin() {
  RegisterAccept([this] { AcceptClicked(); });
  StartRoutine(DisplayAfter(1).Named("DisplayMessage"));
}

engine::Routine TutorialStep3::DisplayAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  DisplayMessage();
}

void TutorialStep3::DisplayMessage() {
  // Should the ritual reach its level during the opening delay, Update has already shown the
  // second sentence, and the first is dropped.
  if (sentenceIndex != 0) return;
  ShowSentence(0);
  ShowArrow(upgradeArrow, "right");
  ShowArrow(upgradeArrow2, "left");
}

void TutorialStep3::AcceptClicked() {
  if (sentenceIndex == 0) {
    Hide(upgradeArrow);
    Hide(upgradeArrow2);
    CloseWindow();
  } else if (sentenceIndex == 1) {
    CloseWindow();
    for (engine::GameObject* row : ritualsArray) Show(row);
    Complete();
  }
}

void TutorialStep3::Update() {
  if (ritual != nullptr && ritual->currentRitualLevel >= kLevelToFinish && sentenceIndex == 0) {
    sentenceIndex = 1;
    ShowSentence(1);
  }
}

}  // namespace game
