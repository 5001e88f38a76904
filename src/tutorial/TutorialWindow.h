#pragma once

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "tutorial/TutorialContent.h"

namespace game {

// A step's tutorial window under `parent`, hidden: "tutorialWindow", a veil
// over the whole screen that keeps taps from the game while a sentence is
// read, with the frame at `frame` holding the sentence ("tutorialText") and
// the accept button ("tutorialAccept").
struct TutorialWindowParts {
  engine::GameObject& window;
  engine::Button& accept;
};
TutorialWindowParts BuildTutorialWindow(engine::GameObject& parent, const TutorialContent& content,
                                        const engine::Rect& frame);

}  // namespace game
