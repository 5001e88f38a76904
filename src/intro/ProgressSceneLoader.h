#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/SceneLoad.h"
#include "platform/Slider.h"
#include "platform/Text.h"

namespace game {

// Changes scenes behind an overlay with a progress bar and a percentage.
// Its object outlives the change, so the overlay stays up while the next
// scene replaces the current one.
class ProgressSceneLoader : public engine::ComponentOf<ProgressSceneLoader> {
 public:
  static constexpr std::string_view kTypeName = "ProgressSceneLoader";

  engine::Text* progressText = nullptr;
  engine::Slider* slider = nullptr;
  std::shared_ptr<const engine::SceneLoad> operation;  // the load in progress, if any
  engine::GameObject* canvas = nullptr;                // the overlay, found among the children

  // Shows the overlay and loads scene `sceneNumber` in the background.
  void LoadScene(int sceneNumber);
  // Shows `progress` (0 to 1) on the bar and as a whole percentage, cut, not rounded.
  void UpdateProgressUI(float progress);

  void Awake() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  engine::Routine BeginLoad(int sceneNumber);
};

}  // namespace game
