#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Text.h"

namespace game {

// How far a step that waits for a wave still has to go: the wave the
// battle stands at beside the one the step waits for ("Wave 41 / 50"),
// written every frame while its object shows.
class WaveGoal : public engine::ComponentOf<WaveGoal> {
 public:
  static constexpr std::string_view kTypeName = "WaveGoal";

  engine::Text* text = nullptr;
  int goal = 0;
  // Authored: {0} is the current wave, {1} the goal.
  std::string format = "Wave {0} / {1}";

  // The format filled in; a wave beyond the goal shows as the goal.
  static std::string Describe(const std::string& format, int wave, int goal);

  void OnEnable() override;
  void Update() override;

 private:
  void Write();
};

}  // namespace game
