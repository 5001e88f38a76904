#include "battle/Battlefield.h"

#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "battle/PlayerStats.h"
#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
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
constexpr engine::Rect kBandOnScreen{0, 110, 540, 410};
// The goal of reaching stage 100.
constexpr const char* kWaveAchievement = "reachWave100";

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

void BuildBattlefield(engine::Scene& scene, const BattleContent& content,
                      const BattleTemplates& templates) {
  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().orthographicSize = kCameraHalfHeight;
  AddSprite(Place(scene, "battlefieldBackground", kBandCentre),
            "sprites/battle/battlefield_background.png", {9, 6.9f}, -10);
  engine::GameObject& trees = Place(scene, "Tree Image Parent", kTree);
  AddSprite(trees.CreateChild("treeImages0"), "sprites/intro/seed_sprout_7.png", {2.4f, 2.4f}, -5);

  engine::GameObject& playerSpawn = Place(scene, "playerSpawn", kPlayerSpawn);
  engine::GameObject& groundSpawn = Place(scene, "groundSpawn", kGroundSpawn);
  engine::GameObject& flyingSpawn = Place(scene, "flyingSpawn", kFlyingSpawn);

  engine::GameObject& player = Place(scene, "player", kPlayerSpawn);
  player.set_tag("Player");
  auto& hero = player.AddComponent<PlayerStats>();
  BattleTemplates::Dress(player, content.hero, hero);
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
  battle.achievementID = {kWaveAchievement};
  // Until the tutorial leads a new player in, the battle runs as it does
  // for one who has finished it.
  battle.tutorialOver = true;
}

}  // namespace game
