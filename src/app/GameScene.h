#pragma once

#include "platform/SceneLoad.h"

namespace app {

struct GameContent;

// How scene 2 is made: the game manager and the battlefield, then the
// interface, then the boost indicator with the inventory and the relics; a
// background load runs one step a frame, so the loader's bar moves as they
// are made. `content` must outlive the definition.
engine::SceneDefinition GameSceneDefinition(const GameContent& content);

}  // namespace app
