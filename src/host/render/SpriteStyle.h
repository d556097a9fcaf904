#pragma once
#include <string_view>

#include "platform/Layout.h"
#include "platform/Widgets.h"

namespace app {

// What the sprite names the scene uses mean for drawing.

constexpr float kDefaultRadius = 24;  // reference units, for "round" and unknown names
constexpr float kShadowReach = 20;    // reference units a panel's shadow reaches beyond it

// The symbol a glyph sprite draws: the text after "glyph:", or the icon of a named picture
// ("common-rewards-coin" and its kin); empty for every other sprite.
std::string_view GlyphOf(std::string_view sprite);

// Rounded rectangles: "round", "round:<r>" and every name without a look of its own.
bool Rounded(std::string_view sprite);
// The corner radius of a rounded sprite, in reference units.
float RadiusOf(std::string_view sprite);
// Large, nearly opaque rounded panels cast a soft shadow; its reach, 0 for none.
float ShadowReach(const platform::Image& img, const platform::Placement& pl);

}  // namespace app
