#pragma once

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "ui/Settings.h"

namespace game {

// Authors the hidden settings pop-up under `canvas` and wires it to
// `settings`: the music and sound-effect switches with their words
// (musicButton / musicText, sfxButton / sfxText), the volume sliders
// (musicVolume, effectsVolume), the notation choice (notationLetters,
// notationScientific, notationEngineering) with an example amount, and the
// close button. `openButton` opens it; every control clicks through
// `effects`.
void BuildSettingsWindow(engine::GameObject& canvas, Settings& settings,
                         engine::GameObject& openButton, engine::AudioSource& effects);

}  // namespace game
