#pragma once

#include <cstdint>

namespace game {

// The hero's body slots. The equipped gear is an array indexed by this value,
// so the values run from 0 without gaps and kCount is the number of slots.
enum class EquipmentSlot : std::int32_t {
  BATTERY = 0,
  RIGHT_HAND = 1,
  LEFT_HAND = 2,
  HELMET = 3,
  SHOULDERS = 4,
  CHEST = 5,
  LEGS = 6,
  BELT = 7,
  HANDS = 8,
  WRISTS = 9,
  FEET = 10,
  CLOAK = 11,
  JEWELRY = 12,
};

inline constexpr int kEquipmentSlotCount = 13;

}  // namespace game
