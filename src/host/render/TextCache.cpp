/*
 * Turns text requests into white textures and keeps them, so that a label drawn again with the
 * same text and style costs one lookup. Get normalises the request into a key and, on a miss, goes
 * through RenderLabel or RenderGlyph, which shape the result to the box and draw through
 * Rasterise. The render methods share scratch_, runs_ and runText_ as working buffers and change
 * the size and style of the shared fonts, so those are set again before text is measured. EndFrame
 * belongs after a frame's drawing, since it may destroy pictures that Get handed out.
 */
#include "host/render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace app {

namespace {

// Bounds on the font size in pixels. Shrinking stops at the lower one even when the text still
// does not fit its box.
constexpr int kMinSize = 6;
constexpr int kMaxSize = 400;

int WrappedAlign(platform::TextAlign a) {
  switch (a) {
    case platform::TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case platform::TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_CENTER;
  }
}

// Bounding box of the pixels with visible alpha; empty when there are none.
SDL_Rect InkBounds(SDL_Surface* s) {
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      // The top byte of an ARGB pixel is its alpha; values up to 24 of 255 count as empty, so
      // faint edge pixels do not widen the box.
      if ((row[x] >> 24) > 24) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  // maxX stays -1 when no pixel passed the test. The bounds are inclusive, hence the + 1: columns
  // 3 to 10 give a width of 8.
  if (maxX >= 0) r = {minX, minY, maxX - minX + 1, maxY - minY + 1};
  return r;
}

}  // namespace

// Both key forms hash through this one overload, so a lookup by view finds an entry stored with
// its own string, and no string is built for a hit.
std::size_t TextCache::Hash::operator()(const KeyView& k) const {
  std::size_t h = std::hash<std::string_view>{}(k.text);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  const Style& st = k.style;
  mix(st.face | (st.bold << 8) | (st.align << 16));
  mix(static_cast<std::size_t>(st.sizePx));
  mix(static_cast<std::size_t>(st.boxW) << 20 ^ static_cast<std::size_t>(st.boxH));
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, const Fonts& fonts, std::size_t capacity, std::size_t pixelCapacity)
    : renderer_(renderer),
      fonts_(fonts),
      capacity_(std::max<std::size_t>(capacity, 8)),
      pixelCapacity_(pixelCapacity) {}

// The returned pointer refers into the map entry. Adding other entries does not move it, but it
// dies when EndFrame evicts the entry or Clear runs.
const TextImage* TextCache::Get(const TextRequest& r) {
  if (r.text.empty()) return nullptr;
  // Limits are applied before the key is made, so sizes 400 and 500 share one entry and a negative
  // box side means the same as 0, unbounded.
  const Style style{static_cast<uint8_t>(r.face),  static_cast<uint8_t>(r.bold),
                    static_cast<uint8_t>(r.align), std::clamp(r.sizePx, kMinSize, kMaxSize),
                    std::max(r.boxW, 0),           std::max(r.boxH, 0)};
  const KeyView view{r.text, style};
  if (auto it = entries_.find(view); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second.image : nullptr;
  }
  TextRequest req = r;
  req.sizePx = style.sizePx;
  req.boxW = style.boxW;
  req.boxH = style.boxH;
  Entry e;
  e.lastUsed = frame_;
  SDL_Rect ink{};
  SurfacePtr s = r.face == Face::Symbols ? RenderGlyph(req, ink) : RenderLabel(req);
  if (s) {
    e.texture.reset(SDL_CreateTextureFromSurface(renderer_, s.get()));
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture.get(), SDL_ScaleModeLinear);
      e.image = {e.texture.get(), s->w, s->h, r.face == Face::Symbols ? ink : SDL_Rect{0, 0, s->w, s->h}};
    }
  }
  if (e.texture) pixels_ += static_cast<std::size_t>(e.image.w) * static_cast<std::size_t>(e.image.h);
  // The key takes its own copy of the text, as the request only views it. A failed rendering is
  // stored too, with a null texture, so it is not tried again while the entry stays.
  Key key{std::string(r.text), style};
  auto [it, inserted] = entries_.emplace(std::move(key), std::move(e));
  return it->second.texture ? &it->second.image : nullptr;
}

SurfacePtr TextCache::Rasterise(TTF_Font* font, const std::string& text, int sizePx, bool bold, int wrapWidth,
                                platform::TextAlign align) {
  // Size, style and alignment are state of the font, which other requests share, so all three are
  // set before each rendering. A wrapWidth of 0 breaks lines only at newlines.
  fonts_.SetSize(font, sizePx);
  TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontWrappedAlign(font, WrappedAlign(align));
  ++rasterisations_;
  const SDL_Color white{255, 255, 255, 255};
  return SurfacePtr(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth)));
}

bool TextCache::NeedsSymbols() {
  runs_.clear();
  if (fonts_.symbols() == fonts_.text()) return false;
  bool any = false;
  for (std::size_t i = 0; i < scratch_.size();) {
    const auto c = static_cast<unsigned char>(scratch_[i]);
    // The lead byte gives the length of the UTF-8 sequence and the first bits of the code point;
    // each following byte adds six. Bytes C3 A9 give n = 2 and 3 << 6 | 0x29 = 0xE9.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    uint32_t cp = n == 1 ? c : n == 2 ? c & 31u : n == 3 ? c & 15u : c & 7u;
    for (std::size_t k = 1; k < n && i + k < scratch_.size(); ++k) cp = cp << 6 | (scratch_[i + k] & 63u);
    // ASCII stays with the text face, and so does a character that neither face provides.
    const bool symbol =
        cp > 0x7f && !TTF_GlyphIsProvided32(fonts_.text(), cp) && TTF_GlyphIsProvided32(fonts_.symbols(), cp);
    any |= symbol;
    if (runs_.empty() || runs_.back().symbols != symbol) runs_.push_back({i, i, symbol});
    // A sequence cut off at the end of the string must not push the run past it.
    i = std::min(i + n, scratch_.size());
    runs_.back().end = i;
  }
  return any;
}

// Measures the runs left by NeedsSymbols, each in its own face, without drawing them.
int TextCache::MixedWidth(int sizePx, bool bold) {
  int total = 0;
  for (const Run& run : runs_) {
    TTF_Font* f = run.symbols ? fonts_.symbols() : fonts_.text();
    fonts_.SetSize(f, sizePx);
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    runText_.assign(scratch_, run.begin, run.end - run.begin);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, runText_.c_str(), &w, &h);
    total += w;
  }
  return total;
}

SurfacePtr TextCache::RenderMixed(const TextRequest& r) {
  int size = r.sizePx;
  // The size is scaled by box over width and measured again, since widths do not follow the size
  // exactly. Taking at most size - 1 makes each round shrink, so the loop ends.
  for (int w = MixedWidth(size, r.bold); r.boxW > 0 && w > r.boxW && size > kMinSize; w = MixedWidth(size, r.bold))
    size = std::max(kMinSize, std::min(size - 1, static_cast<int>(size * static_cast<float>(r.boxW) / w)));
  std::vector<SurfacePtr> parts;
  int width = 0, ascent = 0, descent = 0;
  for (const Run& run : runs_) {
    TTF_Font* f = run.symbols ? fonts_.symbols() : fonts_.text();
    runText_.assign(scratch_, run.begin, run.end - run.begin);
    parts.push_back(Rasterise(f, runText_, size, r.bold, 0, r.align));
    if (!parts.back()) return nullptr;
    width += parts.back()->w;
    ascent = std::max(ascent, TTF_FontAscent(f));
    // The tallest part above the baseline and the deepest below it may come from different faces,
    // so they are tracked apart and added for the height.
    descent = std::max(descent, parts.back()->h - TTF_FontAscent(f));
  }
  SurfacePtr out = MakeSurface(std::max(width, 1), std::max(ascent + descent, 1));
  if (!out) return out;
  SDL_FillRect(out.get(), nullptr, 0);
  int x = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    TTF_Font* f = runs_[i].symbols ? fonts_.symbols() : fonts_.text();
    fonts_.SetSize(f, size);
    // Lines up the baselines: with ascents of 20 and 26, the first face's runs start 6 pixels
    // down.
    SDL_Rect at{x, ascent - TTF_FontAscent(f), parts[i]->w, parts[i]->h};
    // Blending onto the transparent surface would darken white edge pixels by their alpha; a plain
    // copy keeps colour and alpha as rendered.
    SDL_SetSurfaceBlendMode(parts[i].get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(parts[i].get(), nullptr, out.get(), &at);
    x += parts[i]->w;
  }
  return out;
}

SurfacePtr TextCache::RenderLabel(const TextRequest& r) {
  TTF_Font* font = fonts_.text();
  scratch_.assign(r.text);
  int size = r.sizePx;
  const bool multiLine = scratch_.find('\n') != std::string::npos;
  // Symbols the text face lacks come from the symbol face (one line only).
  if (!multiLine && NeedsSymbols()) return RenderMixed(r);
  if (!multiLine) {
    fonts_.SetSize(font, size);
    TTF_SetFontStyle(font, r.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int w = 0, h = 0;
    TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
    if (r.boxW <= 0 || w <= r.boxW) return Rasterise(font, scratch_, size, r.bold, 0, r.align);
    // Too wide: a box with room for two lines wraps; a one-line box shrinks the text.
    if (r.boxH < 2 * TTF_FontLineSkip(font)) {
      // A box height of 0 also comes here, so such a label stays on one line. Size 30 at width 300
      // in a box of 200 drops to 20 and is measured again.
      while (size > kMinSize && w > r.boxW) {
        size = std::max(kMinSize, std::min(size - 1, static_cast<int>(size * static_cast<float>(r.boxW) / w)));
        fonts_.SetSize(font, size);
        TTF_SizeUTF8(font, scratch_.c_str(), &w, &h);
      }
      return Rasterise(font, scratch_, size, r.bold, 0, r.align);
    }
  }
  const int wrap = r.boxW > 0 ? r.boxW : 0;
  SurfacePtr s = Rasterise(font, scratch_, size, r.bold, wrap, r.align);
  // Wrapped text taller than its box shrinks until it fits.
  for (int tries = 0; s && r.boxH > 0 && tries < 8 && size > kMinSize && (s->h > r.boxH || (wrap && s->w > r.boxW));
       ++tries) {
    // A smaller size lowers the lines and also fits more words on each, so the height falls
    // roughly with the square of the size. Height 90 in a box of 60 gives 0.816, taking size 30 to
    // 24. The 0.95 cap still shrinks text that is only too wide.
    const float k = std::sqrt(static_cast<float>(r.boxH) / s->h);
    size = std::max(kMinSize, std::min(size - 1, static_cast<int>(size * std::min(k, 0.95f))));
    s = Rasterise(font, scratch_, size, r.bold, wrap, r.align);
  }
  return s;
}

SurfacePtr TextCache::RenderGlyph(const TextRequest& r, SDL_Rect& ink) {
  TTF_Font* font = fonts_.symbols();
  scratch_.assign(r.text);
  // The first rendering is a trial at the box height, made to learn how much of it is ink.
  int size = r.boxH > 0 ? r.boxH : r.sizePx;
  size = std::clamp(size, kMinSize, kMaxSize);
  SurfacePtr s = Rasterise(font, scratch_, size, r.bold, 0, platform::TextAlign::Center);
  if (!s) return s;
  ink = InkBounds(s.get());
  if (ink.w <= 0 || ink.h <= 0 || r.boxW <= 0 || r.boxH <= 0) return s;
  // Size the glyph so its ink, not its line box, fills the box.
  const float k = std::min(static_cast<float>(r.boxW) / ink.w, static_cast<float>(r.boxH) / ink.h);
  // In a 40 by 40 box, ink of 30 by 32 at size 40 gives k = 1.25, so the glyph is rendered again
  // at 50.
  const int fitted = std::clamp(static_cast<int>(size * k), kMinSize, kMaxSize);
  if (std::abs(fitted - size) <= 1) return s;
  SurfacePtr again = Rasterise(font, scratch_, fitted, r.bold, 0, platform::TextAlign::Center);
  // ink still describes the first picture here, so the two are returned as a matching pair.
  if (!again) return s;
  ink = InkBounds(again.get());
  return again;
}

// Evicts only when a limit is exceeded. frame_ has already moved on, so an entry used in the frame
// just ended has lastUsed + 1 == frame_ and is kept even if the cache stays over its limits.
void TextCache::EndFrame() {
  ++frame_;
  if (entries_.size() <= capacity_ && pixels_ <= pixelCapacity_) return;
  std::vector<std::pair<uint64_t, const Key*>> old;
  old.reserve(entries_.size());
  for (const auto& [k, e] : entries_)
    if (e.lastUsed + 1 < frame_) old.emplace_back(e.lastUsed, &k);
  std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Going down to three quarters, 384 entries for a capacity of 512, leaves room so that the sort
  // is not needed again at the next new label.
  const std::size_t target = capacity_ * 3 / 4, pixelTarget = pixelCapacity_ / 4 * 3;
  for (const auto& [used, key] : old) {
    if (entries_.size() <= target && pixels_ <= pixelTarget) break;
    // key points into the entry itself, so the lookup and the pixel count come before the erase.
    auto it = entries_.find(key->view());
    if (it->second.texture)
      pixels_ -= static_cast<std::size_t>(it->second.image.w) * static_cast<std::size_t>(it->second.image.h);
    entries_.erase(it);
  }
}

void TextCache::Clear() {
  entries_.clear();
  pixels_ = 0;
}

}  // namespace app
