/*
 * Assembles the objects that the battle copies at run time: enemies, effects, the fireball with
 * its ability, and the shared damage text, soul and ingot. The constructor works in dependency
 * order, because enemies point at the hit effect and the ability points at the fireball. Those
 * links, and the pointers handed out by the lookups and by LevelGroups, are borrowed from the
 * unique_ptrs held here, so this object must outlive whatever uses them. Sorting orders are chosen
 * against each other across the file: seeds at -4, fighters at 5, ingots at 7, souls at 8, hits
 * and fireballs at 9, the flash at 20.
 */
#include "battle/BattleTemplates.h"

#include <algorithm>
#include <stdexcept>

#include "battle/Ability.h"
#include "battle/EnemyCombatAI.h"
#include "battle/EnemyStats.h"
#include "battle/Fireball.h"
#include "battle/HealthBar.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "souls/IngotCollection.h"
#include "souls/PlayAnimationAndDestroy.h"
#include "souls/SeedGrowth.h"
#include "souls/Soul.h"
#include "souls/SoulTravel.h"
#include "ui/FloatingText.h"
#include "ui/Palette.h"

namespace game {
namespace {

// Every combatant: idle by default, walking while "walk" holds, and its
// attack clips on their triggers, back to idle when they end.
std::shared_ptr<const engine::AnimatorController> ControllerFor(
    const CombatantDefinition& definition) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->defaultState = "idle";
  // The clip's name doubles as the name of its trigger: a clip called "attack" becomes a state
  // entered on the trigger "attack". Renaming a clip in the content therefore also changes what
  // the combat code has to fire.
  for (const auto& [name, clip] : definition.clips) {
    engine::AnimatorController::State state;
    state.name = name;
    state.clip = clip;
    if (name == "walk") {
      state.enterOnBool = "walk";
      state.exitTo = "idle";
    } else if (name != "idle") {
      state.enterOnTrigger = name;
      state.exitTo = "idle";
    }
    controller->states.push_back(std::move(state));
  }
  return controller;
}

// Only base values are written. Modifiers, such as the stage scaling from AddModifiers, are added
// later to the copy that fights, so the template keeps the authored numbers.
void ApplyStats(CharacterStats& stats, const StatValues& values) {
  stats.health.baseValue = values.health;
  stats.phyDmg.baseValue = values.phyDmg;
  stats.magDmg.baseValue = values.magDmg;
  stats.phyRes.baseValue = values.phyRes;
  stats.magRes.baseValue = values.magRes;
  stats.attackSpeed.baseValue = values.attackSpeed;
  stats.critChance.baseValue = values.critChance;
  stats.critDamage.baseValue = values.critDamage;
}

std::unique_ptr<engine::GameObject> SpriteTemplate(const std::string& name,
                                                   const SpriteDefinition& definition,
                                                   int sortingOrder) {
  auto object = engine::Engine::CreateTemplate(name);
  auto& sprite = object->AddComponent<engine::SpriteRenderer>();
  sprite.sprite = definition.sprite;
  sprite.size = definition.size;
  sprite.sortingOrder = sortingOrder;
  return object;
}

// An effect that plays its clip once where it is placed and removes itself.
std::unique_ptr<engine::GameObject> OneShotEffect(const std::string& name,
                                                  const engine::AnimationClip& clip,
                                                  engine::Vector2 size, int sortingOrder) {
  auto effect = engine::Engine::CreateTemplate(name);
  auto& sprite = effect->AddComponent<engine::SpriteRenderer>();
  sprite.size = size;
  sprite.sortingOrder = sortingOrder;
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states.push_back({name, clip, "", "", ""});
  // The only state is also the default one, so the clip starts by itself with no trigger to fire.
  controller->defaultState = name;
  effect->AddComponent<engine::Animator>().SetController(controller);
  effect->AddComponent<PlayAnimationAndDestroy>();
  return effect;
}

}  // namespace

// Shared by the enemy templates and the hero, who is dressed directly in the scene. The stats
// component must already be on the object, with its nPCType set, because the health bar's colour
// is chosen from it here. Each call adds new components, so an object is dressed once.
void BattleTemplates::Dress(engine::GameObject& object, const CombatantDefinition& definition,
                            CharacterStats& stats) {
  ApplyStats(stats, definition.stats);
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.size = definition.size;
  sprite.sortingOrder = 5;
  // Shows the first idle frame before the animator has run. An idle clip must hold at least one
  // frame, since front() on an empty list is undefined.
  if (auto idle = definition.clips.find("idle"); idle != definition.clips.end())
    sprite.sprite = idle->second.frames.front();
  object.AddComponent<engine::Animator>().SetController(ControllerFor(definition));
  auto& collider = object.AddComponent<engine::Collider>();
  collider.shape = engine::Collider::Shape::Circle;
  // The circle follows the height alone: a fighter 2 units tall gets a radius of 0.6, whatever its
  // width.
  collider.radius = definition.size.y * 0.3f;
  object.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;

  engine::GameObject& bar = object.CreateChild("healthBar");
  // The position is relative to the fighter, so half the height puts the bar level with the top of
  // a picture centred on it: 1 unit up for a height of 2.
  bar.transform.position = {0, definition.size.y * 0.5f, 0};
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.worldSize = {definition.size.x * 0.5f, 0.12f};
  slider.background = palette::kNight;
  slider.fill = stats.nPCType == NPCType::PLAYER ? palette::kLeaf : palette::kEmber;
  auto& healthBar = bar.AddComponent<HealthBar>();
  healthBar.slider = &slider;
  stats.healthBar = &healthBar;
}

BattleTemplates::BattleTemplates(const BattleContent& content) : content_(content) {
  // Made before the enemies, since each of them stores a pointer to this one effect.
  hitEffect_ = OneShotEffect("hitEffect", content.hitEffect, {1.2f, 1.2f}, 9);

  // In front of the tree's pictures, behind the fighters.
  seed_ = SpriteTemplate("seed", content.seed, -4);
  seed_->AddComponent<SeedGrowth>().growthRate = content.seedGrowthRate;

  // The collectables' flash, over the whole fight.
  flash_ = OneShotEffect("flash", content.flash, content.flashSize, 20);

  fireball_ = SpriteTemplate("fireball", content.fireball, 9);
  auto& body = fireball_->AddComponent<engine::Rigidbody2D>();
  // With no gravity the orb does not drop on its way, and the damping steadily takes speed off it
  // unless something keeps driving it.
  body.gravityScale = 0;
  body.linearDamping = 2;
  auto& trigger = fireball_->AddComponent<engine::Collider>();
  trigger.shape = engine::Collider::Shape::Circle;
  trigger.radius = content.fireball.size.x * 0.4f;
  // A trigger reports the overlap without pushing the fighter it meets.
  trigger.isTrigger = true;
  fireball_->AddComponent<Fireball>();
  fireballAbility_ = engine::Engine::CreateTemplate("fireball ability");
  auto& ability = fireballAbility_->AddComponent<FireballAbility>();
  ability.abilityName = "Fireball";
  ability.description = "Two homing orbs of soulfire.";
  // Both fields point at the same template, so fireball_ has to exist by now and must not be
  // replaced afterwards.
  ability.projectile = fireball_.get();
  ability.fireBall = fireball_.get();

  for (const CombatantDefinition& kind : content.enemies) {
    auto enemy = engine::Engine::CreateTemplate(kind.id);
    enemy->set_tag("Enemy");
    // Added ahead of Dress, which fills in these stats and links them to the health bar.
    auto& stats = enemy->AddComponent<EnemyStats>();
    Dress(*enemy, kind, stats);
    auto& combat = enemy->AddComponent<EnemyCombatAI>();
    combat.moveSpeed = kind.moveSpeed;
    combat.attackRange = kind.range;
    // This comes from the definition itself, while Dress takes the attackSpeed stat from
    // definition.stats. They are two separate values, and changing one leaves the other as it was.
    combat.attackSpeed = kind.attackSpeed;
    combat.damageType = kind.damageType;
    combat.attackEffectTemplate = hitEffect_.get();
    // The vector holds pointers, so the templates stay at their addresses while it grows.
    enemies_.push_back(std::move(enemy));
  }
}

// Matches on the object's name, which the constructor set to the content id; with duplicate ids
// the first one wins. An unknown id throws, so a level group naming a missing enemy stops the
// building of the battlefield instead of leaving a null to be instantiated later.
const engine::GameObject& BattleTemplates::Enemy(const std::string& id) const {
  for (const auto& enemy : enemies_)
    if (enemy->name() == id) return *enemy;
  throw std::out_of_range("no enemy template " + id);
}

// Goes through AbilityTemplate so that both lookups accept the same ids. The result is the
// component on the template itself, not on a copy. An ability of another class would need its own
// type here, as this asks for FireballAbility only.
const Ability* BattleTemplates::AbilityFor(const std::string& id) const {
  const engine::GameObject* holder = AbilityTemplate(id);
  return holder != nullptr ? holder->GetComponent<FireballAbility>() : nullptr;
}

const engine::GameObject* BattleTemplates::AbilityTemplate(const std::string& id) const {
  // The id is compared exactly, and differs from both the display name "Fireball" and the object's
  // name "fireball ability".
  return id == "fireball" ? fireballAbility_.get() : nullptr;
}

// The order of the content is kept because it has meaning: LoadStageRoutine uses stageNumber /
// 1000 as the index, so stage 2500 draws on group 2, and stages past the last group stay with that
// one. An id listed twice is kept twice and so is picked twice as often.
std::vector<LevelGroup> BattleTemplates::LevelGroups() const {
  std::vector<LevelGroup> groups;
  for (const LevelGroupDefinition& definition : content_.levelGroups) {
    LevelGroup group;
    for (const std::string& id : definition.enemies) group.enemies.push_back(&Enemy(id));
    groups.push_back(std::move(group));
  }
  return groups;
}

// Needs only the content, not a BattleTemplates instance, and hands ownership of all three
// templates to the caller.
std::unique_ptr<GameAssets> BattleTemplates::MakeGameAssets(const BattleContent& content) {
  auto assets = std::make_unique<GameAssets>();
  assets->damageFloatingText = engine::Engine::CreateTemplate("damageFloatingText");
  auto& text = assets->damageFloatingText->AddComponent<engine::Text>();
  text.fontSize = content.damageTextSize;
  text.bold = true;
  // A dark rim all round, so that the numbers read over the sky, the
  // ground, the health bars and the glow of the portal alike.
  text.outline = palette::kNight;
  text.outlineWidth = 2;
  assets->damageFloatingText->AddComponent<FloatingText>();
  assets->soul = SpriteTemplate("soul", content.soul, 8);
  // FadeRoutine finds souls by this tag to remove them when a stage loads; without it they would
  // carry over into the next stage.
  assets->soul->set_tag(std::string(Soul::kTag));
  // The body comes first: the soul takes it as it wakes.
  auto& body = assets->soul->AddComponent<engine::Rigidbody2D>();
  body.gravityScale = 0;
  body.linearDamping = 1;
  auto& collider = assets->soul->AddComponent<engine::Collider>();
  collider.shape = engine::Collider::Shape::Circle;
  // A quarter of the height as radius makes the solid circle half as tall as the picture: 0.25 for
  // a soul 1 unit high.
  collider.radius = content.soul.size.y * 0.25f;
  assets->soul->AddComponent<Soul>();
  assets->soul->AddComponent<SoulTravel>();
  // The ingot object is what drops, arcs and goes; its child draws it and
  // takes the taps. The window gives a tap to the frontmost collider by its
  // own object's sprite, so the picture sits on the child with the collider:
  // a collider alone would sort behind the hero and the enemies it lies on.
  // A trigger, so that the souls flying past are not pushed.
  assets->ingot = engine::Engine::CreateTemplate("ingot");
  engine::GameObject& pickup = assets->ingot->CreateChild("ingotPickup");
  pickup.set_tag(std::string(IngotCollection::kTag));
  auto& picture = pickup.AddComponent<engine::SpriteRenderer>();
  picture.sprite = content.ingot.sprite;
  picture.size = content.ingot.size;
  picture.sortingOrder = 7;
  auto& tapArea = pickup.AddComponent<engine::Collider>();
  tapArea.shape = engine::Collider::Shape::Circle;
  // Taken from the longer side and reaching past the picture to make tapping easier: an ingot of 1
  // by 0.5 gets a radius of 0.6, where half its width is 0.5.
  tapArea.radius = std::max(content.ingot.size.x, content.ingot.size.y) * 0.6f;
  tapArea.isTrigger = true;
  auto& collection = pickup.AddComponent<IngotCollection>();
  collection.speed = content.ingotSpeed;
  collection.destroyTime = content.ingotDestroyTime;
  collection.pickupClip = content.ingotPickupClip;
  return assets;
}

}  // namespace game
