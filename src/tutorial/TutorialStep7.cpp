#include "tutorial/TutorialStep7.h"

#include "battle/BattleManager.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/ArtifactManager.h"
#include "platform/Engine.h"
#include "tutorial/TutorialManager2.h"
#include "ui/PanelsManager.h"
#include "ui/SelectionHighlight.h"

namespace game {

void TutorialStep7::Begin() {
  RegisterAccept([this] { AcceptClicked(); });
  if (HasKey(kReseedKey)) {
    // Back after this step's reseed: the tree's figure it showed first is
    // shown again, and the step goes on from the achievements.
    beginTutorial7 = true;
    Show(treeProgression);
    sentenceIndex = 2;
    step = 3;
    AcceptClicked();
    if (achievement != nullptr && achievement->collected) ResumeAfterTheAchievement();
  } else {
    Hear(GameEvents::performReseedEvent.Subscribe([this] { PerformedReseed(); }));
    Show(waveGoal);
  }
}

void TutorialStep7::Update() {
  const BattleManager* battle = BattleManager::instance;
  if (battle != nullptr && battle->GetTreeProgression() > 0 && !beginTutorial7) {
    beginTutorial7 = true;
    Hide(waveGoal);
    AcceptClicked();
  }
  const ArtifactManager* relics = ArtifactManager::Instance();
  if (relics != nullptr && relics->artifactsOwned > 0 && !relicPurchased) {
    relicPurchased = true;
    RelicPurchased();
  }
  const GameManager* game = GameManager::instance;
  if (game != nullptr && game->playerInfo.seeds >= kSeedsForARelic && !purchaseRelicTutorial) {
    purchaseRelicTutorial = true;
    AchievementCollected();
  }
  if (achievement != nullptr && achievement->collected && !achievementCollected) {
    achievementCollected = true;
    AcceptClicked();
  }
}

void TutorialStep7::ShowNextSentence() {
  ShowSentence(sentenceIndex);
  sentenceIndex += 1;
}

void TutorialStep7::SetNextSentence() {
  SetSentence(sentenceIndex);
  sentenceIndex += 1;
}

void TutorialStep7::AcceptClicked() {
  switch (step) {
    case 0:
      Show(treeProgression);
      ShowArrow(treeProgArrow, "up");
      ShowNextSentence();
      break;
    case 1:
      Hide(treeProgArrow);
      Show(reseedTap);
      SetNextSentence();
      break;
    case 2:
      CloseWindow();
      break;
    case 3:
      // In addition to a registration still there: then one press runs it twice.
      RegisterAccept([this] { AcceptClicked(); });
      Show(achievements);
      Show(achievementsTap);
      ShowNextSentence();
      break;
    case 4:
      if (BattleManager* battle = BattleManager::instance) battle->treeProgressBattle = false;
      CloseWindow();
      break;
    case 5:
      CloseWindow();
      Listen(ButtonOf(relicsExtraButton), [this] { RelicsExtraButtonClicked(); });
      break;
    // In the usual order this call comes from Update, once the achievement is collected; the
    // window was closed at step 5 and has to be shown again.
    case 6:
      Hide(achievementsTap);
      Hide(achievementWindow);
      Show(tutorialWindow);
      Show(relicsTab);
      Show(relicTabTap);
      relicsTabHandler_ = Listen(ButtonOf(relicsTab), [this] { RelicsTabClicked(); });
      ShowNextSentence();
      break;
    case 7:
      CloseWindow();
      break;
    default:
      return;
  }
  // The default case returns before this, so step stops at 8 and later calls do nothing.
  step += 1;
}

void TutorialStep7::PerformedReseed() {
  Hide(reseedTap);
  engine().preferences().SetInt(kReseedKey, 1);
  AcceptClicked();
}

// The achievement's seeds were collected before the player left: the step
// goes to where collecting them leads, the relics tab marked, since nothing
// else would move it on (the achievement test fires at once, and the seeds
// test not at all once a relic was bought with them).
void TutorialStep7::ResumeAfterTheAchievement() {
  achievementCollected = true;
  purchaseRelicTutorial = true;
  AcceptClicked();  // the battle stops
  AcceptClicked();  // the relic offers' button is heard
  const ArtifactManager* relics = ArtifactManager::Instance();
  if (relics != nullptr && relics->artifactsOwned > 0) {
    Show(relicsExtraButton);
    sentenceIndex += 1;  // the shop's sentence is passed: the relic is bought
  } else {
    AchievementCollected();
  }
  AcceptClicked();  // the relics tab and its marker
}

void TutorialStep7::RelicPurchased() {
  Hide(purchaseRelicTap);
  for (const Artifact* relic : artifacts) TutorialManager2::MakeBuyable({relic});
  Show(achievementsTap);
  Hide(achievementWindow);
}

void TutorialStep7::AchievementCollected() {
  Hide(achievementWindow);
  if (PanelsManager* panels = PanelsManager::instance) {
    panels->SetPanelActive(shopCanvas);
    panels->SetButtonsPanelActive(shopButtonsCanvas);
  }
  if (shopTab != nullptr && shopTab->parent() != nullptr)
    if (auto* highlight = shopTab->parent()->GetComponent<SelectionHighlight>())
      highlight->SelectTab(shopTab);
  Show(relicsExtraButton);
  Show(relicTap);
  // Uses up a sentence but leaves step alone: in the usual order sentence 3 is shown here while
  // step waits at 5, whose accept closes the window, and case 6 goes on with sentence 4.
  ShowNextSentence();
  Hide(achievementsTap);
}

void TutorialStep7::RelicsExtraButtonClicked() {
  Hide(relicTap);
  Show(purchaseRelicTap);
}

void TutorialStep7::RelicsTabClicked() {
  // Removed before completing, so that another tap on the tab does not complete the step again.
  Unlisten(ButtonOf(relicsTab), relicsTabHandler_);
  Hide(relicTabTap);
  Complete();
}

}  // namespace game
