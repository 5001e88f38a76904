#pragma once

#include <cstdint>

namespace game {

// How the hero fights with the right-hand item.
enum class WeaponType : std::int32_t {
  MELEE = 0,
  RANGED = 1,
};

}  // namespace game
