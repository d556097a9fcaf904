#pragma once

namespace app {

// The canvas (reference units) scaled to fit an output of any size, keeping its aspect,
// centred with bars on the long sides when the shapes differ. The game's canvas takes the
// window's shape, so in the window the bars are at most a pixel.
struct Viewport {
  static constexpr float kRefWidth = 1080;
  static constexpr float kRefHeight = 1920;

  int outputWidth = 0;
  int outputHeight = 0;
  float canvasWidth = kRefWidth;
  float canvasHeight = kRefHeight;
  float scale = 1;  // pixels per reference unit
  float x = 0;      // left edge of the layout in pixels
  float y = 0;      // top edge

  static Viewport Fit(int outputWidth, int outputHeight, float canvasWidth = kRefWidth,
                      float canvasHeight = kRefHeight);

  float ToPixelX(float refX) const { return x + refX * scale; }
  float ToPixelY(float refY) const { return y + refY * scale; }
  float ToRefX(float pixelX) const { return (pixelX - x) / scale; }
  float ToRefY(float pixelY) const { return (pixelY - y) / scale; }
  float width() const { return canvasWidth * scale; }
  float height() const { return canvasHeight * scale; }
};

}  // namespace app
