#pragma once

#include "platform/GameObject.h"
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
}  // namespace shell

// Where the features put their controls over the battlefield (the reseed,
// achievements and reward buttons): above the header, the panels and the
// tabs, below every pop-up window.
struct ControlLayer {
  engine::GameObject& object;
};

// Authors the game scene's interface in `scene`: the header with balances,
// wave, kills, tree level and boost time; the content area (button strips
// and the scroll view with the four panels) below the battlefield; the tab
// bar; the layer featureControls; the hidden settings window; and the root objects mainMusic,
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
  SettingsWindowParts settings;
  // An empty layer that fills the screen, under the settings window.
  ControlLayer controls;
};
InterfaceShellParts BuildInterfaceShell(engine::Scene& scene);

}  // namespace game
