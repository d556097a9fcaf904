#include "host/render/SpriteStyle.h"

#include <algorithm>
#include <charconv>

namespace app {

namespace {

struct NamedPicture {
  std::string_view name;
  std::string_view glyph;
};

// Pictures the game code names and tells apart by name.
constexpr NamedPicture kNamedPictures[] = {{"common-rewards-coin", "🏅"},
                                           {"common-rewards-dmd", "💎"},
                                           {"common-rewards-key", "🔑"},
                                           {"common-rewards-skip", "💰"}};

// Symbols the icon face draws too finely to read at icon sizes, and the clearer ones drawn
// for them: the cherub becomes a haloed face, the medal a numbered gold medal.
constexpr NamedPicture kClearerGlyphs[] = {{"👼", "😇"}, {"🏅", "🥇"}};

std::string_view Clearer(std::string_view glyph) {
  for (const NamedPicture& p : kClearerGlyphs)
    if (p.name == glyph) return p.glyph;
  return glyph;
}

}  // namespace

std::string_view GlyphOf(std::string_view sprite) {
  if (sprite.starts_with("glyph:")) return Clearer(sprite.substr(6));
  for (const NamedPicture& p : kNamedPictures)
    if (p.name == sprite) return Clearer(p.glyph);
  return {};
}

bool Rounded(std::string_view sprite) {
  return !(sprite.empty() || sprite == "rect" || sprite == "circle" || sprite == "shine" || !GlyphOf(sprite).empty() ||
           sprite.starts_with("bg:"));
}

float RadiusOf(std::string_view sprite) {
  float radius = kDefaultRadius;
  if (sprite.starts_with("round:")) {
    const std::string_view v = sprite.substr(6);
    float parsed = 0;
    if (std::from_chars(v.data(), v.data() + v.size(), parsed).ec == std::errc()) radius = std::max(parsed, 0.f);
  }
  return radius;
}

float ShadowReach(const platform::Image& img, const platform::Placement& pl) {
  if (img.fill != platform::Image::Fill::None || img.color.a < 0.85f || !Rounded(img.sprite)) return 0;
  return std::min(pl.rect.w, pl.rect.h) >= 90 ? kShadowReach : 0;
}

}  // namespace app
