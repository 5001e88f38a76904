#pragma once

#include "platform/Scene.h"

namespace game {

class OfflineManager;

// Authors the offline window ("offlineWindow": the time away, the waves
// marched, the souls gained, the watch button "offlineWatch" with the
// doubled souls, and "offlineClose") and the message window it shares with
// the ad ("offlineMessageWindow" with "offlineMessageText" and
// "offlineMessageClose"), both hidden, on a canvas of their own in `scene`,
// and wires them to `manager`.
void BuildOfflineWindow(engine::Scene& scene, OfflineManager& manager);

}  // namespace game
