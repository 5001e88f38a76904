#pragma once

#include "core/CombatTypes.h"
#include "platform/Component.h"
#include "platform/Engine.h"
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

  // A damage number: white for damage the hero takes, red for damage dealt.
  static FloatingText& Create(engine::Engine& engine, engine::Vector3 position,
                              const engine::LargeNumber& damageAmount, NPCType nPCType);
  // A gain: "+" and the amount, in `color`, for a second before it fades.
  static FloatingText& Create(engine::Engine& engine, engine::Vector3 position,
                              const engine::LargeNumber& amount, engine::Color color);
  void Setup(const engine::LargeNumber& damageAmount, NPCType nPCType);

  void Awake() override;
  // A live number enrols among those a new one must keep clear of, and
  // leaves when it goes.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static constexpr float kRiseSpeed = 0.7f;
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
