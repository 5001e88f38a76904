/*
 * Reads the camera's orthographicSize once at start, so a later zoom leaves `width` as it was.
 */
#include "ui/ScreenContainer.h"

#include "platform/Engine.h"

namespace game {

void ScreenContainer::Start() {
  cam = engine().FindObjectOfType<engine::Camera>();
  width = cam != nullptr ? cam->orthographicSize : 0;
  gameObject().SetWorldPosition(kPosition);
}

}  // namespace game
