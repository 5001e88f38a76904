/*
 * Fades the title in two stages: the top panel first, then, once its opacity reaches zero, the
 * bottom one, and from that moment a tap may leave. LoadGame picks the next scene by whether the
 * intro was watched.
 */
#include "intro/TitleScreenScript.h"

#include "core/Scenes.h"
#include "platform/Engine.h"

namespace game {

void TitleScreenScript::Start() {
  topAlpha = 1;
  bottomAlpha = 1;
}

// The opacities are not clamped: once below zero both overlays are simply
// invisible.
void TitleScreenScript::Update() {
  const float dt = engine().time().deltaTime();
  topAlpha -= topFadeSpeed * dt;
  if (topPanel != nullptr) topPanel->color = engine::Color::Black(topAlpha);
  if (topAlpha <= 0) tapActive = true;
  if (tapActive) {
    bottomAlpha -= bottomFade * dt;
    if (bottomPanel != nullptr) bottomPanel->color = engine::Color::Black(bottomAlpha);
  }
}

void TitleScreenScript::LoadGame() {
  if (!tapActive) return;
  // Hidden first, so a second tap cannot start a second load.
  if (tapCanvas != nullptr) tapCanvas->SetActive(false);
  // The key's presence counts, not its value.
  const bool introWatched = engine().preferences().HasKey("introSceneWatched");
  if (progressSceneLoader != nullptr)
    progressSceneLoader->LoadScene(introWatched ? kGameScene : kIntroScene);
}

void TitleScreenScript::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(topPanel);
  map.Remap(bottomPanel);
  map.Remap(tapCanvas);
  map.Remap(progressSceneLoader);
}

}  // namespace game
