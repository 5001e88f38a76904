#pragma once

namespace engine::sdl {

// Keeps the system's sound library from writing its own complaints to the
// standard error: without a sound card it prints a screen of lines of its
// configuration before the audio device fails, while the game reports the
// failure in one line of its own. Lasts for the process; safe to call more
// than once, and does nothing where the game is built without that library.
void QuietSoundLibrary();

}  // namespace engine::sdl
