#pragma once

#include "tutorial/TutorialInputs.h"
#include "tutorial/TutorialWindow.h"
#include "tutorial/WaveGoal.h"
#include "ui/Palette.h"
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

namespace game {

// Under `parent`, hidden: the line that says how far the battle is from
// wave `goal`, where the content places it.
inline engine::GameObject& AddWaveGoal(TutorialBuildContext& context, engine::GameObject& parent,
                                       int goal) {
  const TutorialContent::WaveGoal& authored = context.content.waveGoal;
  engine::GameObject& line =
      ui::Place(parent, "tutorialWaveGoal", authored.frame.x, authored.frame.y,
                authored.frame.width, authored.frame.height);
  engine::Text& text =
      ui::AddText(line, "", authored.textSize, palette::kGold, engine::TextAlignment::Left);
  text.wrap = false;
  auto& figure = line.AddComponent<WaveGoal>();
  figure.text = &text;
  figure.goal = goal;
  figure.format = authored.format;
  line.SetActive(false);
  return line;
}

}  // namespace game
