/*
 * Reads the battle's JSON files into one BattleContent and checks the values on the way. Reader
 * turns single nodes into sizes, clips, stats and combatants; Load calls on it for the hero, the
 * enemies, the level groups, the stages and the display templates. Enemies must be loaded before
 * the level groups, whose ids are looked up among them. A bad value is reported through Fail on
 * the node that holds it.
 */
#include "battle/BattleContent.h"

#include <algorithm>
#include <sstream>

#include "core/ContentAssets.h"
#include "core/ContentNode.h"

namespace game {
namespace {

class Reader {
 public:
  explicit Reader(std::filesystem::path contentDir)
      : contentDir_(std::move(contentDir)), assets_(contentDir_) {}

  ContentNode File(const std::string& name) const {
    return ContentNode::Load(contentDir_ / "battle" / name, "content/battle/" + name);
  }

  std::string Sprite(const ContentNode& node) const { return assets_.Sprite(node); }

  std::string Sound(const ContentNode& node) const { return assets_.Sound(node); }

  engine::Vector2 Size(const ContentNode& node) const {
    const std::vector<ContentNode> pair = node.Array();
    // The code after a Fail counts on it not returning: here the next line would otherwise read
    // past a short array.
    if (pair.size() != 2) node.Fail("expected [width, height]");
    return {pair[0].FloatAtLeast(0.01), pair[1].FloatAtLeast(0.01)};
  }

  engine::AnimationClip Clip(const ContentNode& node, const std::string& name) const {
    engine::AnimationClip clip;
    clip.name = name;
    clip.frameDuration = node["frameDuration"].FloatAtLeast(0.01);
    // A clip loops only when its file says so.
    clip.loop = node.Has("loop") ? node["loop"].Bool() : false;
    for (const ContentNode& frame : node["frames"].NonEmptyArray())
      clip.frames.push_back(Sprite(frame));
    if (auto events = node.Optional("events")) {
      for (const ContentNode& event : events->Array()) {
        const float time = event["time"].FloatAtLeast(0);
        // An event exactly at the end of the clip is still accepted. The frames and their duration
        // are filled in before this check.
        if (time > clip.length()) event["time"].Fail("lies past the end of the clip");
        clip.events.push_back({time, event["call"].Name()});
      }
    }
    return clip;
  }

  StatValues Stats(const ContentNode& node) const {
    auto stat = [&](const char* field) {
      const int value = node[field].Integer();
      if (value < 0) node[field].Fail("must not be negative");
      return value;
    };
    // The values are passed by position, so their order must follow that of StatValues; a swap
    // would compile and mix up the stats.
    StatValues stats{stat("health"), stat("phyDmg"),      stat("magDmg"),     stat("phyRes"),
                     stat("magRes"), stat("attackSpeed"), stat("critChance"), stat("critDamage")};
    // The other stats may be 0, but a combatant without health is refused.
    if (stats.health <= 0) node["health"].Fail("must be above 0");
    return stats;
  }

  // Serves both the hero and the enemies. `rangeField` is the key of the attack range, which their
  // files name differently, and `requiredClips` lists the clips to read; others in the file are
  // ignored.
  CombatantDefinition Combatant(const ContentNode& node, const char* rangeField,
                                const std::vector<std::string>& requiredClips) const {
    CombatantDefinition c;
    // An entry without an id goes by its name, and Enemy then finds it under that name.
    c.id = node.Has("id") ? node["id"].Name() : node["name"].Name();
    c.name = node["name"].Name();
    c.size = Size(node["size"]);
    c.stats = Stats(node["stats"]);
    c.moveSpeed = node["moveSpeed"].FloatAtLeast(0);
    c.range = node[rangeField].FloatAtLeast(0.01);
    c.attackSpeed = node["attackSpeed"].FloatAtLeast(0.01);
    // Without this field the definition keeps its default damage type; any text but the two below
    // is refused.
    if (auto type = node.Optional("damageType")) {
      const std::string text = type->String();
      if (text == "PHYSICAL") {
        c.damageType = DamageType::PHYSICAL;
      } else if (text == "MAGIC") {
        c.damageType = DamageType::MAGIC;
      } else {
        type->Fail("must be PHYSICAL or MAGIC, is " + text);
      }
    }
    const ContentNode clips = node["clips"];
    for (const std::string& name : requiredClips) c.clips[name] = Clip(clips[name], name);
    return c;
  }

 private:
  // Must stay declared before assets_: members are built in this order, and assets_ is built from
  // this path.
  std::filesystem::path contentDir_;
  ContentAssets assets_;
};

}  // namespace

// The result points into `enemies` itself, so adding to that list can leave it dangling. Null
// means that no enemy has the id.
const CombatantDefinition* BattleContent::Enemy(const std::string& id) const {
  const auto it = std::find_if(enemies.begin(), enemies.end(),
                               [&](const CombatantDefinition& e) { return e.id == id; });
  return it != enemies.end() ? &*it : nullptr;
}

BattleContent BattleContent::Load(const std::filesystem::path& contentDir) {
  const Reader reader(contentDir);
  BattleContent content;
  content.hero = reader.Combatant(reader.File("hero.json"), "meleeAttackRange",
                                  {"idle", "walk", "attack", "ranged_attack"});

  const ContentNode enemies = reader.File("enemies.json")["enemies"];
  for (const ContentNode& enemy : enemies.NonEmptyArray()) {
    CombatantDefinition kind = reader.Combatant(enemy, "attackRange", {"idle", "walk", "attack"});
    // Has to come before the push, or each enemy would find itself and be taken for a duplicate.
    if (content.Enemy(kind.id) != nullptr) enemy["id"].Fail("is used twice: " + kind.id);
    content.enemies.push_back(std::move(kind));
  }

  for (const ContentNode& group : reader.File("levelGroups.json")["levelGroups"].NonEmptyArray()) {
    LevelGroupDefinition loaded{group["name"].Name(), {}};
    for (const ContentNode& id : group["enemies"].NonEmptyArray()) {
      loaded.enemies.push_back(id.Name());
      // A misspelt id stops the load here, so each id in a loaded group has its definition.
      if (content.Enemy(loaded.enemies.back()) == nullptr)
        id.Fail("names no enemy of content/battle/enemies.json: " + loaded.enemies.back());
    }
    content.levelGroups.push_back(std::move(loaded));
  }

  const ContentNode stages = reader.File("stages.json");
  content.reseedMinimumStage = stages["reseedMinimumStage"].IntegerAtLeast(1);
  content.treeProgressBattleLastStage = stages["treeProgressBattleLastStage"].IntegerAtLeast(1);
  const ContentNode wave = stages["waveAchievement"];
  content.waveAchievementStage = wave["stage"].IntegerAtLeast(1);
  content.waveAchievementID = wave["achievementID"].Name();

  const ContentNode templates = reader.File("displayTemplates.json");
  // Reads the part that several templates share, a sprite and its size. Extra fields, such as the
  // ingot's speed or the seed's growth rate, are read on their own below.
  auto sprite = [&](const char* field) {
    const ContentNode node = templates[field];
    return SpriteDefinition{reader.Sprite(node["sprite"]), reader.Size(node["size"])};
  };
  content.soul = sprite("soul");
  content.ingot = sprite("ingot");
  auto positive = [](const ContentNode& node) {
    const double value = node.Number();
    // Written as a negation so that NaN, which fails any comparison, is refused as well.
    if (!(value > 0)) {
      // A stream prints -0.5 as it stands, where std::to_string would give -0.500000.
      std::ostringstream message;
      message << "must be above 0, is " << value;
      node.Fail(message.str());
    }
    return node.Float();
  };
  content.ingotSpeed = positive(templates["ingot"]["speed"]);
  content.ingotDestroyTime = positive(templates["ingot"]["destroyTime"]);
  content.ingotPickupClip = reader.Sound(templates["ingot"]["pickupSound"]);
  content.fireball = sprite("fireball");
  content.damageTextSize = templates["damageText"]["fontSize"].FloatAtLeast(6);
  // The template's node is itself the clip, with its frames and frame duration directly inside.
  content.hitEffect = reader.Clip(templates["hitEffect"], "hit");
  const ContentNode flash = templates["flash"];
  content.flash = reader.Clip(flash, "flash");
  // Durations such as 0.1 have no exact float form, so a clip meant to last one second can come
  // out slightly longer; the tolerance lets it pass.
  if (content.flash.length() > 1.0f + 1e-4f)
    flash["frameDuration"].Fail("makes the clip longer than the second the effect lasts");
  content.flashSize = reader.Size(flash["size"]);
  content.seed = sprite("seed");
  content.seedGrowthRate = positive(templates["seed"]["growthRate"]);
  return content;
}

}  // namespace game
