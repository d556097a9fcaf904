/*
 * Checks how long a toast stays and where it stands by advancing a headless game in small steps.
 * ShowTips starts a half-second close that a later toast does not cancel. When PlayerDia runs
 * short, the toast shares the screen with the getDia panel, so it has to keep clear of the panel's
 * card and return to its own place afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Layout.h"
#include "shell/PopTextTipsManager.h"
#include "support/GameFixture.h"

using Toasts = GameFixture;

TEST_F(Toasts, HiddenHalfASecondLater) {
  Start();
  PopTextTipsManager::instance->ShowTips("hello");
  EXPECT_TRUE(game->IsShown("toast"));
  EXPECT_EQ(game->Text("toast/text"), "hello");
  // The checks at 0.45 and 0.55 seconds bracket the half second.
  game->Advance(0.45);
  EXPECT_TRUE(game->IsShown("toast"));
  game->Advance(0.1);
  EXPECT_FALSE(game->IsShown("toast"));
}

TEST_F(Toasts, SecondToastIsCutShortByTheFirstClose) {
  Start();
  PopTextTipsManager::instance->ShowTips("first");
  game->Advance(0.3);
  PopTextTipsManager::instance->ShowTips("second");
  EXPECT_EQ(game->Text("toast/text"), "second");
  // At 0.55 seconds the first toast's close hides the second, which has been up for only 0.25.
  game->Advance(0.25);
  EXPECT_FALSE(game->IsShown("toast"));
}

TEST_F(Toasts, EmptyTextStillShowsThePanel) {
  Start();
  PopTextTipsManager::instance->ShowTips("");
  EXPECT_TRUE(game->IsShown("toast"));
  game->Advance(0.55);
  EXPECT_FALSE(game->IsShown("toast"));
}

namespace {

// Lays the node out within the root's current size, so that rectangles of different nodes can be
// compared. The path must exist, since the result of Find is dereferenced at once.
platform::Rect RectOf(Game& game, const char* path) {
  const platform::Node& root = game.root();
  return platform::Place(*game.Find(path), root.size.x, root.size.y).rect;
}

}  // namespace

TEST_F(Toasts, TheDiaShortageToastLeavesTheVideoOfferUncovered) {
  const struct { int w, h; } shapes[] = {{1080, 1920}, {1440, 1920}, {1080, 2340}, {1920, 1080}};
  const std::vector<std::vector<const char*>> paths = {
      {"main/side/turntable", "turntable/card/diaSpin"},
      {"main/bottom/menu", "main/menu/card/boost", "boost/offer0/button", "boost/buy"},
      {"main/side/timeTools", "timeTools/money1Day/buy"},
  };
  for (const auto& shape : shapes) {
    for (const auto& clicks : paths) {
      SkipWelcome();
      // Restart keeps the store, so the shortage is set up again for each shape and route. The
      // screen size goes into the options first because the new game is built from them.
      store->SetInt("PlayerDia", 0);
      options.screenWidth = shape.w;
      options.screenHeight = shape.h;
      Restart();
      for (const char* p : clicks) ASSERT_TRUE(game->Click(p)) << p;
      const std::string where = std::to_string(shape.w) + "x" + std::to_string(shape.h) + " " + clicks.back();
      ASSERT_TRUE(game->IsShown("toast")) << where;
      ASSERT_TRUE(game->IsShown("getDia/card/watch")) << where;
      EXPECT_FALSE(RectOf(*game, "toast").Overlaps(RectOf(*game, "getDia/card/watch"))) << where;
      EXPECT_FALSE(RectOf(*game, "toast").Overlaps(RectOf(*game, "getDia/card"))) << where;
    }
  }
}

TEST_F(Toasts, AToastMovedOffThePanelGoesBackToItsOwnPlaceAfterwards) {
  SkipWelcome();
  store->SetInt("PlayerDia", 0);
  Start();
  PopTextTipsManager::instance->ShowTips("hello");
  const platform::Rect home = RectOf(*game, "toast");
  // Lets this toast close, so that its pending close cannot cut the next one short.
  game->Advance(1);
  ASSERT_TRUE(game->Click("main/side/turntable"));
  ASSERT_TRUE(game->Click("turntable/card/diaSpin"));
  EXPECT_NE(RectOf(*game, "toast").y, home.y);
  game->Advance(1);
  ASSERT_TRUE(game->Click("getDia/card/close"));
  PopTextTipsManager::instance->ShowTips("again");
  EXPECT_EQ(RectOf(*game, "toast").y, home.y);
}
