#pragma once
#include <iosfwd>

#include "host/launch/CommandLine.h"

namespace app {

// Plays the game without a window and prints the main screen's counters.
int RunHeadless(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace app
