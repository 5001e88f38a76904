#pragma once

#include <vector>

#include "achievements/Achievements.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// One row of the achievements window: the goal's picture, text and reward,
// a cover while it is not completed, and the collect button once it is.
class AchievementDisplay : public engine::ComponentOf<AchievementDisplay> {
 public:
  static constexpr std::string_view kTypeName = "AchievementDisplay";

  // The goal shown; it lives in the manager's list, which outlives the row.
  Achievements* currentAchievement = nullptr;
  // Authored on the row: the goals it moves on to after a collection, from
  // achievementIndex + 1. Empty, a collected row goes.
  std::vector<Achievements*> achievementGroup;
  int achievementIndex = 0;
  engine::Text* reward = nullptr;
  engine::Image* image = nullptr;
  engine::Text* description = nullptr;
  engine::GameObject* panel = nullptr;  // the cover of an open goal
  engine::GameObject* collectButton = nullptr;
  engine::AudioSource* collectSound = nullptr;
  bool completed = false;  // no operation uses it
  bool collected = false;  // no operation uses it

  // Collects the goal shown: its seeds are paid; then the row shows the next
  // goal of its group, or hides when there is none.
  void ReceiveRewards();

  // A row is a copy of a template, whose buttons carry no handlers: the row
  // wires its own collect button.
  void Awake() override;
  // Writes the texts of the goal shown, and uncovers a completed one.
  void Start() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void WriteTexts();
};

}  // namespace game
