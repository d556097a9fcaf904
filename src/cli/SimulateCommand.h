#pragma once
#include <iosfwd>

#include "host/launch/CommandLine.h"

namespace app {

// `tycoon simulate`: a player bot plays the headless game on a manual clock as fast as the
// machine allows, then prints the pacing summary and writes the timeline and its plot.
int RunSimulate(const CommandLine& cl, std::ostream& out, std::ostream& err);

}  // namespace app
