/*
 * Scales a canvas uniformly to fit an output and centres it.
 */
#include "host/render/Viewport.h"

#include <algorithm>

namespace app {

Viewport Viewport::Fit(int w, int h, float canvasWidth, float canvasHeight) {
  Viewport v;
  // Sizes below 1 become 1, keeping the divisions below finite.
  v.outputWidth = std::max(w, 1);
  v.outputHeight = std::max(h, 1);
  v.canvasWidth = std::max(canvasWidth, 1.f);
  v.canvasHeight = std::max(canvasHeight, 1.f);
  // The smaller ratio fits both ways: 1080x1920 in 1920x1080 gives 0.5625, x 656.25.
  v.scale = std::min(v.outputWidth / v.canvasWidth, v.outputHeight / v.canvasHeight);
  v.x = (v.outputWidth - v.canvasWidth * v.scale) / 2;
  v.y = (v.outputHeight - v.canvasHeight * v.scale) / 2;
  return v;
}

}  // namespace app
