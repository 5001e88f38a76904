#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/RectTransform.h"
#include "platform/Vector.h"

namespace game {

// The authored part of the tutorial: what each step says and where its
// window stands, the pictures of the arrows, tap markers, gravestone and
// portal, and what the steps hand the player.
struct TutorialContent {
  // Where an arrow or a tap marker stands by the control it points at.
  struct MarkerLayout {
    // The point of the control's rectangle it is set by, as fractions of
    // its width and height, and where its centre goes from there, in
    // screen units.
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 offset{};
    float size = 40;  // the marker's square side, in screen units
    float slide = 9;  // how far an arrow's nudge carries it to the right
  };
  struct Step {
    std::string name;  // tutorialStep2 ... tutorialStep8
    engine::Rect window;
    std::vector<std::string> sentences;
    // By marker name: every marker the step shows, and no other.
    std::map<std::string, MarkerLayout, std::less<>> markers;

    // The layout of a marker the content was checked to hold.
    const MarkerLayout& Marker(std::string_view name) const;
  };
  // The seven steps, 2 to 8, in order.
  std::vector<Step> steps;
  std::string windowFrame;
  float textSize = 21;
  std::string acceptLabel;
  // Between the window's frame and its sentence, on every side.
  float textPadding = 22;
  // Where a step that waits for a wave says how far it is.
  struct WaveGoal {
    std::string format;  // {0} the wave, {1} the wave waited for
    engine::Rect frame;
    float textSize = 20;
  } waveGoal;
  // Arrow pictures by the way they point.
  std::string arrowUp, arrowRight, arrowDown, arrowLeft;
  engine::AnimationClip tapMarker;  // loops
  std::string gravestoneSprite;
  std::string gravestoneSound;
  std::string portalSprite;
  engine::AnimationClip portalOpening;       // plays once
  std::string tutorialEnemy;                 // the enemy kind of the first fight
  std::string tutorialEquipment;             // the shop's one offer of step 6, a TIER_ONE item
  std::string achievement;                   // the achievement id step 7 waits for
  std::vector<std::string> stepSevenRelics;  // buyable after the first relic
  std::vector<std::string> tutorialRelics;   // buyable once the tutorial is over
  struct Skip {
    std::string label, question, confirm, cancel;
  } skip;

  // The step numbered `number` (2 to 8).
  const Step& StepNumber(int number) const { return steps[static_cast<std::size_t>(number - 2)]; }

  // How many sentences each step's state machine reads, steps 2 to 8.
  static constexpr int kSentenceCounts[] = {3, 2, 3, 3, 6, 5, 6};
  // The markers each step shows, steps 2 to 8.
  static const std::vector<std::string_view>& MarkerNames(int number);

  // Reads content/tutorial/tutorial.json under `contentDir` and checks the
  // enemy, the item, the relics and the achievement it names against the
  // battle's, the items' and the achievements' content there; throws
  // ContentError naming file, entry and field.
  static TutorialContent Load(const std::filesystem::path& contentDir);
};

}  // namespace game
