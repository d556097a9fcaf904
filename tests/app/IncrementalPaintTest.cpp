#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "bridge/VexPlatform.h"
#include "platform/Layout.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "scene/LateGameSave.h"
#include "shell/GuideManager.h"
#include "shell/UIManager.h"

using apptest::Canvas;

namespace {

// Returns an empty text when the pictures match within 2 per channel, else the first differing
// pixel with both colours.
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

// One thing the player (or the game) does, and the frames played after it.
struct Act {
  std::string what;
  std::function<void(Game&)> act;
  int frames = 40;
};

GameOptions Options(std::shared_ptr<platform::MemoryPreferenceStore> store) {
  GameOptions o;
  o.store = std::move(store);
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  o.screenWidth = 270;
  o.screenHeight = 480;
  return o;
}

// Paints a game both ways: every frame piece by piece into the kept canvas, and every other
// frame whole, the two compared.
class BothWays {
 public:
  explicit BothWays(const Game& game) : vp_(app::Viewport::Fit(270, 480, game.canvasWidth(), game.canvasHeight())) {}

  void Play(Game& game, const Act& a) {
    SCOPED_TRACE(a.what);
    if (a.act) a.act(game);
    for (int f = 0; f < a.frames; ++f, ++frame_) {
      game.Advance(Game::kFixedStep);  // a frame and a fixed step: cycles run and pay
      incremental_.tree->DrawChanges(game.root(), vp_);
      if (frame_ % 2 != 0) continue;
      full_.tree->Draw(game.root(), vp_);
      SDL_RenderPresent(full_.renderer.get());
      const std::string where = FirstDifference(incremental_, full_);
      ASSERT_TRUE(where.empty()) << "frame " << f << " after it differs at " << where;
    }
  }
  void Play(Game& game, const std::vector<Act>& acts) {
    for (const Act& a : acts) {
      Play(game, a);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }

 private:
  Canvas incremental_{270, 480}, full_{270, 480};
  app::Viewport vp_;
  int frame_ = 0;
};

// A tap where the player sees the node: whatever is topmost there answers.
void TapOn(Game& game, const platform::Node* n) {
  ASSERT_NE(n, nullptr);
  const platform::Placement p = platform::Place(*n, game.canvasWidth(), game.canvasHeight());
  game.Tap(p.cx, p.cy);
}

GuideManager& Guide() { return *GuideManager::instance; }

// The tutorial's first minute as a new player goes through it: the dark layer stays while
// step after step lifts the stand, its level-up and the menu button above it and puts them
// back, and cycles, coins and pop-ups move over and under it.
TEST(IncrementalPaint, TheTutorialsFirstStepsMatchAFullRepaint) {
  VexPlatform::SetLogSink([](std::string_view) {});
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  Game game(Options(store));
  game.Advance(0.5);
  BothWays paint(game);
  paint.Play(game, {{"the welcome", nullptr, 30},
                    {"its start button", [](Game& g) { TapOn(g, g.Find("main/guide/0/bubble/ok")); }}});
  const Act cook{"a tap on the lifted stand", [](Game& g) { TapOn(g, Guide().guideObj[1]->FindChild("tap")); }, 70};
  for (int i = 0; i < 20 && Guide().ShownStep() == 1 && !HasFatalFailure(); ++i) paint.Play(game, cook);
  ASSERT_EQ(Guide().ShownStep(), 2) << "the level-up is affordable";
  paint.Play(game, {{"the lifted level-up", [](Game& g) { TapOn(g, Guide().guideObj[2]); }},
                    {"the stand lifted again", [](Game& g) { TapOn(g, Guide().guideObj[3]->FindChild("tap")); }},
                    {"the lifted menu button", [](Game& g) { TapOn(g, Guide().guideObj[4]); }},
                    {"the menu closed", [](Game& g) { g.Back(); }}});
  EXPECT_EQ(Guide().ShownStep(), -1);
  VexPlatform::SetLogSink({});
}

// Every later step opens over its screen, lifts its control and ends by it.
TEST(IncrementalPaint, EveryStepAndItsLiftedControlMatchAFullRepaint) {
  VexPlatform::SetLogSink([](std::string_view) {});
  for (int step = 5; step < GuideManager::kStepCount; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    auto store = std::make_shared<platform::MemoryPreferenceStore>();
    for (int before = 0; before <= 4; ++before) store->SetInt("GuideStepSituation" + std::to_string(before), 1);
    store->SetInt("SignPanelPopPointer", 0);
    store->SetString("PlayerMoney0", "1000000000");
    // Step 6 unlocks the second business and opens step 7 in the same tap.
    if (step != 6) {
      store->SetInt("GuideStepSituation6", 1);
      store->SetInt("business1", 1);
    }
    if (step >= 13) store->SetInt("ReviveTimes0", 1);
    Game game(Options(store));
    game.Advance(0.5);
    while (UIManager::instance->nowUIType != UIType::main) UIManager::instance->ReturnFormerUI();
    if (step == 15) UIManager::instance->SwitchUI(static_cast<int>(UIType::angel));
    const std::size_t s = static_cast<std::size_t>(step);
    if (platform::Node* obj = Guide().guideObj[s]) obj->SetActive(true);
    BothWays paint(game);
    paint.Play(game, {{"before", nullptr, 10},
                      {"opened",
                       [step](Game&) {
                         Guide().ShowGuide(step);
                         EXPECT_EQ(Guide().ShownStep(), step);
                       }},
                      {"ended", [s, step](Game& g) {
                         if (platform::Node* obj = Guide().guideObj[s]) {
                           TapOn(g, obj);
                         } else {
                           TapOn(g, g.Find("main/guide/" + std::to_string(step) + "/bubble/ok"));
                         }
                         EXPECT_NE(Guide().ShownStep(), step);
                       }}});
  }
  VexPlatform::SetLogSink({});
}

// Each panel and screen over the main one, with its dimmer, opened and closed again.
TEST(IncrementalPaint, EveryPanelAndItsDimmerMatchAFullRepaint) {
  VexPlatform::SetLogSink([](std::string_view) {});
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  for (int step = 0; step < GuideManager::kStepCount; ++step)
    store->SetInt("GuideStepSituation" + std::to_string(step), 1);
  store->SetInt("SignPanelPopPointer", 0);
  store->SetInt("ReviveTimes0", 1);
  store->SetString("PlayerMoney0", "48250000000000");
  store->SetString("PlayerAngelMoney0", "1000000000000000000");  // angels pending: the exchange can open
  store->SetInt("PlayerDia", 2);
  for (int b = 0; b < 5; ++b) store->SetInt("business" + std::to_string(b), 10 + b);
  Game game(Options(store));
  game.Advance(0.5);
  while (UIManager::instance->nowUIType != UIType::main) UIManager::instance->ReturnFormerUI();
  std::vector<Act> acts = {{"the main screen", nullptr, 10}};
  const std::vector<std::vector<std::string>> panels = {
      {"main/bottom/menu"},
      {"main/bottom/menu", "main/menu/card/timeTools"},
      {"main/bottom/menu", "main/menu/card/boost"},
      {"main/bottom/menu", "main/menu/card/exchange"},
      {"main/bottom/menu", "main/menu/card/achievement"},
      {"main/bottom/menu", "main/menu/card/career"},
      {"main/bottom/menu", "main/menu/card/rate"},
      {"main/bottom/manager"},
      {"main/bottom/upgrade"},
      {"main/bottom/angel"},
      {"main/bottom/theme"},
      {"main/bottom/task"},
      {"main/side/gift"},
      {"main/side/turntable"},
      {"main/side/turntable", "turntable/card/videoSpin"},
      {"main/side/turntable", "turntable/card/diaSpin"},  // too few dia: the offer of a video over it
      {"main/bottom/angel", "angel/card/reset"},          // the exchange's confirmation
      {"main/side/timeTools"},
      {"main/boostBar/goldBuff"},
      {"main/boostBar/rocket"},
      {"main/boostBar/double"},
      {"main/counters/moneyBoxChip"},
  };
  for (const auto& path : panels) {
    for (const std::string& p : path) acts.push_back({p, [p](Game& g) { EXPECT_TRUE(g.Click(p)) << p; }, 24});
    acts.push_back({"closed",
                    [](Game& g) {
                      for (int i = 0; i < 4 && g.Back(); ++i) {
                      }
                    },
                    24});
  }
  BothWays(game).Play(game, acts);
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
