/*
 * Writes messages to stderr; DebugLog and LogOnce only decide whether to pass theirs on to Log.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/Engine.h"

namespace platform {

void Log(std::string_view message) {
  std::fprintf(stderr, "tycoon: %.*s\n", static_cast<int>(message.size()), message.data());
}

void DebugLog(std::string_view message) {
  // Decided on the first call; later changes to the variable go unnoticed.
  static const bool on = [] {
    const char* v = std::getenv("TYCOON_DEBUG");
    return v && *v && std::string_view(v) != "0";
  }();
  if (on) Log(message);
}

void LogOnce(std::string_view key, std::string_view message) {
  static std::set<std::string, std::less<>> outsideAGame;
  // Keys logged before an engine is installed can be logged again afterwards.
  auto& seen = Engine::Installed() ? Engine::Get().loggedOnce : outsideAGame;
  if (seen.contains(key)) return;
  seen.emplace(key);
  Log(message);
}

}  // namespace platform
