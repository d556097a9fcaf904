#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `tycoon icon OUT.png [--size N]`: the game's icon, drawn by the game's own renderer, N
// pixels square (256 by default). `args` starts after "icon".
int RunIcon(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
