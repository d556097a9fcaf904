#pragma once
#include <iosfwd>

#include "host/launch/CommandLine.h"

namespace app {

// The playable game in a resizable window. Returns the process exit code: 0 after the window
// is closed or SIGINT/SIGTERM arrives (the game quits and the save is made durable first),
// non-zero when the display, the fonts, the save or the game data cannot be had.
int RunWindow(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace app
