#pragma once

#include <array>

namespace game {

// The five stats that the gear raises and the stage scales: every place
// that handles them loops over kHeroStats rather than naming each.
enum class HeroStat { Health, PhysicalDamage, MagicDamage, PhysicalResist, MagicResist };

struct HeroStatNames {
  HeroStat stat;
  const char* label;     // before the value on an equipment row: "HP:"
  const char* rowField;  // the equipment row's text of it
  const char* stateKey;  // the hero's key in the runner's state
};

inline constexpr std::array<HeroStatNames, 5> kHeroStats = {{
    {HeroStat::Health, "HP:", "hp", "maxHealth"},
    {HeroStat::PhysicalDamage, "Physical Damage:", "physicalDamage", "phyDmg"},
    {HeroStat::MagicDamage, "Magic Damage:", "magicDamage", "magDmg"},
    {HeroStat::PhysicalResist, "Physical Resist:", "physicalResist", "phyRes"},
    {HeroStat::MagicResist, "Magic Resist:", "magicResist", "magRes"},
}};

}  // namespace game
