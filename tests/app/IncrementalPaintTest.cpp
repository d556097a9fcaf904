#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AppTestSupport.h"
#include "bridge/VexPlatform.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "scene/LateGameSave.h"

using apptest::Canvas;

namespace {

std::string FirstDifference(const Canvas& a, const Canvas& b) {
  for (int y = 0; y < a.surface->h; ++y)
    for (int x = 0; x < a.surface->w; ++x)
      if (!apptest::Near(a.At(x, y), b.At(x, y), 2))
        return std::to_string(x) + "," + std::to_string(y) + ": " + apptest::Describe(a.At(x, y)) + " vs " +
               apptest::Describe(b.At(x, y));
  return {};
}

// The real screens as they move (the tutorial's hand, the sign-in calendar's pulse, belts,
// bars, the counting cash, coins), painted piece by piece into the kept canvas: after any
// number of frames the picture is the one a full repaint gives.
TEST(IncrementalPaint, TheGameScreensMatchAFullRepaintFrameAfterFrame) {
  VexPlatform::SetLogSink([](std::string_view) {});
  struct Case {
    const char* what;
    std::function<void(platform::PreferenceStore&)> save;
  };
  const Case cases[] = {
      {"a fresh save, its tutorial running", [](platform::PreferenceStore&) {}},
      {"the tutorial gone through, the sign-in calendar open",
       [](platform::PreferenceStore& s) {
         for (int step = 0; step <= 30; ++step) s.SetInt("GuideStepSituation" + std::to_string(step), 1);
       }},
      {"three automated businesses",
       [](platform::PreferenceStore& s) {
         for (int b = 0; b < 3; ++b) {
           s.SetInt("business" + std::to_string(b), 25);
           s.SetInt("business" + std::to_string(b) + "id0", 1);
         }
         s.SetString("PlayerMoney0", "100000");
       }},
      {"a late game, every business automated and its bar shining",
       [](platform::PreferenceStore& s) {
         WriteLateGameSave(s);
         for (int step = 0; step <= 30; ++step) s.SetInt("GuideStepSituation" + std::to_string(step), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameOptions o;
    auto store = std::make_shared<platform::MemoryPreferenceStore>();
    c.save(*store);
    o.store = store;
    o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
    o.screenWidth = 270;
    o.screenHeight = 480;
    Game game(o);
    game.Advance(0.5);
    // The sign-in calendar of the late game closes: the main screen moves under it.
    if (std::string(c.what).find("late") != std::string::npos)
      while (game.Back()) game.Advance(0.5);
    Canvas incremental(270, 480), full(270, 480);
    const app::Viewport vp = app::Viewport::Fit(270, 480, game.canvasWidth(), game.canvasHeight());
    int repainted = 0;
    for (int frame = 1; frame <= 150; ++frame) {
      game.Advance(1.0 / 60);
      if (incremental.tree->DrawChanges(game.root(), vp)) ++repainted;
      if (frame % 2 != 0) continue;
      full.tree->Draw(game.root(), vp);
      SDL_RenderPresent(full.renderer.get());
      const std::string where = FirstDifference(incremental, full);
      ASSERT_TRUE(where.empty()) << "frame " << frame << " differs at " << where;
    }
    EXPECT_GT(repainted, 10) << "something moved";
  }
  VexPlatform::SetLogSink({});
}

}  // namespace

namespace {

// A window shown again (restored, uncovered) has lost what it showed: the kept canvas goes
// back on it as it was, with nothing painted anew, until the next picture is made.
TEST(IncrementalPaint, AWindowShownAgainShowsTheLastPictureAtOnce) {
  VexPlatform::SetLogSink([](std::string_view) {});
  GameOptions o;
  o.store = std::make_shared<platform::MemoryPreferenceStore>();
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  o.screenWidth = 270;
  o.screenHeight = 480;
  Game game(o);
  game.Advance(0.5);
  Canvas window(270, 480), reference(270, 480);
  const app::Viewport vp = app::Viewport::Fit(270, 480, game.canvasWidth(), game.canvasHeight());
  EXPECT_FALSE(window.tree->ShowKept(270, 480)) << "nothing painted yet";
  ASSERT_TRUE(window.tree->DrawChanges(game.root(), vp));
  reference.tree->Draw(game.root(), vp);
  SDL_RenderPresent(reference.renderer.get());
  // The display threw the window's pixels away.
  SDL_FillRect(window.surface.get(), nullptr, SDL_MapRGB(window.surface->format, 0, 0, 0));
  game.Advance(0.5);  // the game moves on meanwhile
  ASSERT_TRUE(window.tree->ShowKept(270, 480));
  SDL_RenderPresent(window.renderer.get());
  EXPECT_EQ(FirstDifference(window, reference), "");
  EXPECT_FALSE(window.tree->ShowKept(540, 960)) << "a new size has no picture yet";
  VexPlatform::SetLogSink({});
}

}  // namespace
