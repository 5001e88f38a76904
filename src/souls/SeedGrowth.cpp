/*
 * Scales the object up from zero with game time until it reaches maxSize.
 */
#include "souls/SeedGrowth.h"

#include <algorithm>

#include "platform/Engine.h"

namespace game {

void SeedGrowth::Start() {
  transform().scale = {0, 0, 0};
  currentSize = 0;
}

void SeedGrowth::Update() {
  if (currentSize >= maxSize) return;
  // The cap keeps a long frame from overshooting.
  currentSize = std::min(currentSize + growthRate * engine().time().deltaTime(), maxSize);
  transform().scale = {currentSize, currentSize, maxSize};
}

}  // namespace game
