#pragma once

#include "intro/ProgressSceneLoader.h"
#include "platform/Component.h"
#include "platform/Image.h"

namespace game {

// The title screen: two black overlays fade away, then a tap leaves for the
// intro (on a device that never finished it) or the game.
class TitleScreenScript : public engine::ComponentOf<TitleScreenScript> {
 public:
  static constexpr std::string_view kTypeName = "TitleScreenScript";

  engine::Image* topPanel = nullptr;
  engine::Image* bottomPanel = nullptr;
  float topFadeSpeed = 0.5f;  // opacity lost per second
  float bottomFade = 1.0f;
  float topAlpha = 1;
  float bottomAlpha = 1;
  engine::GameObject* tapCanvas = nullptr;
  ProgressSceneLoader* progressSceneLoader = nullptr;
  bool tapActive = false;

  // Called by a tap on tapCanvas; nothing happens while the title still fades.
  void LoadGame();

  void Start() override;
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
