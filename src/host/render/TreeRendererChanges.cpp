// Repainting only what changed: a measuring pass over the tree records where each node draws
// and how it looks, and only the damaged areas of a kept canvas are painted again.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "host/render/Effects.h"
#include "host/render/SpriteStyle.h"
#include "host/render/TreeRenderer.h"

namespace app {

namespace {

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

int Px(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

bool TreeRenderer::DrawChanges(const platform::Node& root, const Viewport& viewport, const platform::Node* pressed) {
  ++frame_;
  SDL_Renderer* ren = painter_.renderer();
  const int w = viewport.outputWidth, h = viewport.outputHeight;
  if (!canvas_ || canvasW_ != w || canvasH_ != h) {
    canvas_.reset(SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    canvasW_ = w;
    canvasH_ = h;
    damage_.Invalidate();
    underlays_.clear();
    if (!canvas_) {
      // No render targets: paint everything every time.
      Draw(root, viewport, pressed);
      lastDamage_.assign(1, SDL_Rect{0, 0, w, h});
      return true;
    }
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
  }
  if (viewport.scale != viewport_.scale || viewport.x != viewport_.x || viewport.y != viewport_.y) {
    damage_.Invalidate();
    underlays_.clear();
  }
  viewport_ = viewport;
  pressed_ = pressed;

  pass_ = Pass::Measure;
  measureClips_.clear();
  measurePixelClips_.clear();
  covers_.clear();
  wholes_.clear();
  pieces_.clear();
  gathering_.clear();
  order_ = 0;
  damage_.Begin();
  DrawTree(root);
  lastDamage_ = damage_.End(w, h);
  TakeWholes(lastDamage_, {0, 0, w, h});
  pass_ = Pass::Paint;
  if (lastDamage_.empty()) {
    text_.EndFrame();
    return false;
  }

  SDL_SetRenderTarget(ren, canvas_.get());
  drawn_ = 0;
  cull_ = true;
  taken_ = 0;
  for (const SDL_Rect& d : lastDamage_) PaintArea(root, d, 0);
  cull_ = false;
  paintFrom_ = 0;
  shadowless_ = 0;
  // Underlays not used for a while go: what they held has moved on.
  std::erase_if(underlays_, [this](const Underlay& u) { return u.lastUsed + kUnderlayKeepFrames < frame_; });
  SDL_SetRenderTarget(ren, nullptr);
  SDL_RenderSetClipRect(ren, nullptr);
  if (keepsOutput_) {
    // The output keeps its pixels between frames: only the repainted areas need copying.
    for (const SDL_Rect& d : lastDamage_) SDL_RenderCopy(ren, canvas_.get(), &d, &d);
  } else {
    SDL_RenderCopy(ren, canvas_.get(), nullptr, nullptr);
  }
  text_.EndFrame();
  PruneSpins();
  return true;
}

bool TreeRenderer::ShowKept(int w, int h) {
  if (!canvas_ || canvasW_ != w || canvasH_ != h) return false;
  SDL_Renderer* ren = painter_.renderer();
  SDL_SetRenderTarget(ren, nullptr);
  SDL_RenderSetClipRect(ren, nullptr);
  SDL_RenderCopy(ren, canvas_.get(), nullptr, nullptr);
  lastDamage_.assign(1, SDL_Rect{0, 0, w, h});
  return true;
}

void TreeRenderer::PaintArea(const platform::Node& root, const SDL_Rect& d, int depth) {
  // Pieces under the topmost panel that covers the whole area are not painted. A panel that
  // covers most of it splits it: its part is painted from the panel up, the rest on its own.
  uint32_t from = 0;
  const Cover* split = nullptr;
  int64_t splitArea = int64_t{d.w} * d.h / 2;
  for (const Cover& c : covers_) {
    SDL_Rect part{};
    if (!SDL_IntersectRect(&c.rect, &d, &part)) continue;
    if (SDL_RectEquals(&part, &d)) {
      from = std::max(from, c.order);
    } else if (const int64_t area = int64_t{part.w} * part.h; depth < 2 && area > splitArea) {
      split = &c;
      splitArea = area;
    }
  }
  if (split && split->order > from) {
    SDL_Rect part{};
    SDL_IntersectRect(&split->rect, &d, &part);
    const int right = d.x + d.w, bottom = d.y + d.h, partRight = part.x + part.w, partBottom = part.y + part.h;
    const SDL_Rect pieces[5] = {part,
                                {d.x, d.y, d.w, part.y - d.y},
                                {d.x, partBottom, d.w, bottom - partBottom},
                                {d.x, part.y, part.x - d.x, part.h},
                                {partRight, part.y, right - partRight, part.h}};
    // A scaled picture painted in pieces would not match itself at the seams.
    bool cuts = false;
    for (const SDL_Rect& whole : wholes_) {
      SDL_Rect inside{};
      if (!SDL_IntersectRect(&whole, &d, &inside)) continue;
      bool within = false;
      for (const SDL_Rect& p : pieces) within = within || Contains(p, inside);
      if (!within) {
        cuts = true;
        break;
      }
    }
    if (!cuts) {
      for (const SDL_Rect& p : pieces)
        if (p.w > 0 && p.h > 0) PaintArea(root, p, depth + 1);
      return;
    }
  }
  PaintLayers(root, d, from);
}

void TreeRenderer::PaintFrom(const platform::Node& root, const SDL_Rect& d, uint32_t from, uint32_t shadowless) {
  paintFrom_ = from;
  shadowless_ = shadowless;
  order_ = 0;
  const SDL_FRect area{static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.w),
                       static_cast<float>(d.h)};
  painter_.PushClip(area);
  if (from == 0) painter_.FillRect(area, kBarColour);
  DrawTree(root);
  painter_.PopClip();
  paintFrom_ = 0;
  shadowless_ = 0;
}

uint32_t TreeRenderer::CoverOf(const SDL_Rect& d) const {
  uint32_t from = 0;
  for (const Cover& c : covers_)
    if (c.order > from && Contains(c.rect, d)) from = c.order;
  return from;
}

uint32_t TreeRenderer::FirstChanged(const SDL_Rect& d) const {
  for (uint32_t o = 0; o < pieces_.size(); ++o)
    if (pieces_[o].changed && SDL_HasIntersection(&pieces_[o].own, &d)) return o;
  return kNoPiece;
}

uint64_t TreeRenderer::Below(const SDL_Rect& d, uint32_t first) const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  for (uint32_t o = 0; o < first && o < pieces_.size(); ++o) {
    const Piece& p = pieces_[o];
    if (!SDL_HasIntersection(&p.own, &d)) continue;
    mix(reinterpret_cast<uintptr_t>(p.node));
    mix(p.look);
    mix(static_cast<uint64_t>(static_cast<uint32_t>(p.own.x)) << 32 | static_cast<uint32_t>(p.own.y));
    mix(static_cast<uint64_t>(static_cast<uint32_t>(p.own.w)) << 32 | static_cast<uint32_t>(p.own.h));
  }
  return h;
}

void TreeRenderer::PaintLayers(const platform::Node& root, const SDL_Rect& d, uint32_t from) {
  // Something moving over a still stack (a shining bar, a counting label) would repaint the
  // whole stack every frame; a copy of the stack under it is kept instead.
  const uint32_t changed = FirstChanged(d);
  if (changed == kNoPiece || changed <= from) return PaintFrom(root, d, from, from);
  // A copy would stand in for no more than one piece (a mark on an opaque badge): not worth it.
  int under = 0;
  for (uint32_t o = from; o < changed && under < 2; ++o) under += SDL_HasIntersection(&pieces_[o].own, &d);
  if (under < 2) return PaintFrom(root, d, from, from);
  // The one that leaves the least to paint.
  Underlay* best = nullptr;
  for (Underlay& u : underlays_) {
    if (u.first > changed || u.first <= from || (best && u.first <= best->first) || !Contains(u.area, d) ||
        u.first >= pieces_.size() || pieces_[u.first].node != u.node || Below(u.area, u.first) != u.below)
      continue;
    best = &u;
  }
  if (best && (best->first == changed || taken_ >= kUnderlaysTakenPerFrame || !TakeUnderlay(root, d))) {
    Underlay& u = *best;
    u.lastUsed = frame_;
    SDL_Renderer* ren = painter_.renderer();
    SDL_RenderSetClipRect(ren, nullptr);
    const SDL_Rect src{d.x - u.area.x, d.y - u.area.y, d.w, d.h};
    SDL_RenderCopy(ren, u.texture.get(), &src, &d);
    return PaintFrom(root, d, u.first, 0);
  }
  if (!best && (taken_ >= kUnderlaysTakenPerFrame || !TakeUnderlay(root, d))) PaintFrom(root, d, from, from);
}

bool TreeRenderer::TakeUnderlay(const platform::Node& root, const SDL_Rect& d) {
  // Taken over a little more than the area, so that the area of a piece that grows or moves a
  // little still falls within it; a picture painted whole is taken whole.
  const SDL_Rect output{0, 0, canvasW_, canvasH_};
  const int mx = std::max(12, d.w / 8), my = std::max(12, d.h / 8);
  SDL_Rect area{d.x - mx, d.y - my, d.w + 2 * mx, d.h + 2 * my};
  if (!SDL_IntersectRect(&area, &output, &area)) return false;
  for (int round = 0; round < 4; ++round) {
    bool grew = false;
    for (const SDL_Rect& whole : wholes_) {
      SDL_Rect shown{};
      if (!SDL_IntersectRect(&whole, &output, &shown) || !SDL_HasIntersection(&area, &shown) || Contains(area, shown))
        continue;
      SDL_UnionRect(&area, &shown, &area);
      grew = true;
    }
    if (!grew) break;
  }
  const uint32_t areaFrom = CoverOf(area), areaChanged = FirstChanged(area);
  // Not for a big part of the window (a scrolled list, a new screen): that moves on at once.
  const int64_t pixels = int64_t{area.w} * area.h;
  if (pixels > 4 * int64_t{d.w} * d.h || pixels * 8 > int64_t{canvasW_} * canvasH_ || areaChanged == kNoPiece ||
      areaChanged <= areaFrom)
    return false;
  // Nor when a copy would stand in for no more than one piece.
  int under = 0;
  for (uint32_t o = areaFrom; o < areaChanged && under < 2; ++o) under += SDL_HasIntersection(&pieces_[o].own, &area);
  if (under < 2) return false;
  // A piece that keeps leaving its underlay (a product riding its belt) is painted as it is.
  const platform::Node* node = pieces_[areaChanged].node;
  auto same = std::find_if(underlays_.begin(), underlays_.end(), [node](const Underlay& u) { return u.node == node; });
  if (same != underlays_.end()) {
    if (same->takenAt + kUnderlayKeepFrames > frame_) return false;
    underlays_.erase(same);
  }
  Underlay fresh;
  fresh.takenAt = frame_;
  fresh.texture.reset(
      SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h));
  if (!fresh.texture) return false;
  SDL_SetTextureBlendMode(fresh.texture.get(), SDL_BLENDMODE_NONE);
  fresh.area = area;
  fresh.first = areaChanged;
  fresh.node = node;
  fresh.below = Below(area, areaChanged);
  fresh.lastUsed = frame_;
  ++taken_;
  // Forget the least recently used when full.
  if (underlays_.size() >= kMaxUnderlays)
    underlays_.erase(std::min_element(underlays_.begin(), underlays_.end(),
                                      [](const Underlay& a, const Underlay& b) { return a.lastUsed < b.lastUsed; }));
  underlays_.push_back(std::move(fresh));
  taking_ = &underlays_.back();
  PaintFrom(root, area, areaFrom, areaFrom);
  // Never reached (the piece was not painted after all): nothing to keep.
  if (taking_) underlays_.pop_back();
  taking_ = nullptr;
  return true;
}

void TreeRenderer::Reach(uint32_t order) {
  if (!taking_ || order != taking_->first) return;
  SDL_Renderer* ren = painter_.renderer();
  SDL_SetRenderTarget(ren, taking_->texture.get());
  std::vector<SDL_Rect> saved = painter_.SwapClips({});
  const SDL_Rect to{0, 0, taking_->area.w, taking_->area.h};
  SDL_RenderCopy(ren, canvas_.get(), &taking_->area, &to);
  SDL_SetRenderTarget(ren, canvas_.get());
  painter_.SwapClips(std::move(saved));
  taking_ = nullptr;
}

void TreeRenderer::PushClip(const SDL_FRect& r) {
  if (pass_ == Pass::Paint) return painter_.PushClip(r);
  SDL_Rect px = Snap(r);
  if (!measurePixelClips_.empty() && !SDL_IntersectRect(&measurePixelClips_.back(), &px, &px)) px.w = px.h = 0;
  measurePixelClips_.push_back(px);
  SDL_FRect c = r;
  if (!measureClips_.empty()) {
    const SDL_FRect& o = measureClips_.back();
    const float l = std::max(c.x, o.x), t = std::max(c.y, o.y);
    const float rr = std::min(c.x + c.w, o.x + o.w), b = std::min(c.y + c.h, o.y + o.h);
    c = {l, t, std::max(0.f, rr - l), std::max(0.f, b - t)};
  }
  measureClips_.push_back(c);
}

void TreeRenderer::PopClip() {
  if (pass_ == Pass::Paint) return painter_.PopClip();
  if (!measureClips_.empty()) measureClips_.pop_back();
  if (!measurePixelClips_.empty()) measurePixelClips_.pop_back();
}

void TreeRenderer::NoteCover(const platform::Image& img, const SDL_FRect& r, float k, float alpha) {
  // Only what the painter draws opaquely: plain fills, the cross of a rounded rectangle
  // between its corners, and what lies inside the corners' discs (the masks are copied pixel
  // for pixel, fully opaque within half a pixel of their edge).
  if (img.fill != platform::Image::Fill::None || Rgba(0, 0, 0, img.color.a * alpha).a != 255) return;
  const std::string_view sprite = img.sprite;
  const bool plain = sprite.empty() || sprite == "rect";
  const bool disc = sprite == "circle";
  if (!plain && !disc && !Rounded(sprite)) return;
  const SDL_Rect s = Snap(r);
  if (s.w <= 0 || s.h <= 0) return;
  const SDL_Rect clip = measurePixelClips_.empty() ? s : measurePixelClips_.back();
  const uint32_t order = order_ - 1;
  auto cover = [&](const SDL_Rect& part) {
    SDL_Rect shown{};
    if (part.w > 0 && part.h > 0 && SDL_IntersectRect(&part, &clip, &shown)) covers_.push_back({order, shown});
  };
  // How far in from a corner of its square a disc of that radius is opaque all along.
  auto inset = [](int radius) { return static_cast<int>(std::ceil((radius - 0.5f) * 0.29290f)) + 1; };
  if (disc) {
    // Drawn from a mask of its own size only when round.
    if (s.w != s.h || s.w < 2 || s.w > 1024) return;
    const int e = inset(s.w / 2);
    cover({s.x + e, s.y + e, s.w - 2 * e, s.h - 2 * e});
    return;
  }
  const int rad = plain ? 0 : std::min({static_cast<int>(std::lround(RadiusOf(sprite) * k)), s.w / 2, s.h / 2});
  cover({s.x + rad, s.y, s.w - 2 * rad, s.h});
  if (rad < 1) return;
  cover({s.x, s.y + rad, s.w, s.h - 2 * rad});
  if (2 * rad <= 1024) {
    const int e = inset(rad);
    cover({s.x + e, s.y + e, s.w - 2 * e, s.h - 2 * e});
  }
}

void TreeRenderer::TakeWholes(std::vector<SDL_Rect>& damage, const SDL_Rect& output) const {
  // A damaged area that reaches into a picture painted whole takes all of it (within the
  // output); areas that grew may then meet others.
  for (int round = 0; round < 4; ++round) {
    bool grew = false;
    for (SDL_Rect& d : damage)
      for (const SDL_Rect& whole : wholes_) {
        SDL_Rect shown{};
        if (!SDL_IntersectRect(&whole, &output, &shown) || !SDL_HasIntersection(&d, &shown) || Contains(d, shown))
          continue;
        SDL_UnionRect(&d, &shown, &d);
        grew = true;
      }
    if (!grew) return;
    MergeRects(damage, 12);
  }
}

bool TreeRenderer::ClipEmpty() const {
  if (pass_ == Pass::Paint) return painter_.ClipEmpty();
  return !measureClips_.empty() && (measureClips_.back().w <= 0 || measureClips_.back().h <= 0);
}

void TreeRenderer::Measure(const platform::Node& n, const platform::Placement& pl, const SDL_FRect& r, float k,
                           float alpha, float shade, float salt, bool swept) {
  const platform::Image* img = n.image();
  const platform::Label* label = n.label() && !n.label()->text.empty() ? n.label() : nullptr;
  const platform::ParticleEffect* particles = n.particle() && n.particle()->playing ? n.particle() : nullptr;
  if ((!img && !label && !particles && !swept) || ClipEmpty()) return;
  uint64_t look = 1469598103934665603ull;
  auto mix = [&look](uint64_t v) { look = (look ^ v) * 1099511628211ull; };
  auto mixf = [&mix](float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    mix(u);
  };
  auto mixc = [&mixf](const platform::Color& c) {
    mixf(c.r);
    mixf(c.g);
    mixf(c.b);
    mixf(c.a);
  };
  mix(place_);
  mixf(alpha);
  mixf(shade);
  mixf(salt);
  mixf(k);
  // Where the node paints: its box for a picture (or a spinning subtree), only the text
  // for a label, and the particles.
  SDL_FRect e{r.x, r.y, 0, 0};
  if ((img || swept) && r.w > 0 && r.h > 0) e = r;
  // Scaled or turned pictures are repainted whole: SDL's scaling samples a clipped part of a
  // picture differently from the whole. Text and symbols are scaled by a moving scale.
  const bool scaledByEffect = std::abs(k - viewport_.scale) > 1e-6f * viewport_.scale;
  bool whole = swept || particles;
  if (img && !swept) {
    const std::string_view sprite = img->sprite;
    if (!GlyphOf(sprite).empty()) {
      whole = whole || scaledByEffect;
    } else if (sprite == "shine") {
      whole = true;
    } else if (sprite == "circle") {
      const SDL_Rect s = Snap(r);
      whole = whole || s.w != s.h;
    } else if (sprite == "bg:0" || sprite == "bg:1") {
      whole = whole || std::abs(r.w - static_cast<float>(Px(pl.rect.w * viewport_.scale))) >= 1 ||
              std::abs(r.h - static_cast<float>(Px(pl.rect.h * viewport_.scale))) >= 1;
    }
  }
  if (img && !swept) {
    NoteCover(*img, r, k, alpha);
    if (const float m = ShadowReach(*img, pl) * k; m > 0) {
      SDL_FRect shadow{r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m};
      SDL_UnionFRect(&e, &shadow, &e);
    }
    mix(std::hash<std::string>{}(img->sprite));
    mixc(img->color);
    mix(static_cast<uint64_t>(img->fill));
    mixf(img->fillAmount);
  }
  if (label && !swept) {
    mix(std::hash<std::string>{}(label->text));
    mixc(label->color);
    mixf(label->fontSize);
    mix(static_cast<uint64_t>(label->align) << 1 | label->bold);
    // Where the text really goes (it may stand out of its box vertically), and its shadow.
    SDL_FRect at{};
    float drop = 0;
    if (const TextImage* t = PlaceLabel(*label, pl, r, k, at, drop)) {
      const SDL_Rect s = Snap(at);
      whole = whole || s.w != t->w || s.h != t->h;
      at.h += drop;
      SDL_UnionFRect(&e, &at, &e);
    }
  }
  if (particles && !swept) {
    mixf(particles->time);
    mix(static_cast<uint64_t>(particles->restarts));
    const uint32_t seed = HashName(n.name()) ^ HashName(n.parent() ? n.parent()->name() : std::string_view{});
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    for (int i = 0; i < kParticleCount; ++i) {
      const Particle q = ParticleAt(*particles, seed, i, pl.rect.w, pl.rect.h);
      if (q.alpha <= 0 || q.size <= 0) continue;
      const float s = q.size * k;
      SDL_FRect pr{cx + q.dx * k - s / 2, cy + q.dy * k - s / 2, s, s};
      SDL_UnionFRect(&e, &pr, &e);
    }
  }
  // Whole pixels, with room for anti-aliased edges and rounding.
  SDL_Rect px{static_cast<int>(std::floor(e.x)) - 2, static_cast<int>(std::floor(e.y)) - 2,
              static_cast<int>(std::ceil(e.w)) + 5, static_cast<int>(std::ceil(e.h)) + 5};
  if (!measureClips_.empty()) {
    const SDL_FRect& c = measureClips_.back();
    const SDL_Rect cr{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                      static_cast<int>(std::ceil(c.w)) + 1, static_cast<int>(std::ceil(c.h)) + 1};
    if (!SDL_IntersectRect(&px, &cr, &px)) return;
  }
  const bool changed = damage_.Mark(reinterpret_cast<uintptr_t>(&n), px, look);
  if (!pieces_.empty()) {
    Piece& piece = pieces_.back();
    piece.own = px;
    piece.look = look;
    piece.changed = changed;
  }
  if (whole) wholes_.push_back(px);
  if (!gathering_.empty()) SDL_UnionRect(&gathering_.back(), &px, &gathering_.back());
}

void TreeRenderer::BeginPiece(const platform::Node& n) {
  pieces_.push_back({&n, {}, 0});
  gathering_.push_back({});
}

void TreeRenderer::EndPiece(uint32_t order) {
  if (gathering_.empty() || order >= pieces_.size()) return;
  const SDL_Rect b = gathering_.back();
  gathering_.pop_back();
  pieces_[order].bounds = b;
  pieces_[order].end = order_;
  if (!gathering_.empty()) SDL_UnionRect(&gathering_.back(), &b, &gathering_.back());
}

bool TreeRenderer::PassOver(const platform::Node& child) {
  if (!cull_ || pass_ != Pass::Paint || rotating_ != 0 || order_ >= pieces_.size()) return false;
  const Piece& p = pieces_[order_];
  // The child is the piece measured under this number only if it was drawn then too.
  if (p.node != &child || painter_.Overlaps(p.bounds)) return false;
  order_ = p.end;
  return true;
}

}  // namespace app
