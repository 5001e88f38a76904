#pragma once

#include "app/CommandLine.h"

namespace app {

// The game in a window until the window closes or the game quits; the exit
// status: 0 after a normal end, 1 when the window, its fonts or the
// screenshot fail (with a message), 2 for a script line that cannot be
// carried out (as the scripted runner). With --script the session's clock is
// a fake one starting at the local time and the script's frames are taken
// from the window's real loop; with --screenshot the window's logical screen
// goes to that PNG once --after seconds of real time have passed and the
// script (if any) is done, and then the application quits.
int RunWindow(const Invocation& invocation);

}  // namespace app
