#include <gtest/gtest.h>

#include "host/window/WindowSize.h"

namespace {

TEST(WindowSize, AWindowLargerThanTheDisplayStartsScaledDownWithItsShape) {
  struct Case {
    app::Size requested;
    int usableW, usableH;
    app::Size expected;
  };
  // For 720x1280 on a height of 1024 the limit is 984, and 720 * 984 / 1280 = 553.5 is cut to 553.
  const Case cases[] = {
      {{540, 960}, 1280, 1024, {540, 960}},   // fits
      {{720, 1280}, 1280, 1024, {553, 984}},  // too tall: 984 keeps a title bar free
      {{1080, 2340}, 1280, 1024, {454, 984}}, {{2000, 900}, 1280, 1024, {1280, 576}},  // too wide
      {{720, 1280}, 0, 0, {720, 1280}},                                                // display unknown
  };
  for (const Case& c : cases) {
    const app::Size s = app::FitWindowToDisplay(c.requested, c.usableW, c.usableH);
    EXPECT_EQ(s.width, c.expected.width) << c.requested.width << "x" << c.requested.height;
    EXPECT_EQ(s.height, c.expected.height) << c.requested.width << "x" << c.requested.height;
    // With an unknown display the size is compared with itself, so these bounds hold trivially.
    EXPECT_LE(s.width, c.usableW > 0 ? c.usableW : s.width);
    EXPECT_LE(s.height, c.usableH > 0 ? c.usableH : s.height);
  }
}

// Below the minimum the column's text would be unreadable: a smaller window asked for opens at
// the minimum, unless the display itself is smaller.
TEST(WindowSize, AWindowAskedForSmallerThanTheMinimumOpensAtTheMinimum) {
  struct Case {
    app::Size requested;
    int usableW, usableH;
    app::Size expected;
  };
  const Case cases[] = {
      {{400, 400}, 1280, 1024, {400, 640}}, {{200, 300}, 1280, 1024, {360, 640}},
      {{540, 960}, 1280, 1024, {540, 960}}, {{1246, 430}, 1920, 1080, {1246, 640}},
      {{200, 300}, 0, 0, {360, 640}},       {{200, 300}, 320, 480, {320, 440}},  // a tiny display
  };
  for (const Case& c : cases) {
    const app::Size s = app::AtLeastMinimum(c.requested, c.usableW, c.usableH);
    EXPECT_EQ(s.width, c.expected.width) << c.requested.width << "x" << c.requested.height;
    EXPECT_EQ(s.height, c.expected.height) << c.requested.width << "x" << c.requested.height;
  }
}

}  // namespace
