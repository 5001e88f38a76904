#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"

namespace engine {

class GameObject;

// Sends out small sprites from its object that drift, shrink and fade. The
// particles are child objects, so they show and hide with the emitter.
class ParticleEmitter : public ComponentOf<ParticleEmitter> {
 public:
  static constexpr std::string_view kTypeName = "ParticleEmitter";

  std::string sprite;
  Color color = Color::White();
  float rate = 10;           // particles a second of game time
  float lifetime = 1.5f;     // seconds a particle lives
  float speed = 1;           // world units a second
  float spreadDegrees = 60;  // around straight up
  float startSize = 0.3f;
  float endSize = 0.05f;
  float radius = 0.2f;  // particles start within this distance
  int sortingOrder = 0;

  ParticleEmitter() = default;
  ParticleEmitter(const ParticleEmitter& other);

  std::size_t liveCount() const { return particles_.size(); }

  void Update() override;
  void OnDisable() override;

 private:
  struct Particle {
    GameObject* object;
    Vector2 velocity;
    float age;
  };

  void Emit();

  std::vector<Particle> particles_;
  float owed_ = 0;  // particles due but not yet sent out
  unsigned emitted_ = 0;
};

}  // namespace engine
