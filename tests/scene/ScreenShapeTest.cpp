#include <gtest/gtest.h>

#include <string>

#include "platform/Layout.h"
#include "support/GameFixture.h"

namespace {

struct Shape {
  int width;
  int height;
};

class ScreenShapes : public GameFixture, public ::testing::WithParamInterface<Shape> {};

}  // namespace

// Whatever the screen shape, the last row of the list can be scrolled into reach: the lower
// edge of its level-up button is the topmost thing there, not the strip below the list.
TEST_P(ScreenShapes, LastRowScrollsClearOfTheStrip) {
  SkipWelcome();
  options.screenWidth = GetParam().width;
  options.screenHeight = GetParam().height;
  store->SetInt("business9", 1);
  Start();
  platform::Node* view = game->Find("main/list/0");
  ASSERT_NE(view, nullptr);
  platform::ScrollBy(*view, 100000);
  platform::Node* levelUp = game->Find("main/list/0/business/9/levelUp");
  ASSERT_NE(levelUp, nullptr);
  const platform::Placement p = platform::Place(*levelUp, 1080, 1920);
  platform::Node* hit = platform::HitTest(game->root(), p.cx, p.rect.y + p.rect.h - 4, 1080, 1920);
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->Path().starts_with(levelUp->Path())) << hit->Path();
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes,
                         ::testing::Values(Shape{1080, 1920}, Shape{1080, 2340}, Shape{1536, 2048}, Shape{720, 1280},
                                           Shape{480, 800}, Shape{720, 1600}, Shape{1024, 768}, Shape{600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });
