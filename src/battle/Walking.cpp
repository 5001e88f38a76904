#include "battle/Walking.h"

#include <algorithm>
#include <cmath>

namespace game {

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

void StepTowards(engine::GameObject& walker, const engine::GameObject& target, float maxStep) {
  const engine::Vector3 from = walker.WorldPosition();
  const engine::Vector3 to = target.WorldPosition();
  const float distance = FlatDistance(from, to);
  const float share = distance > 0 ? std::min(1.0f, maxStep / distance) : 1.0f;
  walker.SetWorldPosition({from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share, 0});
}

}  // namespace game
