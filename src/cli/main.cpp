#include <iostream>
#include <string>
#include <vector>

#include "cli/AppMain.h"

// Leak checking in sanitizer builds: what the system's display, font and sound libraries keep
// until exit is theirs, not the game's.
// The name is LeakSanitizer's own hook, reserved or not.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:libX11\nleak:libxcb\nleak:libGLX\nleak:libGL\nleak:libEGL\nleak:libdbus\nleak:libfontconfig\n"
         "leak:libasound\nleak:libpulse\nleak:libSDL2\nleak:_dl_\nleak:swrast\nleak:libgallium\nleak:libLLVM\n";
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::Main(args, std::cout, std::cerr);
}
