/*
 * Opens the first battle once the ritual reaches its level, then leads accept through three
 * sentences to the equipment tab, whose tap completes the step. Update starts PortalRoutine anew
 * each frame until battleStarted is set, so the routine's first part also serves as the test for
 * the end of the opening.
 */
#include "tutorial/TutorialStep4.h"

#include "battle/BattleManager.h"
#include "platform/Animator.h"
#include "platform/Engine.h"

namespace game {

void TutorialStep4::Begin() {
  if (BattleManager::instance != nullptr) BattleManager::instance->kills = 1;
  RegisterAccept([this] { AcceptClick(); });
}

void TutorialStep4::Update() {
  if (ritual != nullptr && ritual->currentRitualLevel >= kLevelToOpen && !battleStarted)
    StartRoutine(PortalRoutine().Named("PortalRoutine"));
}

engine::Routine TutorialStep4::PortalRoutine() {
  if (BattleManager::instance != nullptr) BattleManager::instance->kills = 0;
  Show(portalAnim);
  const auto* opening =
      portalAnim != nullptr ? portalAnim->GetComponentInChildren<engine::Animator>(true) : nullptr;
  // Below 1 the opening is still playing: this run ends and the next frame's tries again. Without
  // an animator the portal opens at once.
  if (opening != nullptr && opening->normalizedTime() < 1) co_return;
  // Set before the first wait, so that Update starts no further routine while this one is
  // suspended and a single enemy is made.
  battleStarted = true;
  Hide(portalAnim);
  Show(portal);
  co_await engine::WaitSeconds{0.5};
  if (enemy != nullptr && spawnPoint != nullptr) {
    engine::GameObject& copy = engine().Instantiate(enemy->gameObject(), spawnPoint);
    copy.transform.position = {0, 0, 0};
    enemy = copy.GetComponent<EnemyStats>();
  }
  co_await engine::WaitSeconds{3};
  ShowSentence(sentenceIndex);
}

void TutorialStep4::AcceptClick() {
  if (sentenceIndex == 0) {
    ShowArrow(waveArrow, "up");
    Show(killsText);
    Show(waveText);
    sentenceIndex = 1;
    SetSentence(1);
  } else if (sentenceIndex == 1) {
    Hide(waveArrow);
    Show(equipmentTap);
    Show(equipmentTab);
    tabHandler_ = Listen(ButtonOf(equipmentTab), [this] { EquipmentTabClicked(); });
    sentenceIndex = 2;
    SetSentence(2);
  } else if (sentenceIndex == 2) {
    CloseWindow();
  }
}

void TutorialStep4::EquipmentTabClicked() {
  if (BattleManager::instance != nullptr) BattleManager::instance->reseedBattle = true;
  Hide(equipmentTap);
  Unlisten(ButtonOf(equipmentTab), tabHandler_);
  Complete();
}

}  // namespace game
