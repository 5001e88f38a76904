#include "battle/Walking.h"

#include <algorithm>
#include <cmath>

namespace game {

// std::hypot of the two floats to the bit, without its library call (the
// hero and every enemy measure their distances each frame): the squares of
// floats are exact in double, so the sum and the root are each rounded once,
// as the library's float version does it.
float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
  const double dx = a.x - b.x;
  const double dy = a.y - b.y;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

void StepTowards(engine::GameObject& walker, const engine::GameObject& target, float maxStep) {
  StepTowards(walker, walker.WorldPosition(), target.WorldPosition(), maxStep);
}

void StepTowards(engine::GameObject& walker, engine::Vector3 from, engine::Vector3 to,
                 float maxStep) {
  const float distance = FlatDistance(from, to);
  const float share = distance > 0 ? std::min(1.0f, maxStep / distance) : 1.0f;
  walker.SetWorldPosition({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share, 0});
}

}  // namespace game
