/*
 * Shows the empty state of a relic row; ArtifactManager writes the filled one. Text and image
 * pointers may be null and are then skipped.
 */
#include "items/ArtifactDisplay.h"

namespace game {
namespace {

void Write(engine::Text* field, std::string_view text) {
  if (field != nullptr) field->text = std::string(text);
}

}  // namespace

void ArtifactDisplay::ShowEmptySlot() {
  artifact = nullptr;
  Write(artifactName, kEmptyName);
  Write(artifactDescription, "");
  Write(upgradeCost, "");
  Write(artifactLevel, "Lv.0");
  if (image != nullptr) image->sprite = emptySlotSprite;
}

void ArtifactDisplay::Start() {
  // A relic put in before the first frame keeps its texts.
  if (artifact == nullptr) ShowEmptySlot();
}

void ArtifactDisplay::Update() {
  // Checked on each update, so whoever sets or clears artifact need not touch the button.
  if (upgradeButton != nullptr) upgradeButton->interactable = artifact != nullptr;
}

void ArtifactDisplay::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(artifactName);
  map.Remap(artifactDescription);
  map.Remap(upgradeCost);
  map.Remap(artifactLevel);
  map.Remap(image);
  map.Remap(sound);
  map.Remap(upgradeButton);
}

}  // namespace game
