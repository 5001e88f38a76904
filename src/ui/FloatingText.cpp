#include "ui/FloatingText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/Notations.h"
#include "core/RunScope.h"
#include "ui/GameAssets.h"

namespace game {
namespace {

// The numbers on show: a battle makes several a second, and finding them by
// a walk over the whole scene took most of a frame. Dropped with the run.
std::vector<FloatingText*>& LiveTexts() {
  static std::vector<FloatingText*> live;
  return live;
}

bool& DropArranged() {
  static bool arranged = false;
  return arranged;
}

}  // namespace

engine::Vector3 FloatingText::ClearPlace(engine::Engine& engine, engine::Vector3 position) {
  int crowd = 0;
  float highest = 0;
  for (const FloatingText* other : LiveTexts()) {
    // Another engine of this process (tests keep several) has its own battle.
    if (&other->engine() != &engine) continue;
    if (other->age >= kCrowdSeconds || std::abs(other->origin.x - position.x) > kCrowdWidth ||
        std::abs(other->origin.y - position.y) > kCrowdHeight)
      continue;
    const float y = other->transform().position.y;
    highest = crowd == 0 ? y : std::max(highest, y);
    ++crowd;
  }
  if (crowd == 0) return position;
  // Left and right by turns, so that a column of numbers reads as a column.
  const float side = crowd % 2 == 1 ? kSideStep : -kSideStep;
  return {position.x + side, std::max(position.y, highest + kLineHeight), position.z};
}

FloatingText& FloatingText::Spawn(engine::Engine& engine, engine::Vector3 position) {
  const engine::Vector3 place = ClearPlace(engine, position);
  engine::GameObject& copy = engine.Instantiate(*GameAssets::i().damageFloatingText);
  copy.transform.position = place;
  copy.transform.rotation = 0;
  auto& text = *copy.GetComponent<FloatingText>();
  text.origin = position;
  text.age = 0;
  return text;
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
  shownAmount = damageAmount;
  // The plain red of old was dim on the dark battlefield.
  textColor = nPCType == NPCType::PLAYER ? engine::Color::White() : kDealtColor;
  disappearTimer = kDamageSeconds;
}

FloatingText& FloatingText::ShowDamage(engine::Engine& engine, const engine::GameObject& victim,
                                       const engine::LargeNumber& damageAmount, NPCType nPCType) {
  const std::shared_ptr<const void> lifetime = victim.lifetime();
  for (FloatingText* shown : LiveTexts()) {
    if (&shown->engine() != &engine || shown->age >= kMergeSeconds) continue;
    if (shown->gameObject().removalPending() || shown->target.lock() != lifetime) continue;
    shown->Setup(shown->shownAmount + damageAmount, nPCType);
    return *shown;
  }
  FloatingText& text = Create(engine, victim.WorldPosition(), damageAmount, nPCType);
  text.target = lifetime;
  return text;
}

void FloatingText::Awake() {
  textMesh = gameObject().GetComponent<engine::Text>();
}

void FloatingText::OnEnable() {
  if (!DropArranged()) {
    DropArranged() = true;
    RunScope::AtEnd([] {
      LiveTexts().clear();
      DropArranged() = false;
    });
  }
  LiveTexts().push_back(this);
}

void FloatingText::OnDisable() {
  std::vector<FloatingText*>& live = LiveTexts();
  const auto found = std::find(live.begin(), live.end(), this);
  if (found == live.end()) return;
  *found = live.back();
  live.pop_back();
}

void FloatingText::Update() {
  const float dt = engine().time().deltaTime();
  age += dt;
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
