#pragma once

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "ui/SettingsWindow.h"

namespace game {

class PanelsManager;
class UI;

namespace shell {
// The shell's sprites and sounds (content paths).
inline constexpr const char* kTabSelected = "sprites/ui/shell/tab_selected.png";
inline constexpr const char* kTabNormal = "sprites/ui/shell/tab_normal.png";
inline constexpr const char* kButton = "sprites/ui/shell/button.png";
inline constexpr const char* kWindowFrame = "sprites/ui/shell/window_frame.png";
inline constexpr const char* kSeedsIcon = "sprites/ui/shell/icon_seeds.png";
inline constexpr const char* kSoulsIcon = "sprites/ui/shell/icon_souls.png";
inline constexpr const char* kIngotsIcon = "sprites/ui/shell/icon_ingots.png";
inline constexpr const char* kMusicClip = "audio/music_night.wav";
inline constexpr const char* kClickClip = "audio/ui_click.wav";
inline constexpr const char* kToggleClip = "audio/ui_toggle.wav";

// The window frame's picture is stretched over the frame, and the border
// line drawn on it lies this share of the picture in from each edge: what a
// window holds keeps inside it.
inline constexpr float kWindowFrameBorderX = 10.0f / 200;
inline constexpr float kWindowFrameBorderY = 10.0f / 180;
inline engine::Rect WindowFrameInside(const engine::Rect& frame) {
  const float x = frame.width * kWindowFrameBorderX;
  const float y = frame.height * kWindowFrameBorderY;
  return {frame.x + x, frame.y + y, frame.width - 2 * x, frame.height - 2 * y};
}
}  // namespace shell

// The parts of the screen that a feature above the shell shows and hides
// as a new player is led in. Each is set by BuildInterfaceShell.
struct ScreenParts {
  // The balances, each its icon with its figure.
  engine::GameObject* soulsCurrency = nullptr;
  engine::GameObject* seedsCurrency = nullptr;
  engine::GameObject* ingotsCurrency = nullptr;
  // The header's counters, each its label with its figure.
  engine::GameObject* waveContainer = nullptr;
  engine::GameObject* killsContainer = nullptr;
  engine::GameObject* treeProgress = nullptr;
  engine::GameObject* boostTimer = nullptr;
  // The tab bar's four tabs, each a button.
  engine::GameObject* ritualsTab = nullptr;
  engine::GameObject* equipmentTab = nullptr;
  engine::GameObject* relicsTab = nullptr;
  engine::GameObject* shopTab = nullptr;
  // The settings pop-up's root, which fills the screen.
  engine::GameObject* settingsWindow = nullptr;
  // An empty layer that fills the screen, drawn over the header, the panels
  // and the tabs and under every pop-up window: where guidance for a new
  // player goes.
  engine::GameObject* guidanceLayer = nullptr;
};

// Where the features put their controls over the battlefield (the reseed,
// achievements and reward buttons): above the header, the panels and the
// tabs, below every pop-up window.
struct ControlLayer {
  engine::GameObject& object;
};

// Authors the game scene's interface in `scene`: the header with balances,
// wave, kills, tree level and boost time; the content area (button strips
// and the scroll view with the four panels) below the battlefield; the tab
// bar; the layers featureControls and guidance over them; the hidden
// settings window; and the root objects mainMusic,
// AudioManager, ScreenContainer, PanelsManager and Settings, all wired. The
// scene is expected to bring a GameManager for the
// header, and a Camera for the ScreenContainer.
struct InterfaceShellParts {
  // The canvas root ("interface"), which leaves the battlefield band (y 110
  // to 520) clear.
  engine::GameObject& canvas;
  // Holds the four panels and their button strips, for the features that
  // fill them.
  PanelsManager& panels;
  // The header; the battle hands it its progress.
  UI& header;
  ScreenParts screen;
  SettingsWindowParts settings;
  // An empty layer that fills the screen, under the settings window.
  ControlLayer controls;
};
InterfaceShellParts BuildInterfaceShell(engine::Scene& scene);

}  // namespace game
