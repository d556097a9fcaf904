/*
 * Sizes the window in two steps: AtLeastMinimum raises a small request, then FitWindowToDisplay
 * shrinks what is still too large.
 */
#include "host/window/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr int kTitleBar = 40;

}  // namespace

Size FitWindowToDisplay(Size requested, int usableWidth, int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0 || requested.width <= 0 || requested.height <= 0) return requested;
  // On a very low display the title bar takes at most half: 60 usable leaves 30, not 20.
  const int roomHeight = std::max(usableHeight - kTitleBar, usableHeight / 2);
  // One factor serves both sides: 1000 × 2000 in 1920 × 1040 has room for 1000, so k is 0.5 and
  // the window 500 × 1000.
  const double k = std::min(
      {1.0, static_cast<double>(usableWidth) / requested.width, static_cast<double>(roomHeight) / requested.height});
  if (k >= 1) return requested;
  return {std::max(1, static_cast<int>(std::floor(requested.width * k))),
          std::max(1, static_cast<int>(std::floor(requested.height * k)))};
}

Size AtLeastMinimum(Size requested, int usableWidth, int usableHeight) {
  Size s{std::max(requested.width, kMinimumWindow.width), std::max(requested.height, kMinimumWindow.height)};
  // A display smaller than the minimum keeps the window on it.
  if (usableWidth > 0) s.width = std::min(s.width, std::max(requested.width, usableWidth));
  if (usableHeight > 0) s.height = std::min(s.height, std::max(requested.height, usableHeight - kTitleBar));
  return s;
}

}  // namespace app
