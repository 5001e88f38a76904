#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "items/Artifact.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace game {

// One relic row of the relics panel; ArtifactManager writes it. An empty row
// shows the empty-slot picture and its upgrade button is disabled.
class ArtifactDisplay : public engine::ComponentOf<ArtifactDisplay> {
 public:
  static constexpr std::string_view kTypeName = "ArtifactDisplay";
  static constexpr std::string_view kEmptyName = "Empty Relic Slot";

  std::shared_ptr<Artifact> artifact;  // null for an empty row
  engine::Text* artifactName = nullptr;
  engine::Text* artifactDescription = nullptr;
  engine::Text* upgradeCost = nullptr;
  engine::Text* artifactLevel = nullptr;
  engine::Image* image = nullptr;
  engine::AudioSource* sound = nullptr;     // its clip plays on an upgrade
  engine::Button* upgradeButton = nullptr;  // disabled while the row holds no relic
  std::string emptySlotSprite;              // authored: what the picture shows while empty

  // Holds no relic and shows the empty row's texts.
  void ShowEmptySlot();

  // A row without a relic shows the empty texts from its first frame on.
  void Start() override;
  // The upgrade button follows whether a relic is in the row.
  void Update() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
