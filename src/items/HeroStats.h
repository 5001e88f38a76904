#pragma once

#include "core/Stat.h"

namespace game {

// The hero's five stats that gear changes, as the item windows read them:
// the totals a swap is measured against. The items know the hero only
// through this and GearWearer, so they do not depend on the battle; the
// battle points these at its hero. Any may be null, read as a total of 0.
struct HeroStats {
  const Stat* health = nullptr;
  const Stat* phyDmg = nullptr;
  const Stat* phyRes = nullptr;
  const Stat* magDmg = nullptr;
  const Stat* magRes = nullptr;
};

}  // namespace game
