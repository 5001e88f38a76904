/*
 * Moves an arrow by adding an offset to the position recorded in Start, so no drift builds up.
 * Start and Place choose between rectangle and transform by the same test, which keeps both in one
 * coordinate space.
 */
#include "tutorial/ArrowAnimation.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/RectTransform.h"

namespace game {

void ArrowAnimation::Start() {
  if (const auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    posX = rect->anchoredPosition.x;
    posY = rect->anchoredPosition.y;
  } else {
    posX = transform().position.x;
    posY = transform().position.y;
  }
}

void ArrowAnimation::Update() {
  Place(posX + distance * t, posY);
  t += engine().time().deltaTime();
  if (t > 1) {
    // With 9 and 0, one second slides towards 9, the next multiplies by 0 and rests at posX, and
    // the following swap brings 9 back.
    std::swap(distance, placeHolder);
    t = 0;
  }
}

void ArrowAnimation::Place(float x, float y) {
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition = {x, y};
  } else {
    transform().position = {x, y, 0};
  }
}

}  // namespace game
