#pragma once

#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace game {

// Distance on the battlefield's plane: x and y only.
float FlatDistance(engine::Vector3 a, engine::Vector3 b);

// Moves `walker` straight towards `target` on the plane by at most
// `maxStep` world units, never past it, and puts it at z = 0.
void StepTowards(engine::GameObject& walker, const engine::GameObject& target, float maxStep);
// The same for a caller that has just read both world positions: `from` is
// the walker's, `to` the target's.
void StepTowards(engine::GameObject& walker, engine::Vector3 from, engine::Vector3 to,
                 float maxStep);

}  // namespace game
