#pragma once

#include <string>
#include <vector>

#include "core/NotationStyle.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ReferenceMap.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "platform/Toggle.h"

namespace engine {
class Engine;
}

namespace game {

// The player's settings: the two sound switches and the background music
// they control, the gate every sound effect of the game passes through, the
// volumes of the music and of the effects, and the notation amounts are
// written in. The volumes and the notation are kept in the preferences; the
// switches go with the save.
class Settings : public engine::ComponentOf<Settings> {
 public:
  static constexpr std::string_view kTypeName = "Settings";
  // The preference keys: the notation's name (Notations::NameOf) and each
  // volume in whole percent, 0 to 100. Written only when the player changes
  // them.
  static constexpr const char* kNotationKey = "notation";
  static constexpr const char* kMusicVolumeKey = "musicVolume";
  static constexpr const char* kEffectsVolumeKey = "effectsVolume";
  // The battery saver, 1 on and 0 off; written when the player switches it.
  static constexpr const char* kBatterySaverKey = "batterySaver";
  // The game scene's frame rate while the battery saver is on.
  static constexpr int kSaverFrameRate = 30;
  // The stored settings, empty until the first Instance call finds them;
  // read it through Instance.
  static Settings* instance;

  // One control of the notation choice, drawn as selected while its style is chosen.
  struct NotationButton {
    NotationStyle style = NotationStyle::Letters;
    engine::Image* background = nullptr;
    engine::Text* label = nullptr;
  };

  bool musicEnabled = true;
  bool sfxEnabled = true;
  float musicVolume = 1;    // 0 to 1: the share of the music's authored volume
  float effectsVolume = 1;  // 0 to 1: the same for every sound effect
  // The game scene drawn at 30 frames a second with fewer effects; its
  // rules and its time are the same.
  bool batterySaver = false;
  engine::GameObject* mainMusic = nullptr;  // plays the music while active
  engine::Toggle* musicSwitch = nullptr;    // shows musicEnabled, its word included
  engine::Toggle* sfxSwitch = nullptr;
  engine::Toggle* batterySaverSwitch = nullptr;
  engine::Slider* musicVolumeSlider = nullptr;  // show the volumes, and set them
  engine::Slider* effectsVolumeSlider = nullptr;
  std::vector<NotationButton> notationButtons;
  std::string selectedSprite;  // authored: a chosen notation's button and the others'
  std::string normalSprite;
  engine::Color selectedTextColor = engine::Color::White();
  engine::Color normalTextColor = engine::Color::White();
  // What the chosen notation's letters or powers stand for, over an amount
  // written in it.
  engine::Text* notationExample = nullptr;

  // The scene's settings: the first active Settings of the loaded scenes,
  // looked up on the first call and kept until that component is destroyed.
  // Null while there is none (and looked up again on the next call).
  static Settings* Instance(engine::Engine& engine);
  // Sound effects may play now: there are settings and their sfx switch is on.
  static bool SfxAllowed(engine::Engine& engine);
  // Plays `clip` once from `source` when SfxAllowed, at the effects volume;
  // the one way the game plays a sound effect.
  static void PlayEffect(engine::AudioSource& source, const std::string& clip);

  // Brings the music object, the switches, the sliders and the notation
  // controls in line with the settings.
  void StartSettings();
  // Flips the music object's active state and musicEnabled; the switch follows musicEnabled.
  void MusicToggle();
  // Flips sfxEnabled; the switch follows it.
  void SfxToggle();
  // Flips batterySaver, applies it to the engine's presentation at once and
  // keeps it; the switch follows.
  void BatterySaverToggle();
  // The music's volume, 0 to 1 (clamped); it applies at once and is kept.
  void SetMusicVolume(float volume);
  // The effects' volume, 0 to 1 (clamped), for the effects played from now on; kept.
  void SetEffectsVolume(float volume);
  // Every amount is written in `style` from now on; the choice is kept and
  // announced (GameEvents::notationChanged) so that shown amounts are rewritten.
  void ChooseNotation(NotationStyle style);

  // Takes the notation, the volumes and the battery saver from the
  // preferences (a value there that is not one is reported and the default
  // used), and asks the front end for the saver's frame rate and effects.
  void Awake() override;
  // Empties the stored instance when it is this one; the scenes after this
  // one are shown at the full frame rate again.
  void OnDestroy() override;
  void RemapReferences(const engine::ReferenceMap& map) override;

 private:
  void ShowNotation();
  // One line on what `style`'s suffixes mean: "a = thousand, b = million, ...".
  static const char* MeaningOf(NotationStyle style);
  void ApplyMusicVolume();
  void ApplyBatterySaver();
  float StoredVolume(const char* key);
  void KeepVolume(const char* key, float volume);
};

}  // namespace game
