#pragma once

#include <vector>

#include "items/Artifact.h"
#include "platform/PanelGroup.h"
#include "tutorial/TutorialStep.h"

namespace game {

// Step 8, relics and the game-speed boost: a small state machine driven by
// `step`. The player puts a relic on, levels it, and presses the ad button
// of the game-speed window, which ends the tutorial; the window's last
// sentences are read after that, since its accept handler stays. A player
// back with a relic on goes on from the level or from the boost.
class TutorialStep8 : public TutorialStepOf<TutorialStep8> {
 public:
  static constexpr std::string_view kTypeName = "TutorialStep8";

  engine::GameObject* equipRelicTap = nullptr;
  engine::GameObject* upgradeRelicTap = nullptr;
  engine::GameObject* clockTap = nullptr;
  // In the comparison window the equip button opens: on the first relic
  // listed, then on the window's Equip button.
  engine::GameObject* chooseRelicTap = nullptr;
  engine::GameObject* relicEquipButton = nullptr;
  engine::GameObject* relicUpgradeButton = nullptr;
  engine::GameObject* watchAdButton = nullptr;
  engine::GameObject* clock = nullptr;
  engine::GameObject* clockDuration = nullptr;
  std::vector<engine::GameObject*> rituals;
  std::vector<engine::GameObject*> artifactSlots;
  // The relics panel, its buttons strip and its tab, shown as the step begins.
  engine::PanelGroup* relicsCanvas = nullptr;
  engine::PanelGroup* relicsButtonsCanvas = nullptr;
  engine::GameObject* relicsTab = nullptr;
  int step = 0;

  int Number() const override { return 8; }

  void AcceptClicked();
  void EquipButtonClicked();
  // The first relic put on after the step began; heard once.
  void RelicEquipped();
  void RelicUpgraded();
  void AdButtonClicked();

 protected:
  void Begin() override;

 private:
  void ShowNextSentence();
  void ShowRelicsPanel();
  static const Artifact* WornRelic();
  void ResumeWithTheRelicOn(const Artifact& relic);

  Subscription* relicEquipped_ = nullptr;
  engine::Button::HandlerId equipHandler_ = 0;
  engine::Button::HandlerId upgradeHandler_ = 0;
  engine::Button::HandlerId adHandler_ = 0;
};

}  // namespace game
