#include "souls/IngotCollection.h"

#include <algorithm>
#include <cmath>

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "items/ArtifactStats.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "ui/AudioManager.h"
#include "ui/FloatingText.h"
#include "ui/Settings.h"

namespace game {

engine::GameObject& IngotCollection::Ingot() const {
  engine::GameObject* parent = gameObject().parent();
  return parent != nullptr ? *parent : gameObject();
}

void IngotCollection::Appraise() {
  appraised_ = true;
  amount = engine().random().Range(kLeastWorth, kMostWorth + 1);
  amount = amount + stageNumber;
  const ArtifactStats* relics = ArtifactStats::Instance();
  // The sum is formed in single precision before it enters the product.
  const float gain = (relics != nullptr ? relics->ingotIncrease.GetFloatValue() : 0.0f) + 1.0f;
  amount = amount * engine::LargeNumber(gain);
  startPos = Ingot().WorldPosition();
  targetPos = startPos + kArcOffset;
}

void IngotCollection::Start() {
  if (!appraised_) Appraise();
}

void IngotCollection::Update() {
  const float dt = engine().time().deltaTime();
  engine::GameObject& ingot = Ingot();
  const engine::Vector3 at = ingot.WorldPosition();
  const float x0 = startPos.x;
  const float x1 = targetPos.x;
  const float dist = x1 - x0;
  // Towards x1 by at most speed x frame time.
  const float step = speed * dt;
  float x = at.x;
  if (std::abs(x1 - x) <= step) {
    x = x1;
  } else {
    x += x1 > x ? step : -step;
  }
  float base = startPos.y;
  float arc = 0;
  if (dist != 0) {
    const float t = std::clamp((x - x0) / dist, 0.0f, 1.0f);
    base = startPos.y + (targetPos.y - startPos.y) * t;
    arc = arcHeight * (x - x0) * (x - x1) / (-0.25f * dist * dist);
  }
  ingot.SetWorldPosition({x, base + arc, at.z});

  // Real seconds: the game speed scales the frame time, so it is taken out
  // (a stopped game, which the game never sets, would divide by 0).
  const float gameSpeed = GameManager::instance != nullptr ? GameManager::instance->gameSpeed : 1;
  destroyTime -= gameSpeed > 0 ? dt / gameSpeed : engine().time().unscaledDeltaTime();
  if (destroyTime <= 0) engine().Destroy(ingot);
}

void IngotCollection::OnTapped() {
  engine::GameObject& ingot = Ingot();
  if (ingot.removalPending()) return;
  // A tap in the ingot's very first frame comes before its Start.
  if (!appraised_) Appraise();
  FloatingText::Create(engine(), gameObject().WorldPosition(), amount, engine::Color{1, 0, 0, 1});
  if (GameManager::instance != nullptr) {
    GameManager::instance->playerInfo.ingots = GameManager::instance->playerInfo.ingots + amount;
    GameEvents::ingotsEarned.Raise(amount);
  }
  // Played from the interface's speaker: the ingot's own object goes now.
  AudioManager* audio = AudioManager::Instance(engine());
  auto* speaker =
      audio != nullptr ? audio->gameObject().GetComponent<engine::AudioSource>() : nullptr;
  if (speaker != nullptr && !pickupClip.empty()) Settings::PlayEffect(*speaker, pickupClip);
  engine().Destroy(ingot);
}

}  // namespace game
