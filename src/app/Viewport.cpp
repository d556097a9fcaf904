/*
 * Fits the reference picture into an output of w by h pixels at one scale and centres it.
 */
#include "app/Viewport.h"

#include <algorithm>

namespace app {

Viewport Viewport::Fit(int w, int h) {
  Viewport v;
  // A zero size becomes 1, so the scale never falls to zero.
  v.outputWidth = std::max(w, 1);
  v.outputHeight = std::max(h, 1);
  v.scale = std::min(v.outputWidth / kRefWidth, v.outputHeight / kRefHeight);
  v.x = (v.outputWidth - kRefWidth * v.scale) / 2;
  v.y = (v.outputHeight - kRefHeight * v.scale) / 2;
  return v;
}

}  // namespace app
