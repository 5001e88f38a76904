#pragma once

#include "platform/Component.h"

namespace game {

enum class ArrowDirection { NORTH = 0, EAST = 1, SOUTH = 2, WEST = 3 };

// A pointing arrow's nudge: it slides `distance` units to the right over a
// second, jumps back and rests a second, and so on. The direction is the
// way its picture points; the motion is the same for all four.
class ArrowAnimation : public engine::ComponentOf<ArrowAnimation> {
 public:
  static constexpr std::string_view kTypeName = "ArrowAnimation";

  ArrowDirection direction = ArrowDirection::EAST;
  float distance = 9;  // screen units (world units for an arrow in the world)
  float posX = 0;      // where it started
  float posY = 0;
  float placeHolder = 0;  // swapped with distance at the end of each second
  float t = 0;            // game seconds into the current second

  // Records the position it starts from: its place in its parent's rectangle
  // for an interface arrow, its transform's position otherwise.
  void Start() override;
  void Update() override;

 private:
  void Place(float x, float y);
};

}  // namespace game
