#pragma once
#include "host/render/SdlHandles.h"

namespace app {

// The theme backgrounds, painted on the CPU at the size they are shown (anti-aliased
// polygons on a gradient): theme 0 a modern city by day, theme 1 an ink-wash landscape of
// mountains and pagodas on warm paper. Deterministic for a given size.
// Painted by `bands` threads (0: as many as the machine has, up to four), each taking every
// bands-th row; the picture is the same however many.
SurfacePtr PaintScenery(int theme, int width, int height, int bands = 0);

}  // namespace app
