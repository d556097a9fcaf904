#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// The whole `tycoon` command: parses the arguments and runs the window, screenshot or headless host.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
