#pragma once
#include <string>
#include <vector>

#include "platform/Node.h"

namespace app {

// Paths, from below the root, of every node shown with a button that answers a click, in
// tree order: what `--click` can press on the screen shown.
std::vector<std::string> ClickablePaths(const platform::Node& root);

}  // namespace app
