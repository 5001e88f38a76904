#pragma once

#include "platform/GameObject.h"
#include "tutorial/TutorialContent.h"
#include "tutorial/TutorialManager2.h"
#include "ui/InterfaceShell.h"

namespace game {

// Authors the settings' "skipTutorial" control in the settings window below
// its frame, and the confirmation window it opens ("skipTutorialWindow",
// inside the settings window over everything else there), whose
// "skipTutorialConfirm" finishes the tutorial at once through `manager` and
// closes both windows, and whose "skipTutorialCancel" closes it. Returns
// the control, or null when the screen has no settings window.
engine::GameObject* BuildSkipTutorial(const ScreenParts& screen, const TutorialContent::Skip& texts,
                                      TutorialManager2& manager);

}  // namespace game
