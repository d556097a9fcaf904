/*
 * Turns shapes in float pixel coordinates into SDL renderer calls on whole pixels. Solid parts are
 * filled directly, while curved edges and glows come from white alpha masks that are built once,
 * cached and tinted for each draw. Large glows have a second cache, keyed by exact size and
 * colour. A stack of clip rectangles, each already cut down to the one below it, is mirrored into
 * the renderer whenever it changes. The cached textures belong to the renderer, so Reset must run
 * once they are lost.
 */
#include "host/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

// Reaching this count empties the whole circle cache rather than evicting single masks.
constexpr int kMaskCacheLimit = 96;
constexpr std::size_t kShineSizes = 12;  // a breathing glow's steps, a few sizes
// Compared with width times height, so a 32 by 32 glow already counts as large.
constexpr int64_t kOwnSizeShine = 1024;  // pixels

// An opaque colour blended over anything gives itself: it is written straight, which a
// software renderer does many times faster than blending pixel by pixel.
SDL_BlendMode BlendFor(SDL_Color c) { return c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND; }

// Rectangles that don't meet give a zero-sized one at a's position, so an empty clip stays empty
// for everything pushed on top of it.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

// White with coverage in alpha: a disc of the given diameter, or a soft radial glow.
SurfacePtr MakeDisc(int d, bool glow) {
  SurfacePtr s = MakeSurface(d, d);
  if (!s) return s;
  const float r = d / 2.0f;
  for (int y = 0; y < d; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < d; ++x) {
      // Distances are taken from pixel centres, hence the half.
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      const float dist = std::sqrt(dx * dx + dy * dy);
      float a;
      if (glow) {
        const float t = std::clamp(1 - dist / r, 0.f, 1.f);
        // Smoothstep of the distance from the rim: 0 at the edge, 0.5 halfway in and 1 at the
        // centre, with no visible ring at either end.
        a = t * t * (3 - 2 * t);
      } else {
        // The edge is a ramp one pixel wide: full coverage half a pixel inside the radius, 0.5 on
        // it and none half a pixel outside.
        a = std::clamp(r - dist + 0.5f, 0.f, 1.f);
      }
      // Even fully transparent pixels stay white, so linear scaling doesn't pull dark colour into
      // the edge.
      row[x] = (static_cast<uint32_t>(std::lround(a * 255)) << 24) | 0xFFFFFFu;
    }
  }
  return s;
}

}  // namespace

// Rounds the edges, not the size, so shapes sharing an edge meet exactly. With x 0.4 and w 1.2 the
// right edge 1.6 becomes 2, and a neighbour starting at 1.6 begins at 2 as well.
SDL_Rect Snap(const SDL_FRect& r) {
  const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Color Rgba(float r, float g, float b, float a) {
  auto c = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {c(r), c(g), c(b), c(a)};
}

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

void Painter::Reset() {
  circles_.clear();
  shine_.reset();
  shines_.clear();
}

void Painter::Clear(SDL_Color c) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
  // The clip was lifted for the clear; this puts the top of the stack back.
  ApplyClip();
}

void Painter::FillRect(const SDL_FRect& r, SDL_Color c) {
  if (c.a == 0) return;
  const SDL_Rect s = Snap(r);
  if (s.w <= 0 || s.h <= 0) return;
  SDL_SetRenderDrawBlendMode(renderer_, BlendFor(c));
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &s);
}

// The cache owns the texture, and a later call may empty the cache, so use the pointer at once and
// don't keep it. A mask that couldn't be made is stored as null, and callers then draw a plain
// rectangle.
SDL_Texture* Painter::CircleMask(int d) {
  d = std::clamp(d, 2, 1024);
  if (auto it = circles_.find(d); it != circles_.end()) return it->second.get();
  if (circles_.size() >= kMaskCacheLimit) circles_.clear();
  SurfacePtr s = MakeDisc(d, false);
  TexturePtr t(s ? SDL_CreateTextureFromSurface(renderer_, s.get()) : nullptr);
  if (t) {
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  }
  return circles_.emplace(d, std::move(t)).first->second.get();
}

void Painter::RoundRect(const SDL_FRect& r, float radius, SDL_Color c) {
  if (c.a == 0) return;
  const SDL_Rect s = Snap(r);
  // The radius can't pass half the shorter side: a 40 by 20 rectangle asked for 15 gets 10.
  const int rad = std::min({static_cast<int>(std::lround(radius)), s.w / 2, s.h / 2});
  if (rad < 1) return FillRect(r, c);
  SDL_Texture* mask = CircleMask(2 * rad);
  if (!mask) return FillRect(r, c);
  SDL_SetTextureColorMod(mask, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(mask, c.a);
  const int x1 = s.x + s.w - rad, y1 = s.y + s.h - rad;
  const SDL_Rect corners[4][2] = {{{0, 0, rad, rad}, {s.x, s.y, rad, rad}},
                                  {{rad, 0, rad, rad}, {x1, s.y, rad, rad}},
                                  {{0, rad, rad, rad}, {s.x, y1, rad, rad}},
                                  {{rad, rad, rad, rad}, {x1, y1, rad, rad}}};
  for (const auto& [src, dst] : corners) SDL_RenderCopy(renderer_, mask, &src, &dst);
  SDL_SetRenderDrawBlendMode(renderer_, BlendFor(c));
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  // The bands and corners tile the shape without overlap, or a translucent colour would blend
  // twice. For 100 by 40 with radius 10 they are 80 by 10, 100 by 20 and 80 by 10, beside four 10
  // by 10 corners.
  const SDL_Rect bands[3] = {
      {s.x + rad, s.y, s.w - 2 * rad, rad}, {s.x, s.y + rad, s.w, s.h - 2 * rad}, {s.x + rad, y1, s.w - 2 * rad, rad}};
  for (const SDL_Rect& b : bands)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
}

void Painter::Ellipse(const SDL_FRect& r, SDL_Color c) {
  if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
  const SDL_Rect s = Snap(r);
  if (s.w <= 0 || s.h <= 0) return;
  // Masks come in a few sizes; a near one is stretched.
  const int want = std::max(s.w, s.h);
  // Sizes grow by half: 8, 12, 18, 27, 40, 60 and so on, so a longest side of 50 uses the 60 mask.
  // This keeps an ellipse that changes size from filling the cache.
  int d = 8;
  while (d < want && d < 1024) d = d * 3 / 2;
  // A circle asks for its own diameter instead, since stretching would soften its edge.
  if (s.w == s.h) d = s.w;
  SDL_Texture* mask = CircleMask(d);
  if (!mask) return FillRect(r, c);
  SDL_SetTextureColorMod(mask, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(mask, c.a);
  SDL_RenderCopy(renderer_, mask, nullptr, &s);
}

void Painter::Pie(const SDL_FRect& r, float fraction, SDL_Color c, bool ellipse) {
  fraction = std::clamp(fraction, 0.f, 1.f);
  if (c.a == 0 || fraction <= 0 || r.w <= 0 || r.h <= 0) return;
  if (fraction >= 1) return ellipse ? Ellipse(r, c) : FillRect(r, c);
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  // Beyond the rectangle the clip trims a pie drawn on its circumscribed ellipse.
  const float k = ellipse ? 0.5f : 0.7072f;
  // 0.7072 is just over half the square root of two, which takes the ellipse through the
  // rectangle's corners.
  const float rx = r.w * k, ry = r.h * k;
  // A full turn would have 64 segments; a quarter gets 16.
  const int segments = std::max(2, static_cast<int>(std::ceil(64 * fraction)));
  vertices_.clear();
  indices_.clear();
  vertices_.push_back({{cx, cy}, c, {0, 0}});
  for (int i = 0; i <= segments; ++i) {
    // Starts at minus a quarter turn, which is twelve o'clock. As y grows downwards, rising angles
    // run clockwise, so a fraction of 0.25 ends at three o'clock.
    const float a = 2 * std::numbers::pi_v<float> * fraction * i / segments - std::numbers::pi_v<float> / 2;
    vertices_.push_back({{cx + rx * std::cos(a), cy + ry * std::sin(a)}, c, {0, 0}});
  }
  // A fan around vertex 0, the centre; the rim is vertices 1 to segments + 1, so i + 1 stays in
  // range.
  for (int i = 1; i <= segments; ++i) {
    indices_.push_back(0);
    indices_.push_back(i);
    indices_.push_back(i + 1);
  }
  if (!ellipse) PushClip(r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  if (!ellipse) PopClip();
}

SDL_Texture* Painter::ShineOfSize(int w, int h, SDL_Color c) {
  // Alpha is part of the key, so a glow that changes in brightness takes one entry per alpha
  // value.
  const uint32_t colour = uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
  for (Sized& s : shines_)
    if (s.w == w && s.h == h && s.colour == colour) {
      s.lastUsed = ++uses_;
      return s.texture.get();
    }
  // Makes room by dropping the entry whose last use is oldest.
  if (shines_.size() >= kShineSizes)
    shines_.erase(std::min_element(shines_.begin(), shines_.end(),
                                   [](const Sized& a, const Sized& b) { return a.lastUsed < b.lastUsed; }));
  SurfacePtr s = MakeSurface(w, h);
  if (!s) return nullptr;
  // The soft disc of the small highlights, stretched to the ellipse of the rectangle.
  const float rx = w / 2.0f, ry = h / 2.0f;
  for (int y = 0; y < h; ++y) {
    auto* row =
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    // Offsets are divided by the half axes, so distance 1 falls on the ellipse's rim whatever its
    // proportions.
    const float dy = (y + 0.5f - ry) / ry;
    for (int x = 0; x < w; ++x) {
      const float dx = (x + 0.5f - rx) / rx;
      const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
      // Colour and alpha are baked into the pixels, so Shine copies this texture without tinting
      // it.
      row[x] = (static_cast<uint32_t>(std::lround(t * t * (3 - 2 * t) * c.a)) << 24) | (colour & 0xFFFFFFu);
    }
  }
  TexturePtr t(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  shines_.push_back({std::move(t), w, h, colour, ++uses_});
  return shines_.back().texture.get();
}

void Painter::Shine(const SDL_FRect& r, SDL_Color c) {
  if (c.a == 0) return;
  // A large highlight (a full bar's glow) is drawn from a picture of its own size and colour:
  // stretching and tinting the small disc over it every frame costs a software renderer a
  // scratch picture and a slow blend each time.
  if (const SDL_Rect s = Snap(r); int64_t{s.w} * s.h >= kOwnSizeShine && s.w <= 4096 && s.h <= 4096) {
    // If the picture can't be made, drawing falls through to the small stretched disc.
    if (SDL_Texture* t = ShineOfSize(s.w, s.h, c)) {
      SDL_RenderCopy(renderer_, t, nullptr, &s);
      return;
    }
  }
  if (!shine_) {
    SurfacePtr s = MakeDisc(128, true);
    shine_.reset(s ? SDL_CreateTextureFromSurface(renderer_, s.get()) : nullptr);
    // A failed disc leaves shine_ null, so the next call tries again.
    if (!shine_) return;
    SDL_SetTextureBlendMode(shine_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(shine_.get(), SDL_ScaleModeLinear);
  }
  Texture(shine_.get(), nullptr, r, c);
}

void Painter::Texture(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color tint, double angle) {
  if (!t || tint.a == 0) return;
  // The tint stays with the texture, and cached ones are shared, so it is set before each copy.
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, tint.a);
  if (angle != 0) {
    // Rotated copies keep float coordinates and turn about the middle of dst.
    SDL_RenderCopyExF(renderer_, t, src, &dst, angle, nullptr, SDL_FLIP_NONE);
  } else {
    const SDL_Rect s = Snap(dst);
    SDL_RenderCopy(renderer_, t, src, &s);
  }
}

bool Painter::Visible(const SDL_FRect& r) const {
  if (clips_.empty()) return true;
  const SDL_Rect s = Snap(r);
  return SDL_HasIntersection(&s, &clips_.back()) == SDL_TRUE;
}

bool Painter::Overlaps(const SDL_Rect& r) const {
  if (r.w <= 0 || r.h <= 0) return false;
  return clips_.empty() || SDL_HasIntersection(&r, &clips_.back()) == SDL_TRUE;
}

void Painter::PushClip(const SDL_FRect& r) {
  SDL_Rect s = Snap(r);
  // Cutting against the top alone is enough, because the top already lies within all below it.
  if (!clips_.empty()) s = Intersect(clips_.back(), s);
  clips_.push_back(s);
  ApplyClip();
}

void Painter::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

// To restore, pass the returned stack to a second call; an empty stack means unclipped.
std::vector<SDL_Rect> Painter::SwapClips(std::vector<SDL_Rect> clips) {
  std::swap(clips, clips_);
  ApplyClip();
  return clips;
}

void Painter::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
  } else {
    // SDL treats an empty clip as none; a one-pixel clip outside everything stands in for it.
    SDL_Rect c = clips_.back();
    if (c.w <= 0 || c.h <= 0) c = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &c);
  }
}

}  // namespace app
