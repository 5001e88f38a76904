#pragma once

#include "tutorial/TutorialInputs.h"
#include "tutorial/TutorialWindow.h"
#include "ui/UiFactory.h"

namespace game {

// A step's object, "tutorialStepN", under the tutorial's canvas: hidden
// until the manager starts the step, with the step's component, its
// sentences, and nothing else yet. What the step shows while it runs is
// added to the object after it (its scenery before its window, so that the
// window's veil lies over it, and its markers after).
template <class Step>
Step& MakeTutorialStep(TutorialBuildContext& context, int number) {
  const TutorialContent::Step& authored = context.content.StepNumber(number);
  engine::GameObject& object = ui::Fill(context.canvas, authored.name);
  object.SetActive(false);
  Step& step = object.AddComponent<Step>();
  step.sentenceArray = authored.sentences;
  return step;
}

// The step's window under `parent`: the step's own object, or, for a
// window that outlives its step, the canvas.
inline void AddTutorialWindow(TutorialBuildContext& context, TutorialStep& step,
                              engine::GameObject& parent) {
  const TutorialWindowParts window = BuildTutorialWindow(
      parent, context.content, context.content.StepNumber(step.Number()).window);
  step.tutorialWindow = &window.window;
  step.acceptButton = &window.accept;
}

}  // namespace game
