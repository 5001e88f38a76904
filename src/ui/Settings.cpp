/*
 * Holds the player's choices on sound, notation and battery saving, and carries each change to
 * what it affects. Awake loads the preferences into the fields, into Notations and into the
 * engine's presentation; StartSettings then brings the music object and the window's controls in
 * line. After that each change goes through one method, which updates the field, applies it and
 * redraws its control. Sound effects pass through PlayEffect, which finds the component through
 * the shared instance.
 */
#include "ui/Settings.h"

#include <algorithm>
#include <cmath>

#include "core/GameEvents.h"
#include "core/Notations.h"
#include "core/SharedInstance.h"
#include "platform/Engine.h"

namespace game {
namespace {

constexpr int kFullVolume = 100;

void Show(engine::Toggle* control, bool on) {
  if (control != nullptr) control->SetIsOn(on);
}

// Rounds to the nearest whole percent, so 0.256 gives 26 where a plain cast would give 25. The
// clamp keeps the result within 0 to 100, the range StoredVolume accepts.
int Percent(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kFullVolume));
}

}  // namespace

Settings* Settings::instance = nullptr;

Settings* Settings::Instance(engine::Engine& engine) {
  return SharedInstance<Settings>::FindOnFirstUse(instance, engine);
}

bool Settings::SfxAllowed(engine::Engine& engine) {
  const Settings* settings = Instance(engine);
  return settings != nullptr && settings->sfxEnabled;
}

void Settings::PlayEffect(engine::AudioSource& source, const std::string& clip) {
  // Asked at the moment of playing, so a switch flipped a moment ago counts.
  const Settings* settings = Instance(source.engine());
  // The volume is read for each play, so a moved slider affects the next effect. Without a
  // Settings component the call is silent.
  if (settings != nullptr && settings->sfxEnabled)
    source.PlayOneShot(clip, settings->effectsVolume);
}

// States are set from the fields, not flipped, so a repeated call gives the same result. Controls
// that are null are skipped.
void Settings::StartSettings() {
  if (mainMusic != nullptr) mainMusic->SetActive(musicEnabled);
  Show(musicSwitch, musicEnabled);
  Show(sfxSwitch, sfxEnabled);
  Show(batterySaverSwitch, batterySaver);
  ApplyMusicVolume();
  if (musicVolumeSlider != nullptr) musicVolumeSlider->SetValue(musicVolume);
  if (effectsVolumeSlider != nullptr) effectsVolumeSlider->SetValue(effectsVolume);
  ShowNotation();
}

// The object and the flag are flipped separately, so they agree afterwards only if they agreed
// before; StartSettings brings them together.
void Settings::MusicToggle() {
  if (mainMusic != nullptr) mainMusic->SetActive(!mainMusic->activeSelf());
  musicEnabled = !musicEnabled;
  Show(musicSwitch, musicEnabled);
}

void Settings::SfxToggle() {
  sfxEnabled = !sfxEnabled;
  Show(sfxSwitch, sfxEnabled);
}

void Settings::BatterySaverToggle() {
  batterySaver = !batterySaver;
  Show(batterySaverSwitch, batterySaver);
  ApplyBatterySaver();
  // Writes 1 or 0, the only two values Awake accepts for this key.
  engine().preferences().SetInt(kBatterySaverKey, batterySaver ? 1 : 0);
}

// Both values are set in either state, so switching the saver off also undoes what switching it on
// did.
void Settings::ApplyBatterySaver() {
  engine::Presentation& presentation = engine().presentation();
  presentation.SetFrameRateCap(batterySaver ? kSaverFrameRate
                                            : engine::Presentation::kFullFrameRate);
  presentation.SetEffects(batterySaver ? engine::EffectsLevel::Reduced
                                       : engine::EffectsLevel::Full);
}

// The clamped value is the one applied, shown and kept: 1.2 becomes 1 and is stored as 100.
void Settings::SetMusicVolume(float volume) {
  musicVolume = std::clamp(volume, 0.0f, 1.0f);
  ApplyMusicVolume();
  if (musicVolumeSlider != nullptr) musicVolumeSlider->SetValue(musicVolume);
  KeepVolume(kMusicVolumeKey, musicVolume);
}

void Settings::SetEffectsVolume(float volume) {
  effectsVolume = std::clamp(volume, 0.0f, 1.0f);
  if (effectsVolumeSlider != nullptr) effectsVolumeSlider->SetValue(effectsVolume);
  KeepVolume(kEffectsVolumeKey, effectsVolume);
}

// The style is set first because ShowNotation reads it back from Notations. The event is raised
// last, so listeners that rewrite their amounts find the new style in place.
void Settings::ChooseNotation(NotationStyle style) {
  Notations::SetStyle(style);
  engine().preferences().SetString(kNotationKey, std::string(Notations::NameOf(style)));
  ShowNotation();
  GameEvents::notationChanged.Raise();
}

void Settings::ShowNotation() {
  const NotationStyle chosen = Notations::style();
  for (const NotationButton& button : notationButtons) {
    const bool selected = button.style == chosen;
    if (button.background != nullptr)
      button.background->sprite = selected ? selectedSprite : normalSprite;
    if (button.label != nullptr)
      button.label->color = selected ? selectedTextColor : normalTextColor;
  }
  // The sample is 1.5e16, which is 15 times ten to the 15th: its exponent is no multiple of three,
  // so powers taken in threes differ from plain scientific ones.
  if (notationExample != nullptr)
    notationExample->text = std::string(MeaningOf(chosen)) + "\n15 quadrillion reads " +
                            Notations::Notation(engine::LargeNumber(1.5e16));
}

const char* Settings::MeaningOf(NotationStyle style) {
  switch (style) {
    case NotationStyle::Letters:
      return "a = thousand, b = million, c = billion \u2026";
    case NotationStyle::Scientific:
      return "e and the power of ten: e6 = million";
    case NotationStyle::Engineering:
      return "The power of ten in threes: e6 = million";
  }
  // Reached only by a value that matches none of the cases above.
  return "";
}

// Without a music object or an audio source on it nothing happens here, but musicVolume keeps the
// value for a later call.
void Settings::ApplyMusicVolume() {
  if (mainMusic == nullptr) return;
  if (auto* track = mainMusic->GetComponent<engine::AudioSource>())
    track->SetVolumeScale(musicVolume);
}

// Turns the stored percent back into a share: 35 gives 0.35. A missing key means full volume
// without a warning, as on a first run.
float Settings::StoredVolume(const char* key) {
  const engine::PreferenceStore& preferences = engine().preferences();
  if (!preferences.HasKey(key)) return 1;
  // The fallback of -1 lies outside the range, so it is reported like any other bad value.
  const int stored = preferences.GetInt(key, -1);
  if (stored < 0 || stored > kFullVolume) {
    engine().log().Warning(std::string("the preference ") + key +
                           " is not a volume from 0 to 100; full volume is used");
    return 1;
  }
  // The cast comes before the division; in whole numbers 35 / 100 would be 0.
  return static_cast<float>(stored) / kFullVolume;
}

void Settings::KeepVolume(const char* key, float volume) {
  engine::PreferenceStore& preferences = engine().preferences();
  // A drag moves the volume many times a second: only a new whole percent reaches the disk.
  if (preferences.HasKey(key) && preferences.GetInt(key, -1) == Percent(volume)) return;
  // With 50 stored, 0.503 still rounds to 50 and returns above, while 0.506 rounds to 51 and is
  // written here.
  preferences.SetInt(key, Percent(volume));
}

// Nothing is written back, so a bad value stays in the preferences until the player changes that
// setting. The controls are left alone; StartSettings fills them.
void Settings::Awake() {
  const engine::PreferenceStore& preferences = engine().preferences();
  NotationStyle style = NotationStyle::Letters;
  if (preferences.HasKey(kNotationKey)) {
    const std::string name = preferences.GetString(kNotationKey);
    if (const auto named = Notations::StyleNamed(name)) {
      style = *named;
    } else {
      engine().log().Warning(std::string("the preference ") + kNotationKey + " holds '" + name +
                             "', which is no notation (letters, scientific, engineering); "
                             "letters are used");
    }
  }
  // Set even when no preference exists, because the style is held by Notations and not by this
  // component.
  Notations::SetStyle(style);
  musicVolume = StoredVolume(kMusicVolumeKey);
  effectsVolume = StoredVolume(kEffectsVolumeKey);
  batterySaver = false;
  if (preferences.HasKey(kBatterySaverKey)) {
    const int stored = preferences.GetInt(kBatterySaverKey, -1);
    if (stored == 0 || stored == 1) {
      batterySaver = stored == 1;
    } else {
      engine().log().Warning(std::string("the preference ") + kBatterySaverKey +
                             " is neither 1 nor 0; the battery saver is off");
    }
  }
  // Also runs with the saver off, so the presentation matches the field whatever was stored.
  ApplyBatterySaver();
}

// The presentation belongs to the engine, so the saver's limits must be lifted here. The
// preference is untouched, and the next Settings to wake applies it again.
void Settings::OnDestroy() {
  SharedInstance<Settings>::Release(instance, *this);
  engine::Presentation& presentation = engine().presentation();
  presentation.SetFrameRateCap(engine::Presentation::kFullFrameRate);
  presentation.SetEffects(engine::EffectsLevel::Full);
}

// Covers each pointer the component holds; a new pointer field needs its own line here.
void Settings::RemapReferences(const engine::ReferenceMap& map) {
  map.Remap(mainMusic);
  map.Remap(musicSwitch);
  map.Remap(sfxSwitch);
  map.Remap(batterySaverSwitch);
  map.Remap(musicVolumeSlider);
  map.Remap(effectsVolumeSlider);
  map.Remap(notationExample);
  // Iterates by reference, since remapping a copy would leave the stored entries unchanged.
  for (NotationButton& button : notationButtons) {
    map.Remap(button.background);
    map.Remap(button.label);
  }
}

}  // namespace game
