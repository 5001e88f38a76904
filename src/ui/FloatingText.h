#pragma once

#include "core/CombatTypes.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/LargeNumber.h"
#include "platform/Text.h"

namespace game {

// A short-lived number over the battlefield that rises and then fades.
class FloatingText : public engine::ComponentOf<FloatingText> {
 public:
  static constexpr std::string_view kTypeName = "FloatingText";

  engine::Text* textMesh = nullptr;  // taken when the object is made
  float disappearTimer = 0;          // seconds before the fade begins
  engine::Color textColor = engine::Color::White();
  float moveSpeed = 0.7f;  // units a second upwards

  // A damage number: white for damage the hero takes, red for damage dealt.
  static FloatingText& Create(engine::Engine& engine, engine::Vector3 position,
                              const engine::LargeNumber& damageAmount, NPCType nPCType);
  // A gain: "+" and the amount, in `color`, for a second before it fades.
  static FloatingText& Create(engine::Engine& engine, engine::Vector3 position,
                              const engine::LargeNumber& amount, engine::Color color);
  void Setup(const engine::LargeNumber& damageAmount, NPCType nPCType);

  void Awake() override;
  void Update() override;

 private:
  static constexpr float kRiseSpeed = 0.7f;
  static constexpr float kFadePerSecond = 5;

  static FloatingText& Spawn(engine::Engine& engine, engine::Vector3 position);
};

}  // namespace game
