#pragma once
#include <string>

namespace apptest {

// Asks a window to close the way a window manager does (a WM_DELETE_WINDOW client message).
// Kept apart because Xlib's macros clash with ordinary names.
bool SendDeleteWindow(const std::string& display, unsigned long window);

}  // namespace apptest
