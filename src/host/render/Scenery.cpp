/*
 * Paints one of two background pictures entirely in code, on the CPU, and returns it as a surface.
 * PaintScenery splits the rows among several threads, each with its own Canvas that runs the whole
 * paint routine but stores only every so many rows. Shapes go down back to front as blended
 * polygons and glows, and each canvas then writes its rows into the shared surface. The shares fit
 * together only because every canvas issues the same shapes and random draws, so nothing in a
 * paint routine may depend on which rows its canvas holds.
 */
#include "host/render/Scenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <thread>
#include <vector>

namespace app {

namespace {

struct Rgb {
  float r, g, b;
};

// Linear blend: t of 0 gives a and 1 gives b. t isn't clamped here.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Hex(uint32_t v) { return {((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f}; }

struct Pt {
  float x, y;
};

// A float RGB canvas; shapes are given in units of the canvas width (so x spans 0..1 and y
// spans 0..height/width) and filled with 4× vertical supersampling and exact horizontal coverage.
// It holds every `stride`th row of the picture from row `phase`: every pixel is worked out from
// its own row alone, so canvases painted apart make together the same picture as one.
class Canvas {
 public:
  // The row count rounds up, so the canvases share out every row: 10 rows at stride 4 give 3, 3, 2
  // and 2 for phases 0 to 3. The phase must be below both the stride and the height.
  Canvas(int w, int h, int phase, int stride)
      : w_(w),
        h_(h),
        phase_(phase),
        stride_(stride),
        px_(static_cast<std::size_t>(w) * ((h - phase + stride - 1) / stride)),
        cover_(w + 2) {}

  float aspect() const { return static_cast<float>(h_) / w_; }

  // Stops must be non-empty and ascending, with positions as fractions of the height. Rows past
  // the last stop take its colour.
  void VerticalGradient(const std::vector<std::pair<float, Rgb>>& stops) {
    for (int y = phase_; y < h_; y += stride_) {
      const float t = (y + 0.5f) / h_;
      Rgb c = stops.front().second;
      for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
          // Two stops at the same position make a hard step instead of a division by zero.
          const float a = stops[i - 1].first, b = stops[i].first;
          c = Mix(stops[i - 1].second, stops[i].second, b > a ? (t - a) / (b - a) : 1);
          break;
        }
        c = stops[i].second;
      }
      for (int x = 0; x < w_; ++x) At(x, y) = c;
    }
  }

  // Paper grain: a little deterministic noise, one step of the sequence per pixel.
  void Grain(float amount) {
    for (int y = phase_; y < h_; y += stride_) {
      // Jumps to where one canvas holding every row would be at the start of this row: at width
      // 400, row 2 starts 800 steps in. The step constants here and in Skip must stay equal.
      uint32_t s = Skip(12345, static_cast<uint64_t>(y) * w_);
      for (int x = 0; x < w_; ++x) {
        s = s * 1664525u + 1013904223u;
        // Uses the upper bits, since the low bits of such a generator repeat quickly. n runs from
        // -0.5 to 0.5.
        const float n = ((s >> 8) & 0xFFFF) / 65535.f - 0.5f;
        Rgb& p = At(x, y);
        p = {p.r + n * amount, p.g + n * amount, p.b + n * amount * 0.8f};
      }
    }
  }

  // Fills by the even-odd rule; the last point joins the first by itself. A non-negative fadeTop
  // blends the opacity from `alpha` there to fadeAlpha at fadeBottom. Both are in canvas widths
  // like the points, and must differ.
  void Polygon(const std::vector<Pt>& poly, Rgb c, float alpha, float fadeTop = -1, float fadeBottom = -1,
               float fadeAlpha = 0) {
    if (poly.size() < 3) return;
    float minY = 1e9f, maxY = -1e9f;
    for (const Pt& p : poly) {
      // Both axes scale by the width, since one unit is one canvas width in either direction.
      minY = std::min(minY, p.y * w_);
      maxY = std::max(maxY, p.y * w_);
    }
    const int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(h_ - 1, static_cast<int>(maxY));
    std::vector<float> xs;
    for (int y = FirstRow(y0); y <= y1; y += stride_) {
      // An empty range, from past the right edge to before the left, which Span widens as it adds
      // coverage.
      touchedFrom_ = w_;
      touchedTo_ = -1;
      bool any = false;
      for (int sub = 0; sub < 4; ++sub) {
        // Samples lie at 0.125, 0.375, 0.625 and 0.875 of the row's height.
        const float sy = y + (sub + 0.5f) / 4;
        xs.clear();
        for (std::size_t i = 0; i < poly.size(); ++i) {
          Pt a = poly[i], b = poly[(i + 1) % poly.size()];
          const float ay = a.y * w_, by = b.y * w_;
          // One end counts as on the line and the other doesn't, so a corner exactly on the sample
          // line isn't counted twice and crossings come in pairs. Horizontal edges never match,
          // which also keeps by - ay from being zero.
          if ((ay <= sy && by > sy) || (by <= sy && ay > sy))
            xs.push_back((a.x + (sy - ay) / (by - ay) * (b.x - a.x)) * w_);
        }
        std::sort(xs.begin(), xs.end());
        // Sorted crossings pair up as entry and exit; each sample line adds a quarter, so four
        // full ones make a covered pixel.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
          Span(xs[i], xs[i + 1], 0.25f);
          any = true;
        }
      }
      if (!any) continue;
      float a = alpha;
      if (fadeTop >= 0) {
        const float t = std::clamp((y / static_cast<float>(w_) - fadeTop) / (fadeBottom - fadeTop), 0.f, 1.f);
        // For example, alpha 0.7 fading to 0.1 gives 0.4 halfway down.
        a = alpha + (fadeAlpha - alpha) * t;
      }
      // Only the stretch of the row the spans reached; the coverage is left cleared behind.
      for (int x = touchedFrom_; x <= touchedTo_; ++x) {
        const float k = std::min(cover_[x], 1.f) * a;
        cover_[x] = 0;
        if (k <= 0) continue;
        Rgb& p = At(x, y);
        p = Mix(p, c, k);
      }
    }
  }

  void Circle(float cx, float cy, float r, Rgb c, float alpha) { Polygon(Ellipse(cx, cy, r, r), c, alpha); }

  // A soft glow: alpha falls off smoothly to the radius.
  void Glow(float cx, float cy, float r, Rgb c, float alpha) {
    const int x0 = std::max(0, static_cast<int>((cx - r) * w_)), x1 = std::min(w_ - 1, static_cast<int>((cx + r) * w_));
    const int y0 = std::max(0, static_cast<int>((cy - r) * w_)), y1 = std::min(h_ - 1, static_cast<int>((cy + r) * w_));
    for (int y = FirstRow(y0); y <= y1; y += stride_)
      for (int x = x0; x <= x1; ++x) {
        const float dx = (x + 0.5f) / w_ - cx, dy = (y + 0.5f) / w_ - cy;
        // Squared below, so halfway to the radius the glow has a quarter of its strength. r must
        // be above zero.
        const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy) / r, 0.f, 1.f);
        Rgb& p = At(x, y);
        p = Mix(p, c, t * t * alpha);
      }
  }

  static std::vector<Pt> Ellipse(float cx, float cy, float rx, float ry, int n = 48) {
    std::vector<Pt> v;
    for (int i = 0; i < n; ++i) {
      const float a = 2 * std::numbers::pi_v<float> * i / n;
      v.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return v;
  }

  static std::vector<Pt> Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  }

  // Writes the canvas's rows into the picture.
  void ToSurface(SDL_Surface& s) const {
    for (int y = phase_; y < h_; y += stride_) {
      auto* row =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch);
      for (int x = 0; x < w_; ++x) {
        // Dividing by the stride gives the stored row: with phase 1 and stride 4, picture row 9 is
        // the third one, index 2.
        const Rgb& p = px_[static_cast<std::size_t>(y / stride_) * w_ + x];
        // Rounds half away from zero as lround does, without its call: the fraction is exact.
        auto c = [](float v) {
          const float f = std::clamp(v, 0.f, 1.f) * 255;
          const auto i = static_cast<uint32_t>(f);
          return i + (f - static_cast<float>(i) >= 0.5f ? 1u : 0u);
        };
        row[x] = 0xFF000000u | c(p.r) << 16 | c(p.g) << 8 | c(p.b);
      }
    }
  }

 private:
  Rgb& At(int x, int y) { return px_[static_cast<std::size_t>(y / stride_) * w_ + x]; }
  // The first of this canvas's rows at or below y (y >= 0).
  int FirstRow(int y) const { return y + ((phase_ - y) % stride_ + stride_) % stride_; }

  // The grain's sequence `steps` further on: its step is affine, so steps compose by squaring.
  static uint32_t Skip(uint32_t s, uint64_t steps) {
    uint32_t mul = 1664525u, add = 1013904223u;
    while (steps) {
      if (steps & 1) s = s * mul + add;
      // Doing s * mul + add twice gives s * mul² + (mul + 1) * add, so add must be updated before
      // mul is squared. Five steps, binary 101, use the one-step and the four-step forms.
      add = (mul + 1) * add;
      mul *= mul;
      steps >>= 1;
    }
    return s;
  }

  // Adds weighted horizontal coverage for one sample line. From 2.25 to 4.5 at weight 0.25, pixel
  // 2 gets 0.1875, pixel 3 gets 0.25 and pixel 4 gets 0.125.
  void Span(float x0, float x1, float weight) {
    x0 = std::clamp(x0, 0.f, static_cast<float>(w_));
    x1 = std::clamp(x1, 0.f, static_cast<float>(w_));
    if (x1 <= x0) return;
    const int i0 = static_cast<int>(x0), i1 = static_cast<int>(x1);
    touchedFrom_ = std::min(touchedFrom_, i0);
    touchedTo_ = std::max(touchedTo_, std::min(i1, w_ - 1));
    if (i0 == i1) {
      cover_[i0] += (x1 - x0) * weight;
      return;
    }
    cover_[i0] += (i0 + 1 - x0) * weight;
    for (int i = i0 + 1; i < i1; ++i) cover_[i] += weight;
    // A span ending at the right edge has i1 equal to the width, where no pixel is left to cover.
    if (i1 < w_) cover_[i1] += (x1 - i1) * weight;
  }

  int w_, h_;
  int phase_, stride_;
  std::vector<Rgb> px_;
  std::vector<float> cover_;  // zero outside the row being filled
  int touchedFrom_ = 0, touchedTo_ = -1;
};

// A deterministic sequence in [0, 1).
struct Lcg {
  uint32_t s;
  float Next() {
    s = s * 1664525u + 1013904223u;
    // The 24 bits kept fit a float exactly, so the result can't round up to 1.
    return (s >> 8) / 16777216.f;
  }
};

// Height of a ridge line at x: a sum of sines around `base`.
float RidgeY(float x, float base, float amp, float phase, float freq) {
  // The three weights sum to 1, so the line stays within amp of base. y grows downwards, hence the
  // minus for peaks.
  return base - amp * (0.55f * std::sin(x * freq + phase) + 0.3f * std::sin(x * freq * 2.3f + phase * 1.7f) +
                       0.15f * std::sin(x * freq * 5.1f + phase * 0.3f));
}

// A ridge across the canvas, closed down to `bottom`.
std::vector<Pt> Ridge(float base, float amp, float phase, float freq, float bottom, int n = 160) {
  std::vector<Pt> v;
  for (int i = 0; i <= n; ++i) {
    const float x = static_cast<float>(i) / n;
    v.push_back({x, RidgeY(x, base, amp, phase, freq)});
  }
  v.push_back({1, bottom});
  v.push_back({0, bottom});
  return v;
}

// The puffs blend one after another, so where they overlap a translucent cloud is denser: 0.6 over
// 0.6 gives 0.84.
void Cloud(Canvas& c, float x, float y, float s, float alpha) {
  const Rgb white{1, 1, 1};
  c.Polygon(Canvas::Ellipse(x, y, s * 1.6f, s * 0.55f), white, alpha);
  c.Circle(x - s * 0.6f, y - s * 0.25f, s * 0.55f, white, alpha);
  c.Circle(x + s * 0.15f, y - s * 0.45f, s * 0.7f, white, alpha);
  c.Circle(x + s * 0.85f, y - s * 0.15f, s * 0.45f, white, alpha);
}

// Draws buildings from left to right until past the edge. Each random draw shifts all that follow,
// so adding or removing one changes the rest of this skyline and any later one sharing `rnd`.
void Skyline(Canvas& c, Lcg& rnd, float ground, float minH, float maxH, Rgb body, Rgb windowLit, float windowAlpha,
             float alpha) {
  // Starts and ends a little outside the canvas so neither edge shows a gap.
  float x = -0.02f;
  while (x < 1.02f) {
    const float w = 0.05f + rnd.Next() * 0.07f;
    const float h = minH + rnd.Next() * (maxH - minH);
    const float top = ground - h;
    c.Polygon(Canvas::Box(x, top, x + w, ground + 0.01f), body, alpha);
    const float roof = rnd.Next();
    // A quarter of the buildings get an antenna, a fifth a pitched roof, and the rest stay flat.
    if (roof < 0.25f) {
      c.Polygon(Canvas::Box(x + w * 0.45f, top - h * 0.12f, x + w * 0.55f, top), body, alpha);  // antenna
    } else if (roof < 0.45f) {
      c.Polygon({{x, top}, {x + w / 2, top - w * 0.35f}, {x + w, top}}, body, alpha);
    }
    if (windowAlpha > 0) {
      // Sevenths of the width: three windows, with gaps of one window between them and at both
      // walls.
      const float ww = w / 7;
      for (float wy = top + ww * 1.5f; wy < ground - ww * 2; wy += ww * 2.2f)
        for (int col = 0; col < 3; ++col) {
          // About a third of the windows are left out.
          if (rnd.Next() < 0.35f) continue;
          const float wx = x + ww * (1 + col * 2);
          c.Polygon(Canvas::Box(wx, wy, wx + ww, wy + ww * 1.2f), windowLit, windowAlpha);
        }
    }
    x += w + rnd.Next() * 0.01f;
  }
}

void Tree(Canvas& c, float x, float ground, float s, Rgb leaf, Rgb trunk) {
  c.Polygon(Canvas::Box(x - s * 0.08f, ground - s * 0.9f, x + s * 0.08f, ground), trunk, 1);
  c.Circle(x, ground - s * 1.1f, s * 0.5f, leaf, 1);
  c.Circle(x - s * 0.3f, ground - s * 0.85f, s * 0.35f, leaf, 1);
  c.Circle(x + s * 0.3f, ground - s * 0.85f, s * 0.35f, leaf, 1);
}

// x is the left end and the body is 1.2 s long; the wheels reach 0.05 s below `road`.
void Car(Canvas& c, float x, float road, float s, Rgb body) {
  c.Polygon({{x, road - s * 0.3f},
             {x + s * 0.25f, road - s * 0.3f},
             {x + s * 0.38f, road - s * 0.55f},
             {x + s * 0.8f, road - s * 0.55f},
             {x + s * 0.95f, road - s * 0.3f},
             {x + s * 1.2f, road - s * 0.28f},
             {x + s * 1.2f, road - s * 0.08f},
             {x, road - s * 0.08f}},
            body, 1);
  c.Polygon(Canvas::Box(x + s * 0.42f, road - s * 0.5f, x + s * 0.76f, road - s * 0.33f), Hex(0xD8ECFA), 1);
  for (float wx : {x + s * 0.25f, x + s * 0.95f}) {
    c.Circle(wx, road - s * 0.08f, s * 0.13f, Hex(0x2B2F36), 1);
    c.Circle(wx, road - s * 0.08f, s * 0.05f, Hex(0xB8BEC8), 1);
  }
}

void PaintCity(Canvas& c) {
  const float H = c.aspect();
  c.VerticalGradient({{0, Hex(0x3E8EDC)}, {0.3f, Hex(0x72B8EE)}, {0.65f, Hex(0xBFE3F7)}, {1, Hex(0xE6F4F6)}});
  c.Glow(0.8f, 0.19f * H, 0.3f, Hex(0xFFF6D0), 0.85f);
  c.Circle(0.8f, 0.19f * H, 0.065f, Hex(0xFFF3B8), 1);
  Cloud(c, 0.2f, 0.215f * H, 0.06f, 0.92f);
  Cloud(c, 0.55f, 0.185f * H, 0.04f, 0.8f);
  Cloud(c, 0.12f, 0.5f * H, 0.04f, 0.6f);
  Cloud(c, 0.7f, 0.62f * H, 0.05f, 0.55f);
  // A fixed seed made afresh in each call, so every canvas gets the same buildings.
  Lcg rnd{7};
  const float ground = 0.9f * H;
  // The paler, taller row goes first so the nearer one covers its lower part.
  Skyline(c, rnd, ground - 0.015f, 0.35f, 0.75f, Hex(0xA9C8E4), Hex(0xD6E8F6), 0.5f, 1);
  Skyline(c, rnd, ground, 0.18f, 0.5f, Hex(0x5A7FA8), Hex(0xFFE9A8), 0.85f, 1);
  c.Polygon(Canvas::Box(0, ground, 1, H), Hex(0x7BC47F), 1);
  // These offsets are in canvas widths, not heights, so the road keeps its proportions when the
  // aspect changes.
  const float road = ground + 0.04f, roadEnd = ground + 0.1f;
  c.Polygon(Canvas::Box(0, road, 1, roadEnd), Hex(0x55606E), 1);
  for (float x = 0.02f; x < 1; x += 0.09f)
    c.Polygon(Canvas::Box(x, road + 0.028f, x + 0.045f, road + 0.033f), Hex(0xF2F2E8), 1);
  c.Polygon(Canvas::Box(0, roadEnd, 1, H), Hex(0x8ED08F), 1);
  Car(c, 0.3f, road + 0.026f, 0.075f, Hex(0xE85D4A));
  Car(c, 0.68f, road + 0.052f, 0.07f, Hex(0xF4B63F));
  for (float x = 0.05f; x < 1; x += 0.16f) Tree(c, x, road, 0.045f, Hex(0x3E9E58), Hex(0x7A5A3A));
}

// Each tier rises 0.44 s, so five tiers and the spire stand 2.55 s above `ground`.
void Pagoda(Canvas& c, float cx, float ground, float s, Rgb ink, float alpha) {
  const int tiers = 5;
  float y = ground;
  float w = s;
  for (int i = 0; i < tiers; ++i) {
    const float bodyH = s * 0.32f, bodyW = w * 0.62f;
    c.Polygon(Canvas::Box(cx - bodyW / 2, y - bodyH, cx + bodyW / 2, y), ink, alpha * 0.85f);
    // Roof with upturned eaves.
    const float ry = y - bodyH, rw = w * 0.62f + s * 0.28f;
    c.Polygon({{cx - rw, ry - s * 0.06f},
               {cx - rw * 0.75f, ry + s * 0.02f},
               {cx + rw * 0.75f, ry + s * 0.02f},
               {cx + rw, ry - s * 0.06f},
               {cx + rw * 0.55f, ry - s * 0.14f},
               {cx - rw * 0.55f, ry - s * 0.14f}},
              ink, alpha);
    // The next body starts slightly below this roof's top, at 0.14 s, so no gap opens between the
    // tiers.
    y = ry - s * 0.12f;
    w *= 0.84f;
  }
  c.Polygon(Canvas::Box(cx - s * 0.02f, y - s * 0.35f, cx + s * 0.02f, y), ink, alpha);
}

void Pine(Canvas& c, float x, float ground, float s, Rgb ink, float alpha) {
  c.Polygon(Canvas::Box(x - s * 0.04f, ground - s * 0.8f, x + s * 0.04f, ground), ink, alpha);
  for (int i = 0; i < 3; ++i) {
    // The crown's three layers sit at 0.45, 0.73 and 1.01 s above the ground, shrinking and
    // shifting from side to side.
    const float y = ground - s * (0.45f + i * 0.28f);
    c.Polygon(Canvas::Ellipse(x + (i % 2 ? 0.12f : -0.1f) * s, y, s * (0.42f - i * 0.08f), s * 0.1f, 24), ink, alpha);
  }
}

// y is near the waterline: the hull reaches from 0.12 s above it to 0.1 s below.
void Boat(Canvas& c, float x, float y, float s, Rgb ink) {
  c.Polygon(
      {{x - s, y - s * 0.12f}, {x + s, y - s * 0.12f}, {x + s * 0.7f, y + s * 0.1f}, {x - s * 0.7f, y + s * 0.1f}}, ink,
      0.9f);
  c.Polygon({{x - s * 0.3f, y - s * 0.12f},
             {x - s * 0.28f, y - s * 0.35f},
             {x + s * 0.25f, y - s * 0.38f},
             {x + s * 0.28f, y - s * 0.12f}},
            ink, 0.75f);
  c.Polygon({{x + s * 0.5f, y - s * 0.12f}, {x + s * 0.52f, y - s * 1.1f}, {x + s * 0.55f, y - s * 0.12f}}, ink, 0.9f);
}

void PaintAncient(Canvas& c) {
  const float H = c.aspect();
  c.VerticalGradient({{0, Hex(0xF3E3C3)}, {0.55f, Hex(0xF6E9CF)}, {1, Hex(0xE9D2A6)}});
  // Applied before any shape, so the noise belongs to the paper and shows only as far as the
  // shapes let it through.
  c.Grain(0.035f);
  c.Glow(0.27f, 0.185f * H, 0.22f, Hex(0xF2B38A), 0.45f);
  c.Circle(0.27f, 0.185f * H, 0.065f, Hex(0xD9573F), 0.9f);
  const Rgb far = Hex(0xA9AFA0), mid = Hex(0x6F7F72), nearInk = Hex(0x3E4A44);
  c.Polygon(Ridge(0.36f * H, 0.12f, 0.7f, 6.0f, H), far, 0.7f, 0.3f * H, 0.6f * H, 0.1f);
  const float pagodaX = 0.76f;
  // Shared by the pagoda and the ridge under it, so the tower stands on the hill's line. Its foot
  // is sunk by 0.01, and the ridge painted afterwards blends over it.
  const float midBase = 0.58f * H, midAmp = 0.1f, midPhase = 2.1f, midFreq = 4.5f;
  Pagoda(c, pagodaX, RidgeY(pagodaX, midBase, midAmp, midPhase, midFreq) + 0.01f, 0.1f, Hex(0x4A3B34), 0.9f);
  c.Polygon(Ridge(midBase, midAmp, midPhase, midFreq, H), mid, 0.8f, 0.52f * H, 0.8f * H, 0.1f);
  // A river at the foot of the hills, with a boat on it.
  const float river = 0.91f * H;
  c.Polygon(Canvas::Box(0, river, 1, river + 0.06f), Hex(0x9FB3AE), 0.55f);
  for (int i = 0; i < 7; ++i) {
    const float x = 0.06f + i * 0.14f, y = river + 0.015f + (i % 3) * 0.013f;
    c.Polygon(Canvas::Box(x, y, x + 0.06f, y + 0.003f), Hex(0xF6EEDC), 0.8f);
  }
  Boat(c, 0.62f, river + 0.03f, 0.05f, Hex(0x3A302A));
  // Closed just below the river's upper edge, so the hill meets the water without covering it.
  c.Polygon(Ridge(0.8f * H, 0.06f, 4.0f, 3.2f, river + 0.005f), nearInk, 0.85f, 0.75f * H, 0.92f * H, 0.15f);
  c.Polygon(Ridge(0.99f * H, 0.025f, 1.0f, 5.0f, H), Hex(0x5C5A48), 0.8f);
  Pine(c, 0.1f, 0.78f * H, 0.16f, Hex(0x2F3A33), 0.9f);
  Pine(c, 0.9f, 0.8f * H, 0.12f, Hex(0x2F3A33), 0.85f);
  // Birds in the open sky.
  const Rgb bird = Hex(0x3A3430);
  for (auto [bx, by] : {std::pair{0.52f, 0.2f}, {0.57f, 0.185f}, {0.61f, 0.215f}, {0.44f, 0.225f}}) {
    const float y = by * H, s = 0.014f;
    c.Polygon({{bx - s * 1.5f, y - s * 0.4f}, {bx, y + s * 0.2f}, {bx + s * 1.5f, y - s * 0.4f}, {bx, y - s * 0.1f}},
              bird, 0.8f);
  }
}

}  // namespace

SurfacePtr PaintScenery(int theme, int width, int height, int bands) {
  if (width <= 0 || height <= 0) return nullptr;
  SurfacePtr out = MakeSurface(width, height);
  if (!out) return out;
  // The picture is on the way to the first frame: interleaved rows of it are painted side by
  // side, each share as busy as the others.
  if (bands <= 0) bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
  // With at most one band per row, each canvas holds at least one row. The automatic count also
  // copes with hardware_concurrency returning 0, which is clamped to 1.
  bands = std::min(bands, height);
  // Runs on several threads at once: each call has its own canvas and writes only its own rows of
  // `out`, so no lock is needed.
  auto paint = [&](int band) {
    Canvas c(width, height, band, bands);
    if (theme == 1)
      PaintAncient(c);
    else
      PaintCity(c);
    c.ToSurface(*out);
  };
  std::vector<std::thread> helpers;
  for (int band = 1; band < bands; ++band) helpers.emplace_back(paint, band);
  // The calling thread paints the first share itself, so only bands - 1 threads are started.
  paint(0);
  // The helpers use this function's locals by reference, so all must finish before it returns.
  for (std::thread& t : helpers) t.join();
  return out;
}

}  // namespace app
