#pragma once

namespace game {

// Which side a combatant is on; also picks the colour of its damage numbers.
enum class NPCType { PLAYER = 0, ENEMY = 1 };

// Which resistance a hit meets.
enum class DamageType { PHYSICAL = 0, MAGIC = 1 };

}  // namespace game
