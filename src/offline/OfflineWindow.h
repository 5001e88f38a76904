#pragma once

#include "platform/Scene.h"

namespace game {

class OfflineManager;

// Authors the hidden offline window ("offlineWindow": the time away, the
// waves marched, the souls gained, the watch button "offlineWatch" with the
// doubled souls, and "offlineClose") on a canvas of its own in `scene`, and
// wires it to `manager`. Its messages go to the ads' message window.
void BuildOfflineWindow(engine::Scene& scene, OfflineManager& manager);

}  // namespace game
