#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/CombatTypes.h"
#include "platform/AnimationClip.h"
#include "platform/Vector.h"

namespace game {

// The authored base values of a combatant's eight stats.
struct StatValues {
  int health = 0;
  int phyDmg = 0;
  int magDmg = 0;
  int phyRes = 0;
  int magRes = 0;
  int attackSpeed = 0;
  int critChance = 0;
  int critDamage = 0;
};

// The hero or one kind of enemy, as authored.
struct CombatantDefinition {
  std::string id;
  std::string name;
  engine::Vector2 size;  // world units drawn
  StatValues stats;
  float moveSpeed = 0;
  float range = 0;        // the hero's melee reach, an enemy's attack range
  float attackSpeed = 0;  // minimum game seconds between two attacks
  DamageType damageType = DamageType::PHYSICAL;
  std::map<std::string, engine::AnimationClip> clips;  // by state: idle, walk, attack...
};

// An enemy pool by its kinds' ids.
struct LevelGroupDefinition {
  std::string name;
  std::vector<std::string> enemies;
};

struct SpriteDefinition {
  std::string sprite;
  engine::Vector2 size;
};

// Everything the battlefield is made of, read from content/battle/.
struct BattleContent {
  CombatantDefinition hero;
  std::vector<CombatantDefinition> enemies;
  std::vector<LevelGroupDefinition> levelGroups;
  SpriteDefinition soul;
  SpriteDefinition ingot;
  float ingotSpeed = 0.5f;      // horizontal units a game second along the arc
  float ingotDestroyTime = 10;  // real seconds an untapped ingot stays
  std::string ingotPickupClip;  // heard when an ingot is tapped
  SpriteDefinition fireball;
  float damageTextSize = 26;
  engine::AnimationClip hitEffect;
  // The flash a tapped drifting collectable sets off under "Flash": one
  // clip of at most a second (the effect removes itself after one).
  engine::AnimationClip flash;
  engine::Vector2 flashSize{1, 1};
  // The seeds the tree scatters as it grows: drawn at `seed.size` times a
  // scale that swells from 0 to 0.15 at seedGrowthRate a second.
  SpriteDefinition seed;
  float seedGrowthRate = 0.05f;

  // From this stage on a reseed is allowed; the reseed tutorial's battle
  // runs up to it.
  int reseedMinimumStage = 50;
  // The tree tutorial's battle runs up to this stage.
  int treeProgressBattleLastStage = 100;
  // Reaching this stage raises waveAchievementID.
  int waveAchievementStage = 100;
  std::string waveAchievementID;

  const CombatantDefinition* Enemy(const std::string& id) const;

  // Throws ContentError naming the file, entry and field at fault; every
  // sprite must exist and every level group must name known enemies.
  static BattleContent Load(const std::filesystem::path& contentDir);
};

}  // namespace game
