#pragma once

#include <vector>

#include "rituals/RitualDisplay.h"
#include "tutorial/TutorialStep.h"

namespace game {

// Step 3, the first ritual: arrows at the first ritual's controls until
// the player accepts, then a second sentence once that ritual reaches
// level 10; its accept shows the next rituals and ends the step.
class TutorialStep3 : public TutorialStepOf<TutorialStep3> {
 public:
  static constexpr std::string_view kTypeName = "TutorialStep3";
  static constexpr int kLevelToFinish = 10;

  RitualDisplay* ritual = nullptr;  // the first ritual's row
  std::vector<engine::GameObject*> ritualsArray;
  engine::GameObject* upgradeArrow = nullptr;
  engine::GameObject* upgradeArrow2 = nullptr;

  int Number() const override { return 3; }

  void DisplayMessage();
  void AcceptClicked();

  void Update() override;

 protected:
  void Begin() override;

 private:
  engine::Routine DisplayAfter(double seconds);
};

}  // namespace game
