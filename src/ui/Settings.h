#pragma once

#include <string>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ReferenceMap.h"
#include "platform/Text.h"

namespace engine {
class Engine;
}

namespace game {

// The player's two sound switches, the background music they control, and
// the gate every sound effect of the game passes through.
class Settings : public engine::ComponentOf<Settings> {
 public:
  static constexpr std::string_view kTypeName = "Settings";
  // What a switch's text shows while it is on; off shows nothing.
  static constexpr std::string_view kOnMark = "X";
  // The stored settings, empty until the first Instance call finds them;
  // read it through Instance.
  static Settings* instance;

  bool musicEnabled = true;
  bool sfxEnabled = true;
  engine::GameObject* mainMusic = nullptr;  // plays the music while active
  engine::Text* musicText = nullptr;
  engine::Text* sfxText = nullptr;

  // The scene's settings: the first active Settings of the loaded scenes,
  // looked up on the first call and kept until that component is destroyed.
  // Null while there is none (and looked up again on the next call).
  static Settings* Instance(engine::Engine& engine);
  // Sound effects may play now: there are settings and their sfx switch is on.
  static bool SfxAllowed(engine::Engine& engine);
  // Plays `clip` once from `source` when SfxAllowed; the one way the game
  // plays a sound effect.
  static void PlayEffect(engine::AudioSource& source, const std::string& clip);

  // Brings the music object and both marks in line with the two flags.
  void StartSettings();
  // Flips the music object's active state and musicEnabled; the mark follows musicEnabled.
  void MusicToggle();
  // Flips sfxEnabled; the mark follows it.
  void SfxToggle();

  // Empties the stored instance when it is this one.
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;
};

}  // namespace game
