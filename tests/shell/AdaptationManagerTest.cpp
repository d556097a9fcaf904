/*
 * Starts or resizes the game at various screen shapes and measures where the main parts land on
 * the canvas. Two things are kept apart: a correction that depends on the shape at creation and
 * stays afterwards, and a layout that follows the canvas on each resize. The fixture sets the
 * screen size in the options before starting, then turns node paths into rectangles in canvas
 * units. A test that goes through several shapes destroys the running game before it starts the
 * next.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Layout.h"
#include "shell/AdaptationManager.h"
#include "support/GameFixture.h"

namespace {

struct Shape {
  int width;
  int height;
};

std::string Name(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class Adaptation : public GameFixture {
 protected:
  // The size has to be in the options before Start, because the correction is made on creation.
  Game& StartAt(Shape s) {
    options.screenWidth = s.width;
    options.screenHeight = s.height;
    return Start();
  }
  // Measures in canvas units, not screen pixels, so a 480 wide phone and a 1080 wide one can be
  // held to the same numbers. A missing node records a failure and gives a default rectangle.
  platform::Rect Rect(const std::string& path) {
    platform::Node* n = game->Find(path);
    EXPECT_NE(n, nullptr) << path;
    return n ? platform::Place(*n, game->canvasWidth(), game->canvasHeight()).rect : platform::Rect{};
  }
  float Top(const std::string& path) { return Rect(path).y; }
  // y grows downwards, so the lower edge is y plus the height.
  float Bottom(const std::string& path) { return Rect(path).y + Rect(path).h; }
};

}  // namespace

// The two common shapes get their correction; the design's own milestone popup layer sits at
// y 0 and the toast at y 420.
TEST_F(Adaptation, TheTwoCommonShapesAreCorrectedOnCreation) {
  // Expected values per shape. 1536x2048 and 768x1024 are both 3:4 and share a row of numbers,
  // which shows that the ratio counts and not the pixels. The last two shapes match neither ratio
  // and keep the design's values: zoom 1, popups at 0, toast at 420.
  struct Case {
    Shape shape;
    float zoom, popupsY, toastY, narrow;
  };
  const Case cases[] = {{{1080, 1920}, 1.18f, 96, 420 - 178, 0.833f},
                        {{1536, 2048}, 1.5f, 304, 420 - 389, 0.667f},
                        {{768, 1024}, 1.5f, 304, 420 - 389, 0.667f},
                        {{1440, 1440}, 1, 0, 420, 1},
                        {{1080, 2340}, 1, 0, 420, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.shape));
    game.reset();
    StartAt(c.shape);
    EXPECT_FLOAT_EQ(game->Find("main/backdrop")->scale.x, c.zoom);
    EXPECT_FLOAT_EQ(game->Find("main/backdrop")->scale.y, c.zoom);
    // The popups hang from the top edge: their design place moved by the top's distance.
    const float top = (game->canvasHeight() - 1920) / 2;
    // The node's y alone is not its distance from the top edge on a canvas taller than 1920. With
    // a height of 2340, top is 210, so the expected 0 means a position of -210.
    EXPECT_FLOAT_EQ(game->Find("main/milestone")->position.y + top, c.popupsY);
    EXPECT_FLOAT_EQ(game->Find("toast")->position.y, c.toastY);
    EXPECT_FLOAT_EQ(game->Find("toast")->scale.x, c.narrow);
    EXPECT_FLOAT_EQ(game->Find("main/milestone/0")->scale.x, c.narrow);
    // On 9:16 the city's manager buttons move 4 units left; the old town's stay.
    const float shift = c.zoom == 1.18f ? 4 : 0;
    // The shift applies to the 9:16 row of the table alone: 320 - 4 = 316 there and 320 for the
    // other shapes.
    EXPECT_FLOAT_EQ(game->Find("manager/0/list/content/0/cash")->position.x, 320 - shift);
    EXPECT_FLOAT_EQ(game->Find("manager/1/list/content/30/cash")->position.x, 320);
  }
}

TEST_F(Adaptation, TheCorrectionMovesManagerEntriesAndPlacesTheUpgradeButton) {
  StartAt({1080, 1920});
  AdaptationManager a;
  // A separate manager working on bare nodes, with just the two fields this test needs filled in.
  // The running game's own nodes are not touched.
  platform::Node list("managers");
  for (int e = 0; e < 3; ++e) {
    platform::Node* entry = list.AddChild("entry");
    // The first two entries get five parts and the third gets three, each at x 10. The fifth part
    // is the one that moves, so the third entry has none to move.
    for (int c = 0; c < (e == 2 ? 3 : 5); ++c) entry->AddChild("part")->position.x = 10;
  }
  platform::Node upgrade("upgrade");
  a.manager0 = &list;
  a.upgrade = &upgrade;
  a.Adapt(1080, 1920);
  // The move is relative: 10 - 4 = 6. The fourth part, checked next, must stay at 10.
  EXPECT_FLOAT_EQ(list.child(0)->child(4)->position.x, 6);
  EXPECT_FLOAT_EQ(list.child(0)->child(3)->position.x, 10);
  EXPECT_FLOAT_EQ(list.child(1)->child(4)->position.x, 6);
  EXPECT_FLOAT_EQ(list.child(2)->child(2)->position.x, 10) << "an entry without a fifth part is left alone";
  EXPECT_FLOAT_EQ(upgrade.position.x, 478);
  // The second call works on the nodes the first one changed. The upgrade button gets a new fixed
  // place, while the entries still show the 6 left from the 9:16 call.
  a.Adapt(1536, 2048);
  EXPECT_FLOAT_EQ(upgrade.position.x, 505);
  EXPECT_FLOAT_EQ(list.child(0)->child(4)->position.x, 6) << "only the 9:16 correction moves them";
}

// On every shape the canvas takes the screen's shape: the top bar touches the top, the bottom
// bar the bottom, the strip stands on the bottom bar and the lists fill the rest without
// running under the strip.
class CanvasShapes : public Adaptation, public ::testing::WithParamInterface<Shape> {};

TEST_P(CanvasShapes, TopHangsFromTheTopBottomStandsOnTheBottomListFillsBetween) {
  const Shape s = GetParam();
  StartAt(s);
  const float w = game->canvasWidth(), h = game->canvasHeight();
  // The canvas keeps the screen's ratio and, by the next two checks, is never smaller than
  // 1080x1920 in either direction. For 1024x768 a height of at least 1920 therefore means a width
  // of at least 2560.
  EXPECT_NEAR(w / h, static_cast<float>(s.width) / s.height, 1e-4);
  EXPECT_GE(w, 1080);
  EXPECT_GE(h, 1920);
  EXPECT_NEAR(Top("main/top0"), 0, 0.01);
  EXPECT_NEAR(Rect("main/top0").w, w, 0.01);
  EXPECT_NEAR(Bottom("main/bottom"), h, 0.01);
  EXPECT_NEAR(Rect("main/bottom").w, w, 0.01);
  // From here the parts are checked as a stack with shared edges: top bar, list, boost strip,
  // bottom bar. A gap and an overlap both fail.
  EXPECT_NEAR(Bottom("main/boostBar"), Top("main/bottom"), 0.01);
  for (const char* list : {"main/list/0", "main/list/1"}) {
    SCOPED_TRACE(list);
    EXPECT_NEAR(Top(list), Bottom("main/top0"), 0.01);
    EXPECT_NEAR(Bottom(list), Top("main/boostBar"), 0.01);
  }
  // The scenery covers the whole canvas, zoomed or not.
  const platform::Rect bg = Rect("main/backdrop/background0");
  // The scenery may reach beyond the canvas on any side but must not fall short; the 0.01 allows
  // for float rounding.
  EXPECT_LE(bg.x, 0.01);
  EXPECT_LE(bg.y, 0.01);
  EXPECT_GE(bg.x + bg.w, w - 0.01);
  EXPECT_GE(bg.y + bg.h, h - 0.01);
}

// Test names may hold only letters, digits and underscores and must be unique, which the 1080x1920
// form satisfies for distinct shapes.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasShapes,
                         ::testing::Values(Shape{1080, 1920}, Shape{1080, 2340}, Shape{720, 1600}, Shape{480, 800},
                                           Shape{600, 800}, Shape{768, 1024}, Shape{1024, 768}, Shape{1440, 1440},
                                           Shape{540, 960}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return Name(p.param); });

// A window resized while playing looks like one started at that size; the correction of
// creation stays.
TEST_F(Adaptation, ResizingWhilePlayingLaysOutLikeStartingAtThatSize) {
  const Shape shapes[] = {{1080, 2340}, {768, 1024}, {1024, 768}, {720, 1600}};
  const char* paths[] = {"main/top0",     "main/counters", "main/side",  "main/bottom",
                         "main/boostBar", "main/list/0",   "main/listBg"};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(Name(s));
    game.reset();
    // 540x960 is 9:16, so each round begins with the 9:16 correction in place before the window
    // changes shape.
    options.screenWidth = 540;
    options.screenHeight = 960;
    Start();
    game->Advance(0.5);
    game->Resize(s.width, s.height);
    // The rectangles are kept as values because the game they come from is destroyed before the
    // second one starts.
    std::vector<platform::Rect> resized;
    for (const char* p : paths) resized.push_back(Rect(p));
    const float zoom = game->Find("main/backdrop")->scale.x;
    // The zoom stays at 1.18 even after resizing to 768x1024, where a fresh start gives 1.5. That
    // is why the backdrop is not among the compared paths.
    EXPECT_FLOAT_EQ(zoom, 1.18f);

    game.reset();
    StartAt(s);
    for (std::size_t i = 0; i < std::size(paths); ++i) {
      SCOPED_TRACE(paths[i]);
      const platform::Rect r = Rect(paths[i]);
      EXPECT_NEAR(r.y, resized[i].y, 0.01);
      EXPECT_NEAR(r.h, resized[i].h, 0.01);
      EXPECT_NEAR(r.w, resized[i].w, 0.01);
    }
  }
}

TEST_F(Adaptation, ResizingThereAndBackRestoresTheLayoutAndTapsFollowTheCanvas) {
  SkipWelcome();
  StartAt({1080, 1920});
  const platform::Rect before = Rect("main/bottom/menu");
  // Goes through a taller and a wider shape before returning, so a layout that moved parts from
  // their last place instead of computing them anew would drift and fail.
  game->Resize(1080, 2400);
  game->Resize(2000, 1000);
  game->Resize(1080, 1920);
  const platform::Rect after = Rect("main/bottom/menu");
  EXPECT_NEAR(after.y, before.y, 0.01);
  EXPECT_NEAR(after.x, before.x, 0.01);

  // On this taller canvas the bottom bar lies lower than before. The tap aims at the menu button's
  // newly measured centre, so it opens the menu only if hit testing uses the new canvas too.
  game->Resize(1080, 2340);
  const platform::Rect menu = Rect("main/bottom/menu");
  ASSERT_TRUE(game->Tap(menu.x + menu.w / 2, menu.y + menu.h / 2));
  EXPECT_TRUE(game->IsShown("main/menu"));
}
