#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/render/Fonts.h"
#include "host/render/SdlHandles.h"
#include "platform/Widgets.h"

namespace app {

enum class Face : uint8_t { Text, Symbols };

// What to rasterise: text at a nominal pixel size that must fit a box (0 = unbounded).
// Labels shrink to fit the width and, where the box has room for two lines, wrap first.
// Symbol glyphs are fitted to the box by their ink, not their line box.
struct TextRequest {
  std::string_view text;
  Face face = Face::Text;
  int sizePx = 16;
  bool bold = false;
  int boxW = 0;
  int boxH = 0;
  platform::TextAlign align = platform::TextAlign::Center;
};

// A white rasterisation, tinted with colour and alpha modulation when drawn.
struct TextImage {
  SDL_Texture* texture = nullptr;
  int w = 0;
  int h = 0;
  SDL_Rect ink{};  // the part worth drawing (whole image for text; the glyph's ink for symbols)
};

// Rendered text kept between frames so an unchanged label is not rasterised again. Entries
// unused for a frame are evicted, oldest first, once the cache holds more than its capacity
// of entries or of pixels (a counter that changes every frame would otherwise fill it with
// large pictures of numbers never shown again).
class TextCache {
 public:
  static constexpr std::size_t kPixelCapacity = 1 << 20;  // 4 MB of ARGB
  TextCache(SDL_Renderer* renderer, const Fonts& fonts, std::size_t capacity = 512,
            std::size_t pixelCapacity = kPixelCapacity);

  // nullptr for empty text or when rasterising fails.
  const TextImage* Get(const TextRequest& request);
  void EndFrame();
  void Clear();

  std::size_t size() const { return entries_.size(); }
  std::size_t pixels() const { return pixels_; }
  std::size_t rasterisations() const { return rasterisations_; }

 private:
  // Everything but the text that decides how a label rasterises.
  struct Style {
    uint8_t face;
    uint8_t bold;
    uint8_t align;
    int sizePx;
    int boxW;
    int boxH;
    friend bool operator==(const Style&, const Style&) = default;
  };
  struct KeyView {
    std::string_view text;
    Style style;
  };
  struct Key {
    std::string text;
    Style style;
    KeyView view() const { return {text, style}; }
  };
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& k) const;
    std::size_t operator()(const Key& k) const { return (*this)(k.view()); }
  };
  struct Equal {
    using is_transparent = void;
    static bool Same(const KeyView& a, const KeyView& b) { return a.text == b.text && a.style == b.style; }
    bool operator()(const KeyView& a, const KeyView& b) const { return Same(a, b); }
    bool operator()(const Key& a, const KeyView& b) const { return Same(a.view(), b); }
    bool operator()(const KeyView& a, const Key& b) const { return Same(a, b.view()); }
    bool operator()(const Key& a, const Key& b) const { return Same(a.view(), b.view()); }
  };
  struct Entry {
    TexturePtr texture;
    TextImage image;
    uint64_t lastUsed = 0;
  };

  SurfacePtr RenderLabel(const TextRequest& r);
  SurfacePtr RenderGlyph(const TextRequest& r, SDL_Rect& ink);
  // One line with characters the text face lacks: runs of each face composed side by side.
  SurfacePtr RenderMixed(const TextRequest& r);
  int MixedWidth(int sizePx, bool bold);
  bool NeedsSymbols();  // of scratch_; splits it into runs_
  SurfacePtr Rasterise(TTF_Font* font, const std::string& text, int sizePx, bool bold, int wrapWidth,
                       platform::TextAlign align);

  SDL_Renderer* renderer_;
  const Fonts& fonts_;
  std::size_t capacity_;
  std::size_t pixelCapacity_;
  std::size_t pixels_ = 0;  // of every kept picture
  std::unordered_map<Key, Entry, Hash, Equal> entries_;
  uint64_t frame_ = 1;
  std::size_t rasterisations_ = 0;
  std::string scratch_;
  struct Run {
    std::size_t begin, end;
    bool symbols;
  };
  std::vector<Run> runs_;
  std::string runText_;
};

}  // namespace app
