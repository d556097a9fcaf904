/*
 * Walks the node tree and paints it through painter_, mapping canvas units to output pixels with a
 * scale and offset that DrawNode hands down along with the opacity. DrawNode works out animation
 * and press effects, DrawContent paints a node before its children, and DrawSprite and DrawLabel
 * turn sprite names and text into shapes or cached textures. The same walk serves a measuring
 * pass, told apart by pass_; order_ numbers nodes as they are met, and DrawContent compares those
 * numbers with paintFrom_ to leave out earlier ones.
 */
#include "host/render/TreeRenderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>

#include "host/render/Effects.h"
#include "host/render/Scenery.h"
#include "host/render/SpriteStyle.h"
#include "platform/Layout.h"

namespace app {

namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kPressedShade = 0.85f;
// Frames a spin's texture and angle are kept after the node was last drawn rotated.
constexpr uint64_t kSpinKeepFrames = 600;

// Shade darkens the colour channels only and alpha scales the opacity only, so a pressed node gets
// darker without becoming more transparent.
SDL_Color Tint(const platform::Color& c, float alpha, float shade) {
  return Rgba(c.r * shade, c.g * shade, c.b * shade, c.a * alpha);
}

// The weights add up to 1, so white gives 1. PlaceLabel compares the result with 0.72: yellow at
// 0.886 counts as light, pure green at 0.587 does not.
float Luminance(const platform::Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

int Px(float v) { return static_cast<int>(std::lround(v)); }

// The test reads alpha from the top byte, which holds for ARGB8888 alone, so a surface in another
// format is reported as not opaque.
bool Opaque(const SDL_Surface& s) {
  if (s.format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < s.h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * s.pitch);
    for (int x = 0; x < s.w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

}  // namespace

namespace {

// A renderer whose information cannot be read counts as not software.
bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

TreeRenderer::TreeRenderer(SDL_Renderer* renderer, const Fonts& fonts)
    : painter_(renderer),
      text_(renderer, fonts),
      targets_(SDL_RenderTargetSupported(renderer) == SDL_TRUE),
      keepsOutput_(IsSoftware(renderer)) {}

// Releases the textures held here; each is made again when next needed, as Get misses, Scenery
// finds no texture and DrawRotated starts a new Spin.
void TreeRenderer::DropTextures() {
  painter_.Reset();
  text_.Clear();
  spins_.clear();
  for (auto& b : backdrops_) b = {};
  underlays_.clear();
}

// Looks only on every 120th frame. A spin last used in frame 100 passes its limit at 700 and goes
// in frame 720. The node address serves as a key and is not followed here, so an entry may outlast
// its node.
void TreeRenderer::PruneSpins() {
  if (frame_ % 120 == 0)
    std::erase_if(spins_, [this](const auto& kv) { return kv.second.lastUsed + kSpinKeepFrames < frame_; });
}

// With a scale of 2 and an offset of 10, canvas x 5 lands on pixel 20, and sizes take the scale
// alone.
SDL_FRect TreeRenderer::ToPixels(const platform::Rect& r, const Xf& xf) const {
  return {r.x * xf.k + xf.tx, r.y * xf.k + xf.ty, r.w * xf.k, r.h * xf.k};
}

// Paints a whole frame: with paintFrom_ at 0 no node is left out. EndFrame has to follow the walk,
// because it may evict text pictures that drawing still points to. Nothing is measured on the way,
// so damage_ is invalidated.
void TreeRenderer::Draw(const platform::Node& root, const Viewport& viewport, const platform::Node* pressed) {
  ++frame_;
  viewport_ = viewport;
  pressed_ = pressed;
  pass_ = Pass::Paint;
  paintFrom_ = 0;
  order_ = 0;
  painter_.Clear(kBarColour);
  DrawTree(root);
  text_.EndFrame();
  damage_.Invalidate();
  PruneSpins();
}

void TreeRenderer::DrawTree(const platform::Node& root) {
  const SDL_FRect screen{viewport_.x, viewport_.y, viewport_.width(), viewport_.height()};
  PushClip(screen);
  place_ = kRootPlace;
  // A paint that starts at a later node leaves the base colour out, as it does the nodes before
  // that one.
  if (pass_ == Pass::Paint && paintFrom_ == 0) painter_.FillRect(screen, kBaseColour);
  DrawNode(root, Xf{viewport_.scale, viewport_.x, viewport_.y}, 1, false);
  PopClip();
}

// Returning early drops the whole subtree. Scale, movement and opacity pass to the children
// through xf and alpha, while shade goes to this node's own image and label only.
void TreeRenderer::DrawNode(const platform::Node& n, Xf xf, float alpha, bool skipEffect) {
  if (!n.activeSelf()) return;
  const platform::Placement pl = platform::Place(n, viewport_.canvasWidth, viewport_.canvasHeight);
  float shade = 1;
  float angle = 0;
  Effect e;
  if (!skipEffect) {
    if (const platform::Animator* a = n.animator()) {
      // Nine tenths of the free width in the parent: a node 100 wide in a parent of 500 gets a
      // travel of 360.
      const float travel = n.parent() ? (n.parent()->size.x - n.size.x) * 0.9f : 0;
      e = AnimatorEffect(*a, travel);
      if (e.angle != 0) {
        angle = e.angle;
      } else if (a->state.find("Stop") != std::string::npos) {
        // A stopped spin stays where it came to rest.
        if (auto it = spins_.find(&n); it != spins_.end()) angle = it->second.angle;
      }
    }
    if (&n == pressed_) {
      e.scale *= kPressedScale;
      shade = kPressedShade;
    }
    if (e.scale != 1 || e.dx != 0 || e.dy != 0) {
      const float cx = (pl.cx + e.dx) * xf.k + xf.tx, cy = (pl.cy + e.dy) * xf.k + xf.ty;
      // Scales about the node's moved centre, which stays in place. With k 1, no offset, a centre
      // at 100, dx 10 and scale 0.95, the new offset is (10 - 110) * 0.95 + 110 = 15, and 100 *
      // 0.95 + 15 is 110 again.
      xf = {xf.k * e.scale, (xf.tx + e.dx * xf.k - cx) * e.scale + cx, (xf.ty + e.dy * xf.k - cy) * e.scale + cy};
    }
    alpha *= e.alpha;
  }
  // Less than half a step of an 8-bit alpha rounds to nothing, so the subtree is skipped.
  if (alpha < 0.5f / 255) return;
  // Without render target support the angle is ignored and the node is drawn upright below.
  if (angle != 0 && targets_) {
    ++order_;
    if (pass_ == Pass::Paint) {
      if (rotating_ == 0 && taking_) Reach(order_ - 1);
      ++rotating_;
      DrawRotated(n, pl, xf, alpha, angle);
      --rotating_;
      return;
    }
    // A spinning subtree damages the circle it sweeps.
    const SDL_FRect r = ToPixels(pl.rect, xf);
    // Half the diagonal is the radius the corners reach at any angle: a 60 by 80 node gives 50, so
    // the measured square is 100 by 100.
    const float half = std::sqrt(r.w * r.w + r.h * r.h) / 2;
    platform::Placement swept = pl;
    swept.rect = {};
    BeginPiece(n);
    Measure(n, swept, {r.x + r.w / 2 - half, r.y + r.h / 2 - half, 2 * half, 2 * half}, xf.k, alpha, 1, angle, true);
    EndPiece(order_ - 1);
    return;
  }
  DrawContent(n, pl, xf, alpha, shade);
}

// Draws the node's image, then its label, its children and last its particles, so later ones lie
// on top.
void TreeRenderer::DrawContent(const platform::Node& n, const platform::Placement& pl, Xf xf, float alpha,
                               float shade) {
  const SDL_FRect r = ToPixels(pl.rect, xf);
  const uint32_t order = rotating_ == 0 ? order_++ : 0;
  // Only the node's own image and label are skipped. Its children have higher numbers and are
  // still visited: with paintFrom_ at 5, node 3 is not drawn but its child 6 is.
  const bool hidden = rotating_ == 0 && order < paintFrom_;
  if (pass_ == Pass::Measure) {
    BeginPiece(n);
    Measure(n, pl, r, xf.k, alpha, shade);
  } else if (taking_ && rotating_ == 0) {
    Reach(order);
  }
  if (pass_ == Pass::Paint && !hidden && !painter_.ClipEmpty()) {
    if (const platform::Image* img = n.image()) {
      // The visibility test is widened by the shadow, so a panel just outside the clip still casts
      // its shadow into it.
      const float m = ShadowReach(*img, pl) * xf.k;
      // A panel covering the whole area painted hides its own shadow there.
      const bool covering = rotating_ == 0 && shadowless_ > 0 && order == shadowless_;
      if (painter_.Visible({r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m}))
        DrawImage(*img, pl, r, xf.k, alpha, shade, !covering);
    }
    if (const platform::Label* label = n.label()) DrawLabel(*label, pl, r, xf.k, alpha, shade);
  }
  const bool clip = n.scrollView() != nullptr;
  if (clip) PushClip(r);
  const platform::Slider* slider = n.slider();
  // Each child's place in the tree: the path of sibling positions from the root.
  const uint64_t place = place_;
  uint64_t index = 0;
  for (const auto& child : n.children()) {
    // The index counts inactive children too, so hiding one leaves the places of its siblings
    // unchanged.
    place_ = (place ^ ++index) * 1099511628211ull;
    // A slider shows the part of its "fill" child up to its value.
    if (slider && child->name() == "fill" && child->activeSelf()) {
      // The fill is clipped, not resized, so its shape is not squeezed. Value 50 in a range of 0
      // to 200 shows a quarter, 100 pixels of 400; an empty or reversed range shows nothing.
      const float range = slider->maxValue - slider->minValue;
      const float u = range > 0 ? std::clamp((slider->value - slider->minValue) / range, 0.f, 1.f) : 0.f;
      const platform::Placement cp = platform::Place(*child, viewport_.canvasWidth, viewport_.canvasHeight);
      SDL_FRect fr = ToPixels(cp.rect, xf);
      fr.w *= u;
      PushClip(fr);
      if (!PassOver(*child)) DrawNode(*child, xf, alpha, false);
      PopClip();
      continue;
    }
    if (!PassOver(*child)) DrawNode(*child, xf, alpha, false);
  }
  place_ = place;
  if (clip) PopClip();
  if (pass_ == Pass::Measure && rotating_ == 0) EndPiece(order);
  // The scroll view's clip is already popped, so particles may leave its box.
  if (pass_ == Pass::Paint && n.particle() && n.particle()->playing) DrawParticles(n, pl, r, xf.k, alpha);
}

// Draws the subtree upright into a texture of the node's size, then copies that texture turned by
// the angle. If the texture cannot be made or set as the target, the subtree is drawn unrotated
// instead.
void TreeRenderer::DrawRotated(const platform::Node& n, const platform::Placement& pl, Xf xf, float alpha,
                               float angle) {
  const SDL_FRect r = ToPixels(pl.rect, xf);
  // Rounding up keeps a fractional last row or column inside the texture.
  const int w = std::clamp(static_cast<int>(std::ceil(r.w)), 1, 4096);
  const int h = std::clamp(static_cast<int>(std::ceil(r.h)), 1, 4096);
  Spin& s = spins_[&n];
  s.lastUsed = frame_;
  // Remembered for DrawNode, which uses it once the animator's state contains "Stop" and gives no
  // angle.
  s.angle = angle;
  if (!s.texture || s.w != w || s.h != h) {
    s.texture.reset(SDL_CreateTexture(painter_.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    s.w = w;
    s.h = h;
    if (!s.texture) return DrawContent(n, pl, xf, alpha, 1);
    SDL_SetTextureBlendMode(s.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(s.texture.get(), SDL_ScaleModeLinear);
  }
  SDL_Renderer* ren = painter_.renderer();
  // For a spin inside another this is the outer spin's texture, not the screen, so it must be put
  // back rather than null.
  SDL_Texture* previous = SDL_GetRenderTarget(ren);
  if (SDL_SetRenderTarget(ren, s.texture.get()) != 0) return DrawContent(n, pl, xf, alpha, 1);
  // These clips are in the coordinates of the previous target and would cut the subtree wrongly at
  // the texture's origin.
  std::vector<SDL_Rect> saved = painter_.SwapClips({});
  painter_.Clear({0, 0, 0, 0});
  // Shifts the node's corner to 0, 0. Opacity is 1 here and applied once in the final copy, so
  // overlapping parts fade as one picture.
  DrawContent(n, pl, Xf{xf.k, xf.tx - r.x, xf.ty - r.y}, 1, 1);
  SDL_SetRenderTarget(ren, previous);
  painter_.SwapClips(std::move(saved));
  painter_.Texture(s.texture.get(), nullptr, SDL_FRect{r.x, r.y, static_cast<float>(w), static_cast<float>(h)},
                   Rgba(1, 1, 1, alpha), angle);
}

// Horizontal and vertical fills clip the full-size sprite, so its corners keep their shape, and
// they cast no shadow. A radial fill is passed on to DrawSprite.
void TreeRenderer::DrawImage(const platform::Image& img, const platform::Placement& pl, const SDL_FRect& r, float k,
                             float alpha, float shade, bool shadow) {
  const SDL_Color c = Tint(img.color, alpha, shade);
  if (c.a == 0) return;
  ++drawn_;
  using Fill = platform::Image::Fill;
  if (img.fill == Fill::Horizontal || img.fill == Fill::Vertical) {
    const float u = std::clamp(img.fillAmount, 0.f, 1.f);
    if (u <= 0) return;
    SDL_FRect part = r;
    if (img.fill == Fill::Horizontal) {
      part.w = r.w * u;
    } else {
      part.h = r.h * u;
      // A vertical fill grows from the bottom: at y 10, height 100 and amount 0.3, the part is 30
      // high and starts at 80.
      part.y = r.y + r.h - part.h;
    }
    painter_.PushClip(part);
    DrawSprite(img.sprite, pl, r, k, c, Fill::None, 1);
    painter_.PopClip();
    return;
  }
  if (shadow && ShadowReach(img, pl) > 0) {
    // Three widening layers below the panel read as one soft shadow.
    const float radius = RadiusOf(img.sprite);
    // The lowest layer ends 10 + 8 = 18 units below the panel, which must stay within
    // kShadowReach, the margin DrawContent tests for visibility.
    const float layers[3][3] = {{4, 1, 0.10f}, {7, 4, 0.07f}, {10, 8, 0.04f}};  // drop, spread, opacity
    for (const auto& [drop, spread, opacity] : layers) {
      const float e = spread * k;
      painter_.RoundRect({r.x - e, r.y + drop * k - e, r.w + 2 * e, r.h + 2 * e}, (radius + spread) * k,
                         Rgba(0, 0, 0, opacity * c.a / 255.f));
    }
  }
  DrawSprite(img.sprite, pl, r, k, c, img.fill, img.fillAmount);
}

// Chooses the shape by name; a name that matches none of the special ones becomes a rounded
// rectangle. Sizes for cached pictures come from pl and the viewport scale, while r and k carry
// the effects as well.
void TreeRenderer::DrawSprite(std::string_view sprite, const platform::Placement& pl, const SDL_FRect& r, float k,
                              SDL_Color c, platform::Image::Fill fill, float fillAmount) {
  const bool radial = fill == platform::Image::Fill::Radial;
  if (sprite.empty() || sprite == "rect") {
    if (radial) return painter_.Pie(r, fillAmount, c, false);
    return painter_.FillRect(r, c);
  }
  if (sprite == "circle") {
    if (radial) return painter_.Pie(r, fillAmount, c, true);
    return painter_.Ellipse(r, c);
  }
  if (sprite == "shine") return painter_.Shine(r, c);
  if (const std::string_view glyph = GlyphOf(sprite); !glyph.empty()) {
    // The glyph is requested at its size without effects and scaled when drawn, so a press or
    // pulse reuses one cached picture. At viewport scale 2 a press makes k 1.9 and f 0.95.
    const float f = k / viewport_.scale;
    TextRequest req;
    req.text = glyph;
    req.face = Face::Symbols;
    req.boxW = Px(pl.rect.w * viewport_.scale);
    req.boxH = Px(pl.rect.h * viewport_.scale);
    req.bold = req.boxH <= 40;  // the symbol face draws thin lines, which small icons would lose
    req.sizePx = req.boxH;
    const TextImage* t = text_.Get(req);
    if (!t) return;
    const float w = t->ink.w * f, h = t->ink.h * f;
    // Copies and centres just the ink, so the empty margins of the line box do not shift the icon.
    painter_.Texture(t->texture, &t->ink, {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h}, c);
    return;
  }
  if (sprite == "bg:0" || sprite == "bg:1") {
    const int theme = sprite.back() - '0';
    const int w = Px(pl.rect.w * viewport_.scale), h = Px(pl.rect.h * viewport_.scale);
    const Backdrop* b = Scenery(theme, w, h);
    if (!b) return;
    SDL_Texture* t = b->texture.get();
    // Opaque over anything gives itself: a plain copy, many times faster in software.
    SDL_SetTextureBlendMode(t, b->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // At its own size the picture is copied pixel for pixel, and only the part on the output:
    // a software renderer would otherwise scale all of it through a scratch surface on every
    // repaint, however small the repainted area.
    if (std::abs(r.w - static_cast<float>(w)) < 1 && std::abs(r.h - static_cast<float>(h)) < 1) {
      const SDL_Rect dst{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), w, h};
      const SDL_Rect output{0, 0, viewport_.outputWidth, viewport_.outputHeight};
      SDL_Rect shown{};
      if (!SDL_IntersectRect(&dst, &output, &shown)) return;
      // The source starts where the output cuts the picture: with dst.x at -30, copying begins at
      // its column 30.
      const SDL_Rect src{shown.x - dst.x, shown.y - dst.y, shown.w, shown.h};
      painter_.Texture(t, &src,
                       SDL_FRect{static_cast<float>(shown.x), static_cast<float>(shown.y), static_cast<float>(shown.w),
                                 static_cast<float>(shown.h)},
                       c);
      return;
    }
    painter_.Texture(t, nullptr, r, c);
    return;
  }
  if (radial) return painter_.Pie(r, fillAmount, c, false);
  painter_.RoundRect(r, RadiusOf(sprite) * k, c);
}

// Finds the cached picture for a label and where it goes, without drawing. As with glyphs, the
// request leaves effects out and f puts them back, so an animated label is not rasterised at each
// step.
const TextImage* TreeRenderer::PlaceLabel(const platform::Label& label, const platform::Placement& pl,
                                          const SDL_FRect& r, float k, SDL_FRect& at, float& shadowDrop) {
  TextRequest req;
  req.text = label.text;
  req.sizePx = Px(label.fontSize * pl.scaleY * viewport_.scale);
  req.bold = label.bold;
  req.boxW = Px(pl.rect.w * viewport_.scale);
  req.boxH = Px(pl.rect.h * viewport_.scale);
  req.align = label.align;
  const TextImage* t = text_.Get(req);
  if (!t) return nullptr;
  // Text that could not shrink enough (the smallest size) is scaled into its box.
  const float fit = req.boxW > 0 && t->w > req.boxW ? static_cast<float>(req.boxW) / t->w : 1.f;
  // A picture 100 wide that must go into 80 gets a fit of 0.8, which scales its height too and so
  // keeps its proportions.
  const float f = k / viewport_.scale * fit;
  const float w = t->w * f, h = t->h * f;
  float x = r.x + (r.w - w) / 2;
  if (label.align == platform::TextAlign::Left) x = r.x;
  if (label.align == platform::TextAlign::Right) x = r.x + r.w - w;
  at = {x, r.y + (r.h - h) / 2, w, h};
  // Light text gets a soft drop shadow so it reads on bright scenery.
  shadowDrop = Luminance(label.color) > 0.72f ? std::max(1.f, req.sizePx * 0.06f) * f : 0;
  return t;
}

void TreeRenderer::DrawLabel(const platform::Label& label, const platform::Placement& pl, const SDL_FRect& r, float k,
                             float alpha, float shade) {
  if (label.text.empty()) return;
  const SDL_Color c = Tint(label.color, alpha, shade);
  if (c.a == 0) return;
  // Text stays within its box across and may stand out of it up and down, as measured.
  const float grow = std::max(r.h * 0.5f, label.fontSize * pl.scaleY * k * 0.8f);
  // Tested before PlaceLabel, so a label outside the clip is neither looked up nor rasterised.
  if (!painter_.Visible({r.x - 2, r.y - grow, r.w + 4, r.h + 2 * grow})) return;
  ++drawn_;
  SDL_FRect at{};
  float drop = 0;
  const TextImage* t = PlaceLabel(label, pl, r, k, at, drop);
  if (!t) return;
  // The shadow is the same white picture tinted black, drawn first so the text covers it; its
  // opacity follows the label's.
  if (drop > 0)
    painter_.Texture(t->texture, nullptr, {at.x, at.y + drop, at.w, at.h}, Rgba(0, 0, 0, 0.35f * c.a / 255.f));
  painter_.Texture(t->texture, nullptr, at, c);
}

// Keeps no particle state here: each is worked out anew from its index and a seed made from the
// names of the node and its parent, so the seed is the same in every frame.
void TreeRenderer::DrawParticles(const platform::Node& n, const platform::Placement& pl, const SDL_FRect& r, float k,
                                 float alpha) {
  const platform::ParticleEffect& p = *n.particle();
  const uint32_t seed = HashName(n.name()) ^ HashName(n.parent() ? n.parent()->name() : std::string_view{});
  const std::string_view sprite = p.sprite.empty() ? std::string_view("circle") : std::string_view(p.sprite);
  const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
  for (int i = 0; i < kParticleCount; ++i) {
    const Particle q = ParticleAt(p, seed, i, pl.rect.w, pl.rect.h);
    if (q.alpha <= 0 || q.size <= 0) continue;
    const float s = q.size * k;
    const SDL_FRect pr{cx + q.dx * k - s / 2, cy + q.dy * k - s / 2, s, s};
    // DrawSprite sizes glyphs from the placement, so each particle needs one of its own size; the
    // node's would request a picture as large as the node.
    platform::Placement pp = pl;
    pp.rect = {0, 0, q.size, q.size};
    DrawSprite(sprite, pp, pr, k, Tint(p.color, alpha * q.alpha, 1), platform::Image::Fill::None, 1);
  }
}

// Keeps one picture per theme and paints it again only when the size changes. After a failure the
// texture is null, so the next call tries again.
const TreeRenderer::Backdrop* TreeRenderer::Scenery(int theme, int w, int h) {
  if (theme < 0 || theme > 1 || w <= 0 || h <= 0) return nullptr;
  Backdrop& b = backdrops_[theme];
  if (b.texture && b.w == w && b.h == h) return &b;
  SurfacePtr s = PaintScenery(theme, std::min(w, 4096), std::min(h, 4096));
  b.texture.reset(s ? SDL_CreateTextureFromSurface(painter_.renderer(), s.get()) : nullptr);
  b.w = w;
  b.h = h;
  // Checked once per painting, since it reads every pixel of an opaque picture; DrawSprite uses
  // the answer to choose between copying and blending.
  b.opaque = s && Opaque(*s);
  if (!b.texture) return nullptr;
  SDL_SetTextureBlendMode(b.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(b.texture.get(), SDL_ScaleModeLinear);
  return &b;
}

}  // namespace app
