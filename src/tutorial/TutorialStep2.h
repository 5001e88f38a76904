#pragma once

#include "platform/AudioSource.h"
#include "platform/Image.h"
#include "tutorial/TutorialStep.h"

namespace game {

// Step 2, the gravestone and the first souls: three sentences, then a tap
// on the gravestone frees a soul that flies to the tree, the souls display
// appears with the passive income, and the step ends at 25 souls. A player
// back after the soul was freed finds the souls display and its arrow.
class TutorialStep2 : public TutorialStepOf<TutorialStep2> {
 public:
  static constexpr std::string_view kTypeName = "TutorialStep2";
  static constexpr int kSoulsToFinish = 25;
  // The sentence whose turn arms the gravestone instead.
  static constexpr int kSentences = 3;
  // Written once the freed soul has shown the souls: the passive income.
  static constexpr const char* kSoulCounterKey = "soulCounter";

  engine::GameObject* graveArrow = nullptr;
  engine::GameObject* soulArrow = nullptr;
  engine::AudioSource* audioSource = nullptr;  // the gravestone's sound
  engine::GameObject* soulsCurrencyObj = nullptr;
  engine::GameObject* soul = nullptr;       // authored; not used
  engine::GameObject* soulSpawn = nullptr;  // where the first soul appears
  engine::GameObject* graveButton = nullptr;
  bool tapAvailable = false;
  bool fadeOutGravestone = false;

  int Number() const override { return 2; }

  void DisplayMessage();
  void AcceptClicked();
  // Bound to the gravestone's button when the scene is made.
  void GravestoneClicked();

  void Update() override;

 protected:
  void Begin() override;

 private:
  engine::Routine DisplayAfter(double seconds);
  engine::Routine RevealSouls();
  void RevealTheSouls();
};

}  // namespace game
