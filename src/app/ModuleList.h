#pragma once

#include <memory>
#include <vector>

#include "core/FeatureModule.h"

namespace app {

// Every subsystem of the game, in dependency order: a module comes after
// the modules whose parts it wires into.
std::vector<std::unique_ptr<game::FeatureModule>> MakeModules();

}  // namespace app
