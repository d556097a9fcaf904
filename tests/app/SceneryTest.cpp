/*
 * Paints scenery pictures in memory and judges them by their raw pixels: one painted by a single
 * thread is the reference for the same picture split among several, and the two themes are set
 * against each other and checked for opacity.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/render/Scenery.h"

namespace {

// Rows painted on different threads make the very picture one thread paints: every pixel
// depends on its own row alone, the paper grain's noise included.
TEST(Scenery, ThePictureIsTheSameHoweverManyThreadsPaintIt) {
  for (int theme = 0; theme < 2; ++theme)
    for (auto [w, h] : {std::pair{270, 480}, std::pair{333, 517}, std::pair{400, 3}}) {
      SCOPED_TRACE("theme " + std::to_string(theme) + " " + std::to_string(w) + "x" + std::to_string(h));
      const app::SurfacePtr one = app::PaintScenery(theme, w, h, 1);
      ASSERT_NE(one, nullptr);
      // Seven bands on the 400x3 picture ask for more threads than there are rows, and 517 rows do
      // not divide evenly by any of these counts.
      for (int bands : {2, 3, 4, 7}) {
        const app::SurfacePtr many = app::PaintScenery(theme, w, h, bands);
        ASSERT_NE(many, nullptr);
        int differing = 0;
        // Only w * 4 bytes of a row are compared; padding up to the pitch is no part of the
        // picture.
        for (int y = 0; y < h; ++y)
          if (std::memcmp(static_cast<const uint8_t*>(one->pixels) + y * one->pitch,
                          static_cast<const uint8_t*>(many->pixels) + y * many->pitch, static_cast<std::size_t>(w) * 4))
            ++differing;
        EXPECT_EQ(differing, 0) << bands << " threads: rows that differ";
      }
    }
}

TEST(Scenery, ThemesDifferAndEveryPixelIsOpaque) {
  const app::SurfacePtr city = app::PaintScenery(0, 120, 200), ink = app::PaintScenery(1, 120, 200);
  ASSERT_TRUE(city && ink);
  EXPECT_NE(std::memcmp(city->pixels, ink->pixels, static_cast<std::size_t>(city->pitch) * 200), 0);
  for (const app::SurfacePtr* s : {&city, &ink})
    for (int y = 0; y < 200; ++y) {
      // The top byte of each 32-bit pixel is its alpha.
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>((*s)->pixels) + y * (*s)->pitch);
      for (int x = 0; x < 120; ++x) ASSERT_EQ(row[x] >> 24, 0xFFu) << x << "," << y;
    }
  EXPECT_EQ(app::PaintScenery(0, 0, 10), nullptr);
}

}  // namespace
