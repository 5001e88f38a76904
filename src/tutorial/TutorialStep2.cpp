#include "tutorial/TutorialStep2.h"

#include "core/GameManager.h"
#include "platform/Engine.h"
#include "ui/GameAssets.h"
#include "ui/Settings.h"

namespace game {

void TutorialStep2::Begin() {
  if (HasKey(kSoulCounterKey)) {
    // A player back after freeing the soul: the gravestone is spent and the
    // income runs, so only the souls are left to watch.
    Hide(graveButton);
    RevealTheSouls();
    return;
  }
  RegisterAccept([this] { AcceptClicked(); });
  StartRoutine(DisplayAfter(1).Named("DisplayMessage"));
}

engine::Routine TutorialStep2::DisplayAfter(double seconds) {
  co_await engine::WaitSeconds{seconds};
  DisplayMessage();
}

void TutorialStep2::DisplayMessage() {
  // Indexes 0 to 2 show a sentence; the accept at 2 makes it 3 and lands here. Removing the accept
  // handlers keeps the index from moving past the value this test needs.
  if (sentenceIndex == kSentences) {
    Show(graveArrow);
    tapAvailable = true;
    RemoveAcceptHandlers();
    CloseWindow();
    return;
  }
  ShowSentence(sentenceIndex);
}

void TutorialStep2::AcceptClicked() {
  sentenceIndex += 1;
  DisplayMessage();
}

void TutorialStep2::GravestoneClicked() {
  // Clearing the flag keeps further taps during the fade from freeing more souls.
  if (!tapAvailable) return;
  tapAvailable = false;
  fadeOutGravestone = true;
  if (soulSpawn != nullptr) {
    // As a fallen enemy's soul is made: at the place, in the scene's root.
    engine::GameObject& freed = engine().Instantiate(*GameAssets::i().soul);
    freed.transform.position = soulSpawn->WorldPosition();
  }
  Hide(graveArrow);
  if (audioSource != nullptr) Settings::PlayEffect(*audioSource, audioSource->clip);
  StartRoutine(RevealSouls().Named("RevealSouls"));
}

engine::Routine TutorialStep2::RevealSouls() {
  co_await engine::WaitSeconds{1};
  engine().preferences().SetString(kSoulCounterKey, "true");
  RevealTheSouls();
}

void TutorialStep2::RevealTheSouls() {
  Show(soulsCurrencyObj);
  ShowArrow(soulArrow, "up");
}

void TutorialStep2::Update() {
  const GameManager* game = GameManager::instance;
  if (game != nullptr && game->playerInfo.souls >= kSoulsToFinish) {
    Hide(soulArrow);
    // However the souls came, the step that counts them leaves them shown.
    Show(soulsCurrencyObj);
    Complete();
    return;
  }
  if (!fadeOutGravestone || graveButton == nullptr) return;
  auto* image = graveButton->GetComponent<engine::Image>();
  if (image == nullptr) return;
  const float alpha = image->color.a - 0.5f * engine().time().deltaTime();
  image->color = engine::Color{1, 1, 1, alpha};
  if (alpha <= 0) {
    fadeOutGravestone = false;
    Hide(graveButton);
  }
}

}  // namespace game
