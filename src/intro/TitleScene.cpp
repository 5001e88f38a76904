/*
 * Builds the title scene and connects it to TitleScreenScript, which fades the two panels and
 * handles the tap. Canvas children are added from back to front: art and texts, bottom panel,
 * full-screen top panel, then the tap area. The script sits on its own object, so hiding the tap
 * area does not stop it.
 */
#include "intro/TitleScene.h"

#include "core/GameManager.h"
#include "intro/LoadingOverlay.h"
#include "intro/TitleScreenScript.h"
#include "platform/Button.h"
#include "ui/Palette.h"
#include "ui/UiFactory.h"

namespace game {

void BuildTitleScene(engine::Scene& scene, const IntroContent& content) {
  scene.CreateObject("GameManager").AddComponent<GameManager>();

  engine::GameObject& canvas = ui::Canvas(scene, "canvas");
  ui::AddImage(ui::Fill(canvas, "background"), "sprites/title/title_background.png",
               engine::Color::White());
  ui::AddText(ui::Place(canvas, "titleText", 20, 96, 500, 90), "Grovewarden", 66,
              palette::kParchment)
      .bold = true;
  ui::AddText(ui::Place(canvas, "subtitle", 40, 186, 460, 40), "A seed. A guardian. A long night.",
              24, palette::kSoul);
  ui::AddText(ui::Place(canvas, "tapPrompt", 40, 836, 460, 50), "Tap to wake the grove", 30,
              palette::kGold);

  // The bottom overlay hides the prompt until the title is ready for a tap.
  auto& bottomPanel =
      ui::AddImage(ui::Place(canvas, "bottomPanel", 0, 760, 540, 200), "", engine::Color::Black());
  // It covers the strip from 760 to 960 as well, so the prompt shows clearly only when both panels
  // have faded.
  auto& topPanel = ui::AddImage(ui::Fill(canvas, "topPanel"), "", engine::Color::Black());
  engine::GameObject& tapCanvas = ui::Fill(canvas, "tapCanvas");
  ui::AddImage(tapCanvas, "", engine::Color::Black(0));
  auto& tapButton = tapCanvas.AddComponent<engine::Button>();

  ProgressSceneLoader& loader = BuildLoadingOverlay(scene);

  auto& title = scene.CreateObject("TitleScreen").AddComponent<TitleScreenScript>();
  title.topPanel = &topPanel;
  title.bottomPanel = &bottomPanel;
  // With rates 0.5 and 1.0 the top panel is gone after two seconds and the bottom one about a
  // second later.
  title.topFadeSpeed = content.topFadeSpeed;
  title.bottomFade = content.bottomFade;
  title.tapCanvas = &tapCanvas;
  title.progressSceneLoader = &loader;
  tapButton.AddListener([&title] { title.LoadGame(); });
}

}  // namespace game
