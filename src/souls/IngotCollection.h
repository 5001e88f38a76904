#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/LargeNumber.h"
#include "platform/Vector.h"

namespace game {

// The tappable part of an ingot: it sits on a child of the ingot object and
// moves and removes that parent. Before its first frame it draws its worth;
// every frame it carries the ingot along a short arc down and to the left
// (game time) and counts its lifetime down (real time); a tap pays it into
// the ingots balance with a red "+amount" text and removes the ingot.
class IngotCollection : public engine::ComponentOf<IngotCollection> {
 public:
  static constexpr std::string_view kTypeName = "IngotCollection";
  // Carried by the object of every ingot's collection, so that the ingots on
  // the ground are found among the few of the tag rather than in the whole
  // scene.
  static constexpr std::string_view kTag = "Ingot";

  // Where the arc ends, from where it starts.
  static constexpr engine::Vector3 kArcOffset{-0.5f, -0.2f, 0};
  // The worth before the stage and the relics: 50 to 100, both included.
  static constexpr int kLeastWorth = 50;
  static constexpr int kMostWorth = 100;

  engine::LargeNumber amount;  // ingots a tap pays
  int stageNumber = 0;         // the stage it fell in, handed over by whoever dropped it
  engine::Vector3 targetPos;   // where the arc ends
  float speed = 0;             // authored: horizontal units per game second
  float arcHeight = 1;         // height of the arc's middle over the straight line
  float destroyTime = 0;       // authored: real seconds before an untapped ingot goes
  engine::Vector3 startPos;    // where the arc starts
  std::string pickupClip;      // authored: played by the interface's speaker on a tap

  // The object it moves and removes: its parent, or itself on a root.
  engine::GameObject& Ingot() const;

  // The worth: 50 to 100, plus the stage, times 1 + the relics' ingot gain;
  // and the arc's ends from the ingot's position.
  void Start() override;
  void Update() override;
  // Shows "+amount" in red where the tap landed, pays, sounds the pickup and
  // removes the ingot.
  void OnTapped() override;

 private:
  void Appraise();

  bool appraised_ = false;
};

}  // namespace game
