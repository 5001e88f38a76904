#include "tutorial/TutorialStep8.h"

#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "items/ArtifactManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/PanelsManager.h"
#include "ui/SelectionHighlight.h"

namespace game {

void TutorialStep8::Begin() {
  RegisterAccept([this] { AcceptClicked(); });
  ShowRelicsPanel();
  if (const Artifact* worn = WornRelic()) {
    ResumeWithTheRelicOn(*worn);
    return;
  }
  relicEquipped_ = &Hear(
      GameEvents::artifactChanged.Subscribe([this](Artifact*, Artifact*) { RelicEquipped(); }));
  ShowSentence(0);
  sentenceIndex = 1;
}

// The step speaks of the relics tab from its first sentence, also to a
// player whose launch opened on the rituals.
void TutorialStep8::ShowRelicsPanel() {
  if (PanelsManager* panels = PanelsManager::instance) {
    panels->SetPanelActive(relicsCanvas);
    panels->SetButtonsPanelActive(relicsButtonsCanvas);
  }
  if (relicsTab != nullptr && relicsTab->parent() != nullptr)
    if (auto* highlight = relicsTab->parent()->GetComponent<SelectionHighlight>())
      highlight->SelectTab(relicsTab);
}

const Artifact* TutorialStep8::WornRelic() {
  if (const ArtifactManager* relics = ArtifactManager::Instance())
    for (const auto& worn : relics->currentArtifacts)
      if (worn != nullptr) return worn.get();
  return nullptr;
}

// Back with a relic already on: putting it on again would take a second
// relic, so the step goes on from the level, or from the speed boost once
// the relic has one.
void TutorialStep8::ResumeWithTheRelicOn(const Artifact& relic) {
  step = 1;
  sentenceIndex = 1;
  AcceptClicked();
  if (relic.level > 0) {
    step = 3;
    RelicUpgraded();
  }
}

void TutorialStep8::ShowNextSentence() {
  ShowSentence(sentenceIndex);
  sentenceIndex += 1;
}

void TutorialStep8::AcceptClicked() {
  switch (step) {
    case 0:
      CloseWindow();
      Show(equipRelicTap);
      equipHandler_ = Listen(ButtonOf(relicEquipButton), [this] { EquipButtonClicked(); });
      break;
    case 1:
      ShowNextSentence();
      Show(upgradeRelicTap);
      break;
    case 2:
      upgradeHandler_ = Listen(ButtonOf(relicUpgradeButton), [this] { RelicUpgraded(); });
      CloseWindow();
      break;
    case 3:
      adHandler_ = Listen(ButtonOf(watchAdButton), [this] { AdButtonClicked(); });
      CloseWindow();
      break;
    // Reached after the tutorial has ended: the ad press showed sentence 3, so two accepts write 4
    // and 5 and the next closes the window.
    case 4:
    case 5:
      SetSentence(sentenceIndex);
      sentenceIndex += 1;
      break;
    case 6:
    case 7:
      CloseWindow();
      break;
    default:
      return;
  }
  step += 1;
}

void TutorialStep8::EquipButtonClicked() {
  Hide(equipRelicTap);
  Unlisten(ButtonOf(relicEquipButton), equipHandler_);
  Show(chooseRelicTap);
}

void TutorialStep8::RelicEquipped() {
  Hide(chooseRelicTap);
  AcceptClicked();
  if (relicEquipped_ != nullptr) relicEquipped_->Reset();
}

void TutorialStep8::RelicUpgraded() {
  Unlisten(ButtonOf(relicUpgradeButton), upgradeHandler_);
  Hide(upgradeRelicTap);
  Hide(chooseRelicTap);
  ShowNextSentence();
  Show(clock);
  Show(clockDuration);
  Show(clockTap);
}

void TutorialStep8::AdButtonClicked() {
  Unlisten(ButtonOf(watchAdButton), adHandler_);
  for (engine::GameObject* ritual : rituals) Show(ritual);
  for (engine::GameObject* slot : artifactSlots) Show(slot);
  Hide(clockTap);
  ShowNextSentence();
  if (BattleManager* battle = BattleManager::instance) battle->tutorialOver = true;
  // The accept handler has to outlast this call, since cases 4 to 6 are still to be pressed.
  Complete(false);
  // What a returning player finds once the tutorial is over is there now,
  // the tutorial's relics among it.
  if (TutorialManager2* manager = TutorialManager2::instance) manager->RevealFinishedSteps();
}

}  // namespace game
