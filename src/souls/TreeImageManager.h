#pragma once

#include <functional>
#include <vector>

#include "core/GameEvent.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"

namespace game {

// Shows the tree picture that matches the highest stage reached: a sapling
// early on, an older tree each thousand stages, the ancient one from 8000.
class TreeImageManager : public engine::ComponentOf<TreeImageManager> {
 public:
  static constexpr std::string_view kTypeName = "TreeImageManager";

  engine::GameObject* treeImagesParent = nullptr;  // "Tree Image Parent"
  std::vector<engine::GameObject*> treeImages;     // its children, youngest first
  // Authored: told when another picture than before is shown, the first one included.
  std::function<void()> onPictureChanged;

  // Hides every child of treeImagesParent, then shows the picture for the
  // highest stage `highestStageReached` (see PictureFor), telling
  // onPictureChanged when it is not the one shown before.
  void ChangeTreeImage(int highestStageReached);
  // 0 below 100, 1 up to 999, then one more per thousand stages, 9 from 8000.
  static int PictureFor(int highestStageReached);

  // Listens to GameEvents::changeTreeImageEvent from its first frame on.
  void Start() override;
  void OnDestroy() override { subscription_.Reset(); }
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  Subscription subscription_;
  int shownPicture_ = -1;
};

}  // namespace game
