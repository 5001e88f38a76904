/*
 * Turns the slider's remaining fraction into the fill's right anchor: 0.75 left draws a quarter.
 */
#include "rituals/RitualBarFill.h"

namespace game {

void RitualBarFill::Update() {
  if (slider == nullptr || fill == nullptr) return;
  fill->anchorMax.x = 1 - slider->normalizedValue();
}

void RitualBarFill::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(slider);
  map.Remap(fill);
}

}  // namespace game
