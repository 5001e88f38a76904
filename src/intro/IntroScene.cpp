/*
 * Builds the intro scene's objects and wires them to IntroScript, which drives them from then on.
 * The seed and its particles start inactive and are reached through the script's pointers, while a
 * full-screen button sends taps to ScreenTapped. The loader gets its own root object, so it keeps
 * running when the script hides the intro canvas.
 */
#include "intro/IntroScene.h"

#include "core/GameManager.h"
#include "intro/IntroScript.h"
#include "intro/LoadingOverlay.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/ParticleEmitter.h"
#include "platform/SpriteRenderer.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace game {
namespace {

constexpr float kFirstMessageTop = 70;
constexpr float kMessageHeight = 92;
constexpr engine::Vector3 kSeedPosition{0, -4.6f, 0};

}  // namespace

void BuildIntroScene(engine::Scene& scene, const IntroContent& content) {
  scene.CreateObject("GameManager").AddComponent<GameManager>();

  engine::GameObject& camera = scene.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().orthographicSize = 8;
  engine::GameObject& backdrop = scene.CreateObject("backdrop");
  auto& backdropSprite = backdrop.AddComponent<engine::SpriteRenderer>();
  backdropSprite.sprite = "sprites/intro/intro_background.png";
  backdropSprite.size = {9, 16};
  backdropSprite.sortingOrder = -10;

  engine::GameObject& seed = scene.CreateObject("seed");
  seed.transform.position = kSeedPosition;
  auto& seedSprite = seed.AddComponent<engine::SpriteRenderer>();
  seedSprite.sprite = content.seedSprite;
  seedSprite.size = {3, 3};
  auto& seedAnim = seed.AddComponent<engine::AnimationPlayer>();
  seedAnim.clips = content.seedClips;
  seed.SetActive(false);

  engine::GameObject& particle = scene.CreateObject("particle");
  // The emitter sits at y = -4.6 + 0.4 = -4.2, slightly above the seed's position.
  particle.transform.position = kSeedPosition + engine::Vector3{0, 0.4f, 0};
  auto& emitter = particle.AddComponent<engine::ParticleEmitter>();
  emitter.sprite = content.particleSprite;
  emitter.color = palette::kSoul;
  emitter.rate = 9;
  emitter.lifetime = 2.2f;
  emitter.speed = 0.9f;
  emitter.radius = 0.9f;
  emitter.sortingOrder = 1;
  particle.SetActive(false);

  ProgressSceneLoader& loader = BuildLoadingOverlay(scene);

  engine::GameObject& intro = ui::Canvas(scene, "intro");
  auto& script = intro.AddComponent<IntroScript>();
  // One field per message keeps the indexes of messages and textMessages equal. Message 3 starts
  // at 70 + 92 * 3 = 346. Eight messages end at 806, above the hint at 872; a ninth would end at
  // 898 and run into it.
  for (std::size_t i = 0; i < content.messages.size(); ++i) {
    engine::GameObject& field =
        ui::Place(intro, "textMessages" + std::to_string(i), 36,
                  kFirstMessageTop + kMessageHeight * static_cast<float>(i), 468, kMessageHeight);
    script.textMessages.push_back(
        &ui::AddText(field, "", 25, palette::kParchment, engine::TextAlignment::TopLeft));
  }
  engine::GameObject& hint = ui::Place(intro, "tapHint", 40, 872, 460, 44);
  ui::AddLabel(hint, "Tap to continue", 24,
               engine::Color{palette::kGold.r, palette::kGold.g, palette::kGold.b, 0.85f});
  script.tapHint = &hint;
  engine::GameObject& tapArea = ui::Fill(intro, "screenTapArea");
  // Opacity 0 keeps the full-screen tap area from hiding the messages beneath it.
  ui::AddImage(tapArea, "", engine::Color::Black(0));
  // The listener holds a reference to the script, so the script must live as long as the button;
  // both belong to the intro object's tree.
  tapArea.AddComponent<engine::Button>().AddListener([&script] { script.ScreenTapped(); });

  script.seed = &seed;
  script.particle = &particle;
  script.seedAnim = &seedAnim;
  script.animClips = content.seedClips;
  script.messages = content.messages;
  script.progressSceneLoader = &loader;
}

}  // namespace game
