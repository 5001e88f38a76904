#pragma once

#include "battle/EnemyStats.h"
#include "rituals/RitualDisplay.h"
#include "tutorial/TutorialStep.h"

namespace game {

// Step 4, the first battle: once the first ritual runs by itself the portal
// opens and a single enemy comes through; three sentences show the wave and
// the kills and lead to the equipment tab, whose tap ends the step and lets
// the battle run up to the reseed.
class TutorialStep4 : public TutorialStepOf<TutorialStep4> {
 public:
  static constexpr std::string_view kTypeName = "TutorialStep4";
  static constexpr int kLevelToOpen = 10;

  engine::GameObject* killsText = nullptr;
  engine::GameObject* waveText = nullptr;
  engine::GameObject* equipmentTab = nullptr;
  engine::GameObject* waveArrow = nullptr;
  engine::GameObject* equipmentTap = nullptr;
  engine::GameObject* equipmentArrow = nullptr;  // authored; not used
  engine::GameObject* portalAnim = nullptr;      // plays the opening once shown
  engine::GameObject* portal = nullptr;
  // The tutorial enemy's template; once it is made, the enemy.
  const EnemyStats* enemy = nullptr;
  engine::GameObject* spawnPoint = nullptr;
  RitualDisplay* ritual = nullptr;  // the first ritual's row
  bool battleStarted = false;

  int Number() const override { return 4; }

  void AcceptClick();
  void EquipmentTabClicked();

  void Update() override;

 protected:
  void Begin() override;

 private:
  // Runs again every frame until the opening has played to its end.
  engine::Routine PortalRoutine();

  engine::Button::HandlerId tabHandler_ = 0;
};

}  // namespace game
