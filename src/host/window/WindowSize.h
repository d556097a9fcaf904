#pragma once
#include "host/launch/CommandLine.h"

namespace app {

// The window size to open: the size asked for, scaled down with its shape kept when it does
// not fit the display's usable area (a title bar's worth of height is kept free), so a window
// never starts partly off-screen. A usable area of 0 × 0 (unknown) changes nothing.
Size FitWindowToDisplay(Size requested, int usableWidth, int usableHeight);

// The smallest window the game may take: below it the 9:16 column of the design is too small
// to read (at 400 × 400 its text would be 6 pixels high). A window asked for smaller opens at
// least this large, within the display.
inline constexpr Size kMinimumWindow{360, 640};
Size AtLeastMinimum(Size requested, int usableWidth, int usableHeight);

}  // namespace app
