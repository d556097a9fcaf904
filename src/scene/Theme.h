#pragma once
#include "platform/Widgets.h"
#include "scene/kit/SceneKit.h"

// The palette of the two maps: modern city (0) and ancient life (1).
namespace scene::theme {

inline platform::Color Ink() { return Rgb(0x2b1d0e); }
inline platform::Color Paper() { return Rgb(0xfff8ec); }
inline platform::Color White() { return Rgb(0xffffff); }
inline platform::Color Gold() { return Rgb(0xffc531); }
inline platform::Color Dia() { return Rgb(0x5fd4ff); }
inline platform::Color Green() { return Rgb(0x3cb371); }
inline platform::Color Red() { return Rgb(0xe5483b); }
inline platform::Color Bar(int t) { return t == 0 ? Rgb(0x17263d, 0.92f) : Rgb(0x5a2e14, 0.92f); }
inline platform::Color Accent(int t) { return t == 0 ? Rgb(0x2e8bff) : Rgb(0xc8553d); }
inline platform::Color Card() { return Rgb(0xfffaf0); }  // opaque: nothing behind a panel shows through

}  // namespace scene::theme
