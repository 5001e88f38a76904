#pragma once

#include <cstdint>

namespace game {

// The balance a shop offer is paid from.
enum class CurrencyType : std::int32_t {
  SOUL = 0,
  INGOT = 1,
  SEED = 2,
};

}  // namespace game
