#pragma once

#include <cstdint>

namespace game {

// The quality class of an item. DEFAULT is starting gear, which is never
// levelled; the numeric value of the others enters the upgrade prices.
enum class ItemTier : std::int32_t {
  DEFAULT = 0,
  TIER_ONE = 1,
  TIER_TWO = 2,
  TIER_THREE = 3,
  TIER_FOUR = 4,
  TIER_FIVE = 5,
};

}  // namespace game
