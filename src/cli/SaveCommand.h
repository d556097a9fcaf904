#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `tycoon save export [--save PATH]` writes the save as one code on `out`;
// `tycoon save import [--save PATH]` reads a code from `in` and replaces the save by it,
// keeping the replaced one beside it. A code that is not a whole, valid code of this game is
// refused with the reason and status 1, and the save is not touched (not even created).
// `args` starts after "save".
int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
