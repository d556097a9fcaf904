#pragma once
#include "app/CommandLine.h"

namespace app {

// The window size to open: the size asked for, scaled down with its shape kept when it does
// not fit the display's usable area (a title bar's worth of height is kept free), so a window
// never starts partly off-screen. A usable area of 0 × 0 (unknown) changes nothing.
Size FitWindowToDisplay(Size requested, int usableWidth, int usableHeight);

}  // namespace app
