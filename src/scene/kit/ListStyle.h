#pragma once
#include "platform/Widgets.h"
#include "scene/kit/SceneKit.h"

// The look of the purchase lists (managers, upgrades) on each map, matching its business rows:
// cool glass and blue for the city, parchment and vermilion for the old town.
namespace scene {

struct ListStyle {
  platform::Color card, iconBg, icon, ink, soft, cashButton, angelButton, buttonInk;
};

inline ListStyle ListStyleOf(int theme) {
  if (theme == 0)
    return {Rgb(0xf3f7ff, 0.97f), Rgb(0xdce9ff), Rgb(0x1f5fbf), Rgb(0x14213d),
            Rgb(0x5b6b88),        Rgb(0x23b26d), Rgb(0x7b61ff), Rgb(0xffffff)};
  return {Rgb(0xfbefd5, 0.97f), Rgb(0xf0d9a8), Rgb(0x8c2f1b), Rgb(0x3b210f),
          Rgb(0x7a5a3a),        Rgb(0xd08a1e), Rgb(0x9a4fc4), Rgb(0xfff6e0)};
}

// The shade laid over a row that cannot be bought; it catches taps so the row's buttons
// under it do nothing.
inline constexpr float kCantBuyAlpha = 0.5f;

}  // namespace scene
