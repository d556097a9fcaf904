#pragma once
#include <string>

namespace app {

// From CMake's project version and the commit built ("unknown" outside a git checkout,
// "-modified" after it when the tree had changes).
extern const char* const kGameVersion;
extern const char* const kGameCommit;

// "Eras Tycoon 1.0.0 (commit 0123456789ab)".
inline std::string VersionText() {
  return std::string("Eras Tycoon ") + kGameVersion + " (commit " + kGameCommit + ")";
}

}  // namespace app
