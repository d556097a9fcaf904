#pragma once
#include <algorithm>

namespace platform {

// The interface is designed on a 1080 × 1920 portrait canvas. On any other screen shape the
// canvas takes that shape: taller screens keep the width and gain height, wider ones keep the
// height and gain width. Reference units stay the same size either way.
struct CanvasSize {
  static constexpr float kDesignWidth = 1080;
  static constexpr float kDesignHeight = 1920;

  float width = kDesignWidth;
  float height = kDesignHeight;

  static CanvasSize For(int pixelWidth, int pixelHeight) {
    const float w = static_cast<float>(std::max(pixelWidth, 1));
    const float h = static_cast<float>(std::max(pixelHeight, 1));
    if (w * kDesignHeight <= h * kDesignWidth) return {kDesignWidth, kDesignWidth * h / w};
    return {kDesignHeight * w / h, kDesignHeight};
  }
};

}  // namespace platform
