/*
 * Shrinks a requested window size to a display's room by one common factor, without ever enlarging
 * it.
 */
#include "app/WindowSize.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr int kTitleBar = 40;

}  // namespace

Size FitWindowToDisplay(Size requested, int usableWidth, int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0 || requested.width <= 0 || requested.height <= 0) return requested;
  // Half the height is the lower limit on tiny displays: 60 leaves max(20, 30) = 30.
  const int roomHeight = std::max(usableHeight - kTitleBar, usableHeight / 2);
  // For 1080 × 1920 on a usable 1920 × 1000 the room is 960 high, k is 0.5 and the window becomes
  // 540 × 960.
  const double k = std::min(
      {1.0, static_cast<double>(usableWidth) / requested.width, static_cast<double>(roomHeight) / requested.height});
  if (k >= 1) return requested;
  return {std::max(1, static_cast<int>(std::floor(requested.width * k))),
          std::max(1, static_cast<int>(std::floor(requested.height * k)))};
}

}  // namespace app
