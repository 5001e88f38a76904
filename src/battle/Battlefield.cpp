#include "battle/Battlefield.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/CharacterCombat.h"
#include "battle/HeroGear.h"
#include "battle/PlayerManager.h"
#include "battle/PlayerStats.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/Rigidbody2D.h"
#include "platform/SpriteRenderer.h"
#include "souls/TreeCollectSoul.h"
#include "souls/TreeGlow.h"
#include "souls/TreeImageManager.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

// The world seen through a camera of half-height 8: 9 x 16 units, 60 screen
// units each. The fight happens in the band between the header and the
// panels, which is centred 2.75 units above the camera.
constexpr float kCameraHalfHeight = 8;
constexpr engine::Vector3 kBandCentre{0, 2.75f, 0};
constexpr engine::Vector3 kPlayerSpawn{-2.3f, 1.3f, 0};
constexpr engine::Vector3 kGroundSpawn{3.3f, 1.3f, 0};
constexpr engine::Vector3 kFlyingSpawn{3.3f, 3.8f, 0};
constexpr engine::Vector3 kTree{-3.2f, 3.3f, 0};
constexpr int kTreePictures = 10;
constexpr engine::Vector2 kTreePictureSize{3.2f, 3.2f};
// Souls gather over the crown, then sink into the tree's catch.
constexpr engine::Vector3 kSoulGathering{-3.2f, 4.3f, 0};
constexpr float kTreeCatchRadius = 1.1f;
// Where the tree drops its seeds as it grows: around its foot.
constexpr engine::Vector3 kSeedPoints[] = {
    {-4.3f, 1.55f, 0}, {-3.75f, 1.35f, 0}, {-2.7f, 1.4f, 0}, {-2.15f, 1.6f, 0}, {-3.2f, 1.25f, 0}};
constexpr engine::Vector2 kTreeCatchOffset{0, 0.3f};
constexpr engine::Rect kBandOnScreen{0, 110, 540, 410};
// The goal of reaching stage 100.

engine::GameObject& Place(engine::Scene& scene, const char* name, engine::Vector3 at) {
  engine::GameObject& object = scene.CreateObject(name);
  object.transform.position = at;
  return object;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& sprite,
                                  engine::Vector2 size, int sortingOrder) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.size = size;
  renderer.sortingOrder = sortingOrder;
  return renderer;
}

}  // namespace

BattlefieldParts BuildBattlefield(engine::Scene& scene, const BattleContent& content,
                                  const BattleTemplates& templates) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().orthographicSize = kCameraHalfHeight;
  AddSprite(Place(scene, "battlefieldBackground", kBandCentre),
            "sprites/battle/battlefield_background.png", {9, 6.9f}, -10);
  engine::GameObject& trees = Place(scene, "Tree Image Parent", kTree);
  auto& treeImages = trees.AddComponent<TreeImageManager>();
  auto& glow = trees.AddComponent<TreeGlow>();
  treeImages.treeImagesParent = &trees;
  for (int i = 0; i < kTreePictures; ++i) {
    engine::GameObject& picture = trees.CreateChild("treeImages" + std::to_string(i));
    glow.tree.push_back(&AddSprite(picture, "sprites/tree/tree_" + std::to_string(i) + ".png",
                                   kTreePictureSize, -5));
    picture.SetActive(i == 0);
    treeImages.treeImages.push_back(&picture);
  }
  // A static catch: the soul's Dynamic body is what lets the pair meet.
  auto& catchArea = trees.AddComponent<engine::Collider>();
  catchArea.shape = engine::Collider::Shape::Circle;
  catchArea.radius = kTreeCatchRadius;
  catchArea.offset = kTreeCatchOffset;
  catchArea.isTrigger = true;
  trees.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Static;
  trees.AddComponent<TreeCollectSoul>();
  Place(scene, "Soul Gathering Location", kSoulGathering);
  engine::GameObject& seedPoints = scene.CreateObject("seedPoints");
  for (const engine::Vector3& at : kSeedPoints) {
    engine::GameObject& point = seedPoints.CreateChild("seedPoint");
    point.transform.position = at;
    glow.seeds.push_back(&point);
  }
  glow.seed = &templates.Seed();
  // Every new picture of the tree, the first included, drops a handful of seeds.
  treeImages.onPictureChanged = [&glow] { glow.ShowSeeds(); };
  // Where a tapped drifting collectable's flash plays: over the whole band.
  // The scene places no collectables; the place is there for those authored.
  Place(scene, "Flash", kBandCentre);

  engine::GameObject& playerSpawn = Place(scene, "playerSpawn", kPlayerSpawn);
  engine::GameObject& groundSpawn = Place(scene, "groundSpawn", kGroundSpawn);
  engine::GameObject& flyingSpawn = Place(scene, "flyingSpawn", kFlyingSpawn);

  engine::GameObject& player = Place(scene, "player", kPlayerSpawn);
  player.set_tag("Player");
  auto& hero = player.AddComponent<PlayerStats>();
  BattleTemplates::Dress(player, content.hero, hero);
  player.AddComponent<engine::AudioSource>();
  engine::GameObject& attackPosition = player.CreateChild("Attack Position");
  attackPosition.transform.position = {0.6f, 0, 0};
  auto& combat = player.AddComponent<CharacterCombat>();
  combat.moveSpeed = content.hero.moveSpeed;
  combat.meleeAttackRange = content.hero.range;
  combat.attackSpeed = content.hero.attackSpeed;
  combat.attackPosition = &attackPosition;
  combat.templates = &templates;
  auto& gear = player.AddComponent<HeroGear>();
  gear.templates = &templates;
  scene.CreateObject("PlayerManager").AddComponent<PlayerManager>().player = &player;

  engine::GameObject& overlay = ui::Canvas(scene, "battleOverlay");
  engine::GameObject& fade = ui::Place(overlay, "image", kBandOnScreen.x, kBandOnScreen.y,
                                       kBandOnScreen.width, kBandOnScreen.height);
  auto& image = ui::AddImage(fade, "", engine::Color::Black(0));
  image.raycastTarget = false;

  auto& battle = scene.CreateObject("BattleManager").AddComponent<BattleManager>();
  battle.player = &player;
  battle.playerSpawn = &playerSpawn;
  battle.image = &image;
  battle.groundSpawn = &groundSpawn;
  battle.flyingSpawn = &flyingSpawn;
  battle.levelGroups = templates.LevelGroups();
  battle.reseedMinimumStage = content.reseedMinimumStage;
  battle.treeProgressBattleLastStage = content.treeProgressBattleLastStage;
  battle.waveAchievementStage = content.waveAchievementStage;
  battle.achievementID = {content.waveAchievementID};
  return {battle, gear};
}

}  // namespace game
