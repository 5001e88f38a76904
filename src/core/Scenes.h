#pragma once

namespace game {

// The scenes by their number in the scene list: the title, in which the
// application starts, the intro, and the game.
constexpr int kTitleScene = 0;
constexpr int kIntroScene = 1;
constexpr int kGameScene = 2;

// The steps in which a scene is built, one a frame while it loads in the
// background. Every module adds its part to each step in module order.
enum class BuildStep {
  // The title and the intro have only this step. In the game: the managers
  // that outlive the interface, and the battlefield.
  World,
  // The interface shell: header, panels, tabs, pop-ups.
  Interface,
  // What fills the shell's panels and wires the subsystems together.
  Features,
};

// How many steps scene `sceneNumber` is built in: World only, or all three.
constexpr int BuildStepsOf(int sceneNumber) {
  return sceneNumber == kGameScene ? 3 : 1;
}

}  // namespace game
