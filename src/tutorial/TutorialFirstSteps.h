#pragma once

#include "tutorial/TutorialInputs.h"
#include "tutorial/TutorialStep2.h"
#include "tutorial/TutorialStep3.h"
#include "tutorial/TutorialStep4.h"

namespace game {

// Authors steps 2 to 4 under the tutorial's canvas: the gravestone with its
// sound, the portal's opening, the windows and the markers, each wired.
TutorialStep2& BuildTutorialStep2(TutorialBuildContext& context);
TutorialStep3& BuildTutorialStep3(TutorialBuildContext& context);
TutorialStep4& BuildTutorialStep4(TutorialBuildContext& context);

}  // namespace game
