/*
 * Turns the highest stage into one visible tree picture. The event subscribed to in Start leads to
 * ChangeTreeImage, which hides all children, picks an index, shows that picture and reports a
 * change of index.
 */
#include "souls/TreeImageManager.h"

#include <algorithm>

#include "core/GameEvents.h"

namespace game {

int TreeImageManager::PictureFor(int highestStageReached) {
  const int h = highestStageReached;
  if (h < 100) return 0;
  if (h < 1000) return 1;
  // Whole division: 1000 gives 2 and 7999 gives 8, so the steps join up with 1 before and 9 after.
  if (h < 8000) return h / 1000 + 1;
  return 9;
}

void TreeImageManager::ChangeTreeImage(int highestStageReached) {
  if (treeImagesParent != nullptr)
    for (const auto& child : treeImagesParent->children()) child->SetActive(false);
  // Fewer pictures than ages: the oldest one there is stands in.
  const int index =
      std::min(PictureFor(highestStageReached), static_cast<int>(treeImages.size()) - 1);
  // An empty list makes the index -1, and then nothing is shown.
  if (index >= 0 && treeImages[static_cast<std::size_t>(index)] != nullptr)
    treeImages[static_cast<std::size_t>(index)]->SetActive(true);
  // The same picture was hidden and shown again above, but that is no change to report.
  if (index == shownPicture_) return;
  shownPicture_ = index;
  if (onPictureChanged) onPictureChanged();
}

void TreeImageManager::Start() {
  subscription_ = GameEvents::changeTreeImageEvent.Subscribe([this](int h) { ChangeTreeImage(h); });
}

void TreeImageManager::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(treeImagesParent);
  for (engine::GameObject*& image : treeImages) map.Remap(image);
}

}  // namespace game
