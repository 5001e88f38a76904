#pragma once

#include "tutorial/TutorialInputs.h"
#include "tutorial/TutorialStep5.h"
#include "tutorial/TutorialStep6.h"
#include "tutorial/TutorialStep7.h"
#include "tutorial/TutorialStep8.h"

namespace game {

// Authors steps 5 to 8 under the tutorial's canvas, each with its window
// and markers, wired to the panels, the shop and the relic rows. Step 8's
// window outlives the step: `step8Window` is where it goes.
TutorialStep5& BuildTutorialStep5(TutorialBuildContext& context);
TutorialStep6& BuildTutorialStep6(TutorialBuildContext& context);
TutorialStep7& BuildTutorialStep7(TutorialBuildContext& context);
TutorialStep8& BuildTutorialStep8(TutorialBuildContext& context, engine::GameObject& step8Window);

}  // namespace game
