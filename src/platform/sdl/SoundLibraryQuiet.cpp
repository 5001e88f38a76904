#include "platform/sdl/SoundLibraryQuiet.h"

#ifdef GROVEWARDEN_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

namespace engine::sdl {
namespace {

#ifdef GROVEWARDEN_HAS_ALSA
// ALSA's handler is a C variadic function; what it is told is dropped, since
// SDL reports the failure that matters.
extern "C" void DropAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/,
                                int /*error*/, const char* /*format*/, ...) {}
#endif

}  // namespace

void QuietSoundLibrary() {
#ifdef GROVEWARDEN_HAS_ALSA
  // SDL opens the same shared library later, by its name, so the handler set
  // here is the one it meets.
  snd_lib_error_set_handler(&DropAlsaMessage);
#endif
}

}  // namespace engine::sdl
