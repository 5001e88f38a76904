#pragma once

#include "platform/DrawCommand.h"

namespace engine {
class Engine;

// Fills `out` (emptied first, its storage kept) with what the engine's
// scenes show this frame: the world's sprites through the camera, back to
// front (see CollectWorldObjects), then over them the interface elements in
// scene order, each drawing its image, its slider (background, then the
// fill across normalizedValue() of the width) and its text. Disabled
// components, and anything panel groups or colours make fully transparent,
// are left out.
void BuildDrawList(const Engine& engine, DrawList& out);

}  // namespace engine
