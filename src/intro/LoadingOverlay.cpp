/*
 * Builds the loading screen on two levels: a root that carries ProgressSceneLoader, and a child
 * canvas, hidden at first, that holds the pictures, bar and percentage. The loader switches only
 * the child on and off, so its own object stays active to run the load.
 */
#include "intro/LoadingOverlay.h"

#include "platform/PanelGroup.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace game {

ProgressSceneLoader& BuildLoadingOverlay(engine::Scene& scene) {
  engine::GameObject& root = ui::Canvas(scene, "progressSceneLoader");
  engine::GameObject& canvas = ui::Fill(root, "canvas");
  canvas.AddComponent<engine::PanelGroup>();
  ui::AddImage(canvas, "sprites/ui/loading_background.png", engine::Color::White());

  engine::GameObject& emblem = ui::Place(canvas, "emblem", 210, 330, 120, 120);
  ui::AddImage(emblem, "sprites/ui/loading_emblem.png", engine::Color::White());
  ui::AddText(ui::Place(canvas, "caption", 40, 480, 460, 50), "The grove stirs...", 28,
              palette::kParchment);

  engine::GameObject& bar = ui::Place(canvas, "slider", 70, 560, 400, 22);
  auto& slider = bar.AddComponent<engine::Slider>();
  slider.background = palette::kMoss;
  slider.fill = palette::kSoul;
  engine::GameObject& percent = ui::Place(canvas, "progressText", 70, 596, 400, 40);
  auto& text = ui::AddText(percent, "0%", 26, palette::kSoul);
  canvas.SetActive(false);

  // Added after the PanelGroup exists, because Awake finds the overlay by that component; canvas
  // is therefore not set here.
  auto& loader = root.AddComponent<ProgressSceneLoader>();
  loader.slider = &slider;
  loader.progressText = &text;
  return loader;
}

}  // namespace game
