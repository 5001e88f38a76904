/*
 * Emits sprites as child objects at a steady rate, then moves, resizes and fades them until their
 * lifetime ends. Update drives it all: it calls Emit for the particles due, then ages the whole
 * list, new ones included. The list holds plain pointers, so an entry is dropped whenever its
 * object is destroyed.
 */
#include "platform/ParticleEmitter.h"

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/SpriteRenderer.h"

namespace engine {

// Particles belong to the emitter that made them: a copy starts with none.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : ComponentOf(other),
      sprite(other.sprite),
      color(other.color),
      rate(other.rate),
      lifetime(other.lifetime),
      speed(other.speed),
      spreadDegrees(other.spreadDegrees),
      startSize(other.startSize),
      endSize(other.endSize),
      radius(other.radius),
      sortingOrder(other.sortingOrder) {}

void ParticleEmitter::Update() {
  const float dt = engine().time().deltaTime();
  // The fraction is carried over, so the rate holds at any frame length: 30 a second over 0.05 s
  // owes 1.5, which emits one and leaves 0.5.
  owed_ += rate * dt;
  while (owed_ >= 1) {
    Emit();
    owed_ -= 1;
  }
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= lifetime) {
      engine().Destroy(*p.object);
      // The last particle fills the gap and i stays put, so that the moved one is still updated
      // this frame.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Below 1 here, and a zero lifetime never reaches the division, since such a particle was
    // removed above.
    const float t = p.age / lifetime;
    p.object->transform.position.x += p.velocity.x * dt;
    p.object->transform.position.y += p.velocity.y * dt;
    auto* renderer = p.object->GetComponent<SpriteRenderer>();
    const float size = startSize + (endSize - startSize) * t;
    renderer->size = {size, size};
    renderer->color.a = color.a * (1 - t);
    ++i;
  }
}

void ParticleEmitter::OnDisable() {
  for (const Particle& p : particles_) engine().Destroy(*p.object);
  particles_.clear();
  // Without this, the leftover fraction would count towards the first particle after enabling
  // again.
  owed_ = 0;
}

void ParticleEmitter::Emit() {
  Random& random = engine().random();
  const float around = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
  const float distance = random.Range(0.0f, radius);
  const float half = spreadDegrees * 0.5f;
  // Centred on straight up: a spread of 40 gives angles from 70 to 110 degrees.
  const float angle = (90 + random.Range(-half, half)) * std::numbers::pi_v<float> / 180;
  const float pace = speed * random.Range(0.6f, 1.0f);
  // Reduced effects send out every other particle. The numbers are drawn
  // all the same, so that whatever else draws from the engine's random
  // numbers draws what it would have.
  const bool sent = emitted_++ % 2 == 0 || engine().presentation().effects() == EffectsLevel::Full;
  if (!sent) return;
  GameObject& object = gameObject().CreateChild("spark");
  object.transform.position = {std::cos(around) * distance, std::sin(around) * distance, 0};
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.color = color;
  renderer.size = {startSize, startSize};
  renderer.sortingOrder = sortingOrder;
  particles_.push_back({&object, {std::cos(angle) * pace, std::sin(angle) * pace}, 0});
}

}  // namespace engine
