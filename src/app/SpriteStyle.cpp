/*
 * Reads a sprite's name and image settings to decide whether it has rounded corners, how large
 * they are and how far its shadow reaches.
 */
#include "app/SpriteStyle.h"

#include <algorithm>
#include <charconv>

namespace app {

bool Rounded(std::string_view sprite) {
  return !(sprite.empty() || sprite == "rect" || sprite == "circle" || sprite == "shine" ||
           sprite.starts_with("glyph:") || sprite.starts_with("bg:"));
}

float RadiusOf(std::string_view sprite) {
  float radius = kDefaultRadius;
  // "round:24" gives 24 and "round:-5" gives 0, while "round:x" keeps the default because nothing
  // could be parsed.
  if (sprite.starts_with("round:")) {
    const std::string_view v = sprite.substr(6);
    float parsed = 0;
    if (std::from_chars(v.data(), v.data() + v.size(), parsed).ec == std::errc()) radius = std::max(parsed, 0.f);
  }
  return radius;
}

float ShadowReach(const platform::Image& img, const platform::Placement& pl) {
  // Only plain, nearly opaque, rounded images cast a shadow, and only when the shorter side is at
  // least 90: a 200 by 80 panel has none.
  if (img.fill != platform::Image::Fill::None || img.color.a < 0.85f || !Rounded(img.sprite)) return 0;
  return std::min(pl.rect.w, pl.rect.h) >= 90 ? kShadowReach : 0;
}

}  // namespace app
