#pragma once

#include "platform/LargeNumber.h"

namespace game {

// The three balances.
struct PlayerInfo {
  engine::LargeNumber souls;
  engine::LargeNumber seeds;
  engine::LargeNumber ingots;

  PlayerInfo() = default;
  // Note the order: souls, ingots, seeds.
  PlayerInfo(engine::LargeNumber souls, engine::LargeNumber ingots, engine::LargeNumber seeds)
      : souls(souls), seeds(seeds), ingots(ingots) {}
};

}  // namespace game
