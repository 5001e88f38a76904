#pragma once

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "ui/Settings.h"

namespace game {

// The settings window as the other subsystems see it.
struct SettingsWindowParts {
  // Two empty rows of the window, 360 x 56 each, one under the other, for
  // their controls.
  engine::GameObject& extras;
  engine::GameObject& moreExtras;
  // The interface's speaker of sound effects.
  engine::AudioSource& effects;
};

// Authors the hidden settings pop-up under `canvas` and wires it to
// `settings`: the music and sound-effect switches with their words
// (musicButton / musicText, sfxButton / sfxText), the volume sliders
// (musicVolume, effectsVolume), the notation choice (notationLetters,
// notationScientific, notationEngineering) with an example amount, the
// battery saver's switch (batterySaverToggle / batterySaverText), and the
// close button, with two rows left empty above it for other subsystems.
// `openButton` opens it; every control clicks through `effects`.
SettingsWindowParts BuildSettingsWindow(engine::GameObject& canvas, Settings& settings,
                                        engine::GameObject& openButton,
                                        engine::AudioSource& effects);

}  // namespace game
