// Repainting only what changed: a measuring pass over the tree records where each node draws
// and how it looks, and only the damaged areas of a kept canvas are painted again.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "app/Effects.h"
#include "app/SpriteStyle.h"
#include "app/TreeRenderer.h"

namespace app {

// Walks the tree once to measure, then once more for each damaged rectangle to paint. False means
// nothing changed and the output was not touched; true means there is a new picture to show.
bool TreeRenderer::DrawChanges(const platform::Node& root, const Viewport& viewport, const platform::Node* pressed) {
  ++frame_;
  SDL_Renderer* ren = painter_.renderer();
  const int w = viewport.outputWidth, h = viewport.outputHeight;
  if (!canvas_ || canvasW_ != w || canvasH_ != h) {
    canvas_.reset(SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    canvasW_ = w;
    canvasH_ = h;
    // A new texture has undefined contents, so everything must count as damaged.
    damage_.Invalidate();
    if (!canvas_) {
      // No render targets: paint everything every time.
      Draw(root, viewport, pressed);
      lastDamage_.assign(1, SDL_Rect{0, 0, w, h});
      return true;
    }
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
  }
  // A changed scale or offset moves every node on the output and also the bars around them, so the
  // whole canvas is painted again.
  if (viewport.scale != viewport_.scale || viewport.x != viewport_.x || viewport.y != viewport_.y) damage_.Invalidate();
  viewport_ = viewport;
  pressed_ = pressed;

  // The same DrawTree serves both passes; pass_ makes the clip methods work on measureClips_
  // instead of the painter. It has to be back at Paint before the drawing below.
  pass_ = Pass::Measure;
  measureClips_.clear();
  damage_.Begin();
  DrawTree(root);
  lastDamage_ = damage_.End(w, h);
  pass_ = Pass::Paint;
  if (lastDamage_.empty()) {
    text_.EndFrame();
    return false;
  }

  SDL_SetRenderTarget(ren, canvas_.get());
  for (const SDL_Rect& d : lastDamage_) {
    const SDL_FRect area{static_cast<float>(d.x), static_cast<float>(d.y), static_cast<float>(d.w),
                         static_cast<float>(d.h)};
    // The whole tree is drawn for each area, and this clip keeps the pixels outside it as they
    // were.
    painter_.PushClip(area);
    // Without blending the fill replaces the old pixels; otherwise translucent nodes would build
    // up over what the last frame left there.
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
    painter_.FillRect(area, kBarColour);
    DrawTree(root);
    painter_.PopClip();
  }
  SDL_SetRenderTarget(ren, nullptr);
  SDL_RenderSetClipRect(ren, nullptr);
  if (keepsOutput_) {
    // The output keeps its pixels between frames: only the repainted areas need copying.
    for (const SDL_Rect& d : lastDamage_) SDL_RenderCopy(ren, canvas_.get(), &d, &d);
  } else {
    // Where the output does not keep its pixels, the areas that did not change are missing too, so
    // the full canvas is copied.
    SDL_RenderCopy(ren, canvas_.get(), nullptr, nullptr);
  }
  text_.EndFrame();
  PruneSpins();
  return true;
}

// While measuring, each clip is stored already cut to the one around it: x 80 to 150 inside 0 to
// 100 becomes 80 to 100. Clips that do not meet get a size of zero, which ClipEmpty reports.
void TreeRenderer::PushClip(const SDL_FRect& r) {
  if (pass_ == Pass::Paint) return painter_.PushClip(r);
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
}

bool TreeRenderer::ClipEmpty() const {
  if (pass_ == Pass::Paint) return painter_.ClipEmpty();
  // An empty stack means no limit at all, not an empty clip.
  return !measureClips_.empty() && (measureClips_.back().w <= 0 || measureClips_.back().h <= 0);
}

// Records the pixels a node can touch together with a hash of what decides its look. Anything that
// alters the drawing has to go into the hash or the rectangle, or the change would stay unseen on
// the canvas. For a swept node the image, text and particles are left out, and only r and the four
// numbers passed in count.
void TreeRenderer::Measure(const platform::Node& n, const platform::Placement& pl, const SDL_FRect& r, float k,
                           float alpha, float shade, float salt, bool swept) {
  const platform::Image* img = n.image();
  const platform::Label* label = n.label() && !n.label()->text.empty() ? n.label() : nullptr;
  const platform::ParticleEffect* particles = n.particle() && n.particle()->playing ? n.particle() : nullptr;
  // Nodes that draw nothing, or are clipped away entirely, are not marked.
  if ((!img && !label && !particles && !swept) || ClipEmpty()) return;
  uint64_t look = 1469598103934665603ull;
  // Xor followed by multiplication makes the order count, so two values that trade places give a
  // different hash.
  auto mix = [&look](uint64_t v) { look = (look ^ v) * 1099511628211ull; };
  auto mixf = [&mix](float f) {
    uint32_t u;
    // The exact bits are hashed, so even the smallest change in a value counts as a new look.
    std::memcpy(&u, &f, sizeof u);
    mix(u);
  };
  auto mixc = [&mixf](const platform::Color& c) {
    mixf(c.r);
    mixf(c.g);
    mixf(c.b);
    mixf(c.a);
  };
  mixf(alpha);
  mixf(shade);
  mixf(salt);
  mixf(k);
  SDL_FRect e = r;
  if (img && !swept) {
    // The reach is in reference units and k turns it into pixels; the shadow widens the area by
    // that much on every side.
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
    // The shift keeps bold in a bit of its own: alignment 2 gives 4, or 5 when bold.
    mix(static_cast<uint64_t>(label->align) << 1 | label->bold);
    // Text may stand out of its box vertically, and light text has a shadow below.
    const float grow = std::max(r.h * 0.5f, label->fontSize * pl.scaleY * k * 0.8f);
    // For a box 40 high with text of size 30 at scale 1, grow is the larger of 20 and 24, so the
    // area becomes 88 high.
    SDL_FRect t{r.x - 2, r.y - grow, r.w + 4, r.h + 2 * grow};
    SDL_UnionFRect(&e, &t, &e);
  }
  if (particles && !swept) {
    // The running time is part of the look, so a playing effect is repainted whenever its time
    // moves on.
    mixf(particles->time);
    mix(static_cast<uint64_t>(particles->restarts));
    // The seed comes from names, not addresses or chance, so the same moment of an effect gives
    // the same particle positions.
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
    // The extra pixel makes up for rounding the left edge down: a clip from 10.6 with width 20
    // ends at 30.6, and 10 plus 21 reaches 31.
    const SDL_Rect cr{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
                      static_cast<int>(std::ceil(c.w)) + 1, static_cast<int>(std::ceil(c.h)) + 1};
    // A node wholly outside its clip leaves no mark, so changes in a row scrolled out of view
    // cause no painting.
    if (!SDL_IntersectRect(&px, &cr, &px)) return;
  }
  // The node's address identifies it from one frame to the next.
  damage_.Mark(reinterpret_cast<uintptr_t>(&n), px, look);
}

}  // namespace app
