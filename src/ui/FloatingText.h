#pragma once

#include <memory>

#include "core/CombatTypes.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LargeNumber.h"
#include "platform/Text.h"

namespace game {

// A short-lived number over the battlefield that rises and then fades.
// Numbers that come up close together in time and place would pile into
// one unreadable clump: a new one near others still young goes a line above
// the highest of them, and a little to the side, and since all rise alike
// they stay apart. A number alone shows where it was made.
class FloatingText : public engine::ComponentOf<FloatingText> {
 public:
  static constexpr std::string_view kTypeName = "FloatingText";

  engine::Text* textMesh = nullptr;  // taken when the object is made
  float disappearTimer = 0;          // seconds before the fade begins
  engine::Color textColor = engine::Color::White();
  float moveSpeed = 0.7f;  // units a second upwards
  engine::Vector3 origin;  // where it was asked for, before any crowding
  float age = 0;           // seconds of game time since it came up
  // The combatant a damage number is about (its object's lifetime, so that
  // a new object in a removed one's memory is not taken for it), and the
  // damage it shows; empty for a gain.
  std::weak_ptr<const void> target;
  engine::LargeNumber shownAmount;

  // A damage number: white for damage the hero takes, gold for damage dealt.
  static FloatingText& Create(engine::Engine& engine, engine::Vector3 position,
                              const engine::LargeNumber& damageAmount, NPCType nPCType);
  // A gain: "+" and the amount, in `color`, for a second before it fades.
  static FloatingText& Create(engine::Engine& engine, engine::Vector3 position,
                              const engine::LargeNumber& amount, engine::Color color);
  void Setup(const engine::LargeNumber& damageAmount, NPCType nPCType);
  // A hit on `victim`: a number of the hit's damage over it, or, when one
  // came up for the same combatant less than kMergeSeconds ago, that number
  // showing the sum of both, held up for its full time again. A burst of
  // blows reads as one figure instead of a column of small ones.
  static FloatingText& ShowDamage(engine::Engine& engine, const engine::GameObject& victim,
                                  const engine::LargeNumber& damageAmount, NPCType nPCType);
  static constexpr float kMergeSeconds = 0.3f;
  // Damage dealt to an enemy: a warm gold that stands out from the night's greens and blues.
  static constexpr engine::Color kDealtColor = engine::Color::FromBytes(0xFF, 0xD2, 0x4A);

  void Awake() override;
  // A live number enrols among those a new one must keep clear of, and
  // leaves when it goes.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static constexpr float kRiseSpeed = 0.7f;
  static constexpr float kDamageSeconds = 0.5f;
  static constexpr float kFadePerSecond = 5;
  // Numbers younger than this, made within this box of a new one's place
  // (world units), crowd it.
  static constexpr float kCrowdSeconds = 0.6f;
  static constexpr float kCrowdWidth = 0.9f;
  static constexpr float kCrowdHeight = 1.2f;
  // A line of a damage number, and the sideways step between stacked ones.
  static constexpr float kLineHeight = 0.45f;
  static constexpr float kSideStep = 0.2f;

  static FloatingText& Spawn(engine::Engine& engine, engine::Vector3 position);
  // Where a number asked for at `position` goes, clear of the young ones near it.
  static engine::Vector3 ClearPlace(engine::Engine& engine, engine::Vector3 position);
};

}  // namespace game
