#pragma once
#include <string_view>

namespace platform {

// Diagnostics go to stderr; the game itself shows nothing of them.
void Log(std::string_view message);
// Developer messages: on stderr only while TYCOON_DEBUG is set (to anything but "" or "0").
void DebugLog(std::string_view message);
// Logs a message only the first time its key is seen by the running game (each game reports
// what it finds in its own save), or by this process while no game runs.
void LogOnce(std::string_view key, std::string_view message);

}  // namespace platform
