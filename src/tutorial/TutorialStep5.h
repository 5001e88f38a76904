#pragma once

#include "platform/PanelGroup.h"
#include "tutorial/TutorialStep.h"

namespace game {

// Step 5, the reseed: the equipment panel with an arrow at the gear's
// levels, then, once the battle holds at the reseed stage, a marker at the
// reseed control; the first reseed ends the step.
class TutorialStep5 : public TutorialStepOf<TutorialStep5> {
 public:
  static constexpr std::string_view kTypeName = "TutorialStep5";
  static constexpr int kReseedStage = 50;

  engine::GameObject* upgradeArrow = nullptr;
  engine::GameObject* seedArrow = nullptr;  // authored; not used
  engine::GameObject* seedTap = nullptr;
  engine::PanelGroup* equipmentCanvas = nullptr;
  engine::PanelGroup* equipmentButtonsCanvas = nullptr;
  // The equipment tab, marked as the chosen one with the equipment panel.
  engine::GameObject* equipmentTab = nullptr;
  // How far the battle is from the reseed stage, while the step waits for it.
  engine::GameObject* waveGoal = nullptr;

  int Number() const override { return 5; }

  void AcceptClicked();
  // Heard on every reseed for the rest of the run, after the step too.
  void PerformedReseed();

  void Update() override;

 protected:
  void Begin() override;
};

}  // namespace game
