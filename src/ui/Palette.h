/*
 * Names each colour once, as a compile-time constant built from bytes, so that screens share one
 * value and a change here reaches all its users.
 */
#pragma once

#include "platform/Vector.h"

namespace game::palette {

// The colours of the whole game; content/README.md shows them.
inline constexpr engine::Color kNight = engine::Color::FromBytes(0x0F, 0x1A, 0x14);
inline constexpr engine::Color kMoss = engine::Color::FromBytes(0x2E, 0x5E, 0x3A);
inline constexpr engine::Color kLeaf = engine::Color::FromBytes(0x6F, 0xAF, 0x5A);
inline constexpr engine::Color kBark = engine::Color::FromBytes(0x5A, 0x3E, 0x2B);
// The shell's header captions reuse these channels with an alpha of 0.85, so they change along
// with it.
inline constexpr engine::Color kSoul = engine::Color::FromBytes(0x7F, 0xE7, 0xE0);
inline constexpr engine::Color kEmber = engine::Color::FromBytes(0xFF, 0x7F, 0x50);
inline constexpr engine::Color kGold = engine::Color::FromBytes(0xE8, 0xC1, 0x5A);
inline constexpr engine::Color kParchment = engine::Color::FromBytes(0xEF, 0xE6, 0xCF);

}  // namespace game::palette
