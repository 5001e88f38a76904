#include "ui/FloatingText.h"

#include <string>
#include <utility>

#include "ui/GameAssets.h"
#include "core/Notations.h"

namespace game {

FloatingText& FloatingText::Spawn(engine::Engine& engine, engine::Vector3 position) {
  engine::GameObject& copy = engine.Instantiate(*GameAssets::i().damageFloatingText);
  copy.transform.position = position;
  copy.transform.rotation = 0;
  return *copy.GetComponent<FloatingText>();
}

FloatingText& FloatingText::Create(engine::Engine& engine, engine::Vector3 position,
                                   const engine::LargeNumber& damageAmount, NPCType nPCType) {
  FloatingText& text = Spawn(engine, position);
  text.Setup(damageAmount, nPCType);
  return text;
}

FloatingText& FloatingText::Create(engine::Engine& engine, engine::Vector3 position,
                                   const engine::LargeNumber& amount, engine::Color color) {
  FloatingText& text = Spawn(engine, position);
  if (text.textMesh != nullptr) {
    // Built up in a fresh string: GCC 12 warns falsely (-Wrestrict) when a
    // short literal is put before a temporary, or assigned over a string.
    std::string shown(1, '+');
    shown += Notations::SmallNotation(amount);
    text.textMesh->text = std::move(shown);
  }
  text.disappearTimer = 1;
  text.textColor = color;
  return text;
}

void FloatingText::Setup(const engine::LargeNumber& damageAmount, NPCType nPCType) {
  if (textMesh != nullptr) textMesh->text = Notations::SmallNotation(damageAmount);
  textColor = nPCType == NPCType::PLAYER ? engine::Color::White() : engine::Color{1, 0, 0, 1};
  disappearTimer = 0.5f;
}

void FloatingText::Awake() {
  textMesh = gameObject().GetComponent<engine::Text>();
}

void FloatingText::Update() {
  const float dt = engine().time().deltaTime();
  moveSpeed = kRiseSpeed;
  transform().position.y += moveSpeed * dt;
  disappearTimer -= dt;
  if (textMesh != nullptr) textMesh->color = textColor;
  if (disappearTimer < 0) {
    textColor.a -= kFadePerSecond * dt;
    if (textColor.a < 0) engine().Destroy(gameObject());
  }
}

}  // namespace game
