// The window's shapes: whatever shape the window takes, at start or by a resize while any
// screen is open, every layer covers it and every screen is laid out as if opened at it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "bridge/VexPlatform.h"
#include "persistence/SaveData.h"
#include "platform/Layout.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

namespace {

struct Quiet {
  Quiet() {
    VexPlatform::SetLogSink([](std::string_view) {});
  }
  ~Quiet() { VexPlatform::SetLogSink({}); }
};

std::unique_ptr<Game> NewGame(int w, int h, bool tutorialDone = false,
                              const std::function<void(platform::MemoryPreferenceStore&)>& save = {}) {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  if (save) save(*store);
  if (tutorialDone) {
    // Past the tutorial, today's gift already offered: nothing covers the main screen.
    for (int step = 0; step <= 30; ++step) store->SetInt("GuideStepSituation" + std::to_string(step), 1);
    store->SetInt("SignPanelPopPointer", 0);
  }
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  o.screenWidth = w;
  o.screenHeight = h;
  auto game = std::make_unique<Game>(o);
  game->Advance(0.5);
  return game;
}

platform::Rect Placed(const Game& game, const std::string& path) {
  const platform::Node* n = game.Find(path);
  EXPECT_NE(n, nullptr) << path;
  return n ? platform::Place(*n, game.canvasWidth(), game.canvasHeight()).rect : platform::Rect{};
}

// The dark and opaque layers laid over everything by the tutorial, the menu, the panels and
// the full screens.
const char* const kLayers[] = {"main/guide/shade", "main/menu/dimmer", "gift/dimmer",
                               "task/dimmer",      "turntable/dimmer", "exchange/backdrop"};

TEST(WindowShape, EveryLayerCoversTheWholeWindowAtStartAndAfterAResize) {
  Quiet quiet;
  struct Case {
    int startW, startH;  // the window the game starts in
    int w, h;            // and the one it is resized to (the same: no resize)
  };
  const Case cases[] = {
      {2400, 800, 2400, 800},  // 3:1, wider than the layers' own margin
      {1246, 430, 1246, 430},  // short
      {400, 1600, 400, 1600},  // 1:4
      {540, 960, 2400, 800},   // resized wide
      {540, 960, 400, 1600},   // resized tall
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.startW) + "x" + std::to_string(c.startH) + " to " + std::to_string(c.w) + "x" +
                 std::to_string(c.h));
    auto game = NewGame(c.startW, c.startH);
    game->Resize(c.w, c.h);
    const float w = game->canvasWidth(), h = game->canvasHeight();
    for (const char* path : kLayers) {
      const platform::Rect r = Placed(*game, path);
      EXPECT_LE(r.x, 0) << path;
      EXPECT_LE(r.y, 0) << path;
      EXPECT_GE(r.x + r.w, w) << path;
      EXPECT_GE(r.y + r.h, h) << path;
    }
    // The bars' bands reach both sides.
    for (const char* path : {"main/top0", "main/bottom", "main/boostBar"}) {
      const platform::Rect r = Placed(*game, path);
      EXPECT_LE(r.x, 0) << path;
      EXPECT_GE(r.x + r.w, w) << path;
    }
  }
}

// The gifts, the wheel and the time tools stand beside the cards, never over a card or its
// cycle time, in any shape and after a resize.
TEST(WindowShape, TheRightHandColumnStandsBesideTheCards) {
  Quiet quiet;
  const std::pair<int, int> shapes[] = {{540, 960}, {1246, 430}, {1080, 2340}, {1280, 720}, {768, 1024}, {1440, 1440}};
  for (bool resized : {false, true})
    for (auto [w, h] : shapes) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (resized ? " by a resize" : ""));
      auto game = resized ? NewGame(600, 900, true) : NewGame(w, h, true);
      if (resized) game->Resize(w, h);
      float column = game->canvasWidth();
      for (const char* slot : {"gift", "turntable", "timeTools"}) {
        const platform::Node* n = game->Find(std::string("main/side/") + slot);
        ASSERT_NE(n, nullptr);
        column = std::min(column, Placed(*game, std::string("main/side/") + slot + "/labelBg").x);
        column = std::min(column, Placed(*game, std::string("main/side/") + slot).x);
      }
      for (int b = 0; b < 10; ++b) {
        const std::string row = "main/list/0/business/" + std::to_string(b) + "/panel";
        const platform::Rect card = Placed(*game, row), timer = Placed(*game, row + "/timer");
        EXPECT_LE(card.x + card.w, column) << row;
        EXPECT_LE(timer.x + timer.w, column) << row;
        EXPECT_GE(card.x, 0) << row;
      }
    }
}

// Every node of a subtree where it is placed, in tree order.
std::vector<platform::Rect> Layout(const Game& game, const std::string& path) {
  std::vector<platform::Rect> out;
  std::function<void(const platform::Node&)> walk = [&](const platform::Node& n) {
    if (!n.activeSelf()) return;
    out.push_back(platform::Place(n, game.canvasWidth(), game.canvasHeight()).rect);
    for (const auto& child : n.children()) walk(*child);
  };
  if (const platform::Node* n = game.Find(path)) walk(*n);
  return out;
}

TEST(WindowShape, AScreenOpenWhileTheWindowIsResizedIsLaidOutAsIfOpenedAtTheNewShape) {
  Quiet quiet;
  struct Case {
    const char* open;  // the button that opens it
    const char* screen;
  };
  const Case screens[] = {{"main/bottom/manager", "manager"}, {"main/bottom/upgrade", "upgrade"}};
  const std::pair<int, int> shapes[] = {{1600, 800}, {500, 1100}, {1246, 430}};
  for (const Case& s : screens)
    for (auto [w, h] : shapes) {
      SCOPED_TRACE(std::string(s.screen) + " resized to " + std::to_string(w) + "x" + std::to_string(h));
      auto resized = NewGame(600, 900, true);
      ASSERT_TRUE(resized->Click(s.open));
      resized->Advance(0.5);
      resized->Resize(w, h);
      resized->Advance(0.5);
      auto fresh = NewGame(w, h, true);
      ASSERT_TRUE(fresh->Click(s.open));
      fresh->Advance(1.0);
      const std::vector<platform::Rect> a = Layout(*resized, s.screen), b = Layout(*fresh, s.screen);
      ASSERT_EQ(a.size(), b.size());
      ASSERT_FALSE(a.empty());
      for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 0.5f) << "node " << i;
        EXPECT_NEAR(a[i].y, b[i].y, 0.5f) << "node " << i;
        EXPECT_NEAR(a[i].w, b[i].w, 0.5f) << "node " << i;
        EXPECT_NEAR(a[i].h, b[i].h, 0.5f) << "node " << i;
      }
    }
}

// A landscape window lays the rows out in two columns, each row at its own size and inside
// the list; going back to a phone's shape lays them out as a phone opened there does.
TEST(WindowShape, AWideWindowShowsTheRowsInTwoColumns) {
  Quiet quiet;
  auto opened = [](platform::MemoryPreferenceStore& store) {
    for (int b = 0; b < 10; ++b) store.SetInt("business" + std::to_string(b), 1);
    store.SetString("PlayerMoney0", "1" + std::string(60, '0'));
  };
  auto game = NewGame(540, 960, true, opened);
  const auto row = [](int b, const char* child) { return "main/list/0/business/" + std::to_string(b) + "/" + child; };
  game->Resize(1280, 720);
  game->Advance(0.1);
  const platform::Rect r0 = Placed(*game, row(0, "panel")), r1 = Placed(*game, row(1, "panel"));
  EXPECT_NEAR(r0.y, r1.y, 0.5f);
  EXPECT_LE(r0.x + r0.w, r1.x);
  // At the card's design size: not narrowed to make room.
  EXPECT_NEAR(r0.w, 1020, 0.5f);
  EXPECT_NEAR(r0.h, 410, 0.5f);
  EXPECT_GT(Placed(*game, row(2, "panel")).y, r0.y + r0.h);

  platform::Node* view = game->Find("main/list/0");
  ASSERT_NE(view, nullptr);
  for (int b = 0; b < 10; ++b) {
    SCOPED_TRACE(b);
    const platform::Rect list = Placed(*game, "main/list/0"), card = Placed(*game, row(b, "panel"));
    EXPECT_GE(card.x, list.x);
    EXPECT_LE(card.x + card.w, list.x + list.w);
    // Scrolled into view, a tap on its level-up button levels that row and no other.
    platform::Rect button = Placed(*game, row(b, "levelUp"));
    platform::ScrollBy(*view, (button.y + button.h / 2) - (list.y + list.h / 2));
    button = Placed(*game, row(b, "levelUp"));
    ASSERT_GE(button.y, list.y);
    ASSERT_LE(button.y + button.h, list.y + list.h);
    EXPECT_TRUE(game->Tap(button.x + button.w / 2, button.y + button.h / 2));
    for (int other = 0; other < 10; ++other)
      EXPECT_EQ(SaveData::GetBusinessLevel(other), other <= b ? 2 : 1) << "row " << other;
  }

  game->Resize(540, 960);
  game->Advance(0.1);
  auto fresh = NewGame(540, 960, true, opened);
  for (platform::Node* v : {view, fresh->Find("main/list/0")}) {
    v->scrollView()->verticalPosition = 1;
    platform::ApplyScroll(*v);
    v->scrollView()->onValueChanged(1);
  }
  const std::vector<platform::Rect> a = Layout(*game, "main/list/0"), b = Layout(*fresh, "main/list/0");
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].x, b[i].x, 0.5f) << "node " << i;
    EXPECT_NEAR(a[i].y, b[i].y, 0.5f) << "node " << i;
    EXPECT_NEAR(a[i].w, b[i].w, 0.5f) << "node " << i;
  }
}

}  // namespace
