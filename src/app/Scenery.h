#pragma once
#include "app/SdlHandles.h"

namespace app {

// The theme backgrounds, painted on the CPU at the size they are shown (anti-aliased
// polygons on a gradient): theme 0 a modern city by day, theme 1 an ink-wash landscape of
// mountains and pagodas on warm paper. Deterministic for a given size.
SurfacePtr PaintScenery(int theme, int width, int height);

}  // namespace app
