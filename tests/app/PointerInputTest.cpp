/*
 * Feeds app::PointerInput presses, moves, wheel notches and time steps, and checks which buttons
 * click and where a scroll view ends up. Points are mostly written in reference units, turned into
 * output pixels by a Viewport and handed over together with that Viewport, so the input can map
 * them back. Board serves the hit tests, List the dragging and gliding. The time stamps on Down,
 * Move and Up give a flick its speed, and Step carries the glide on afterwards.
 */
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "host/launch/CommandLine.h"
#include "host/window/PointerInput.h"
#include "platform/Layout.h"

using apptest::At;
using platform::Node;

namespace {

// Two buttons side by side; the left one lies under a cover image, as a locked business does.
struct Board {
  std::unique_ptr<Node> root = apptest::Root();
  int coveredClicks = 0, openClicks = 0;
  Node* covered;
  Node* open;
  Board() {
    covered = At(root.get(), "covered", 270, 500, 300, 300);
    covered->AddImage("round");
    // The handlers capture this, so a Board has to stay where it was built: moved elsewhere, its
    // buttons would still count in the old object.
    covered->AddButton([this] { ++coveredClicks; });
    open = At(root.get(), "open", 810, 500, 300, 300);
    open->AddImage("round");
    open->AddButton([this] { ++openClicks; });
    // Added last, so it is drawn over covered and takes the hit although it has no button. It
    // spans x 110 to 430, well short of open, which starts at 660.
    At(root.get(), "cover", 270, 500, 320, 320)->AddImage("rect", {0, 0, 0, 0.5f});
  }
};

// Output sizes, letterboxed ones included: the pointer is given in output pixels.
class PointerInputOnOutputs : public ::testing::TestWithParam<app::Size> {};

TEST_P(PointerInputOnOutputs, ClickReachesOnlyTheTopmostNode) {
  Board b;
  const app::Viewport vp = app::Viewport::Fit(GetParam().width, GetParam().height);
  app::PointerInput input(*b.root);
  // Down and Up at one point with no Move between; the result is Up's, whether a button was
  // clicked.
  auto click = [&](float refX, float refY) {
    input.Down(vp.ToPixelX(refX), vp.ToPixelY(refY), vp);
    return input.Up(vp.ToPixelX(refX), vp.ToPixelY(refY), vp);
  };
  EXPECT_FALSE(click(270, 500));
  EXPECT_EQ(b.coveredClicks, 0) << "the cover catches the click";
  EXPECT_TRUE(click(810, 500));
  EXPECT_EQ(b.openClicks, 1);
  EXPECT_FALSE(click(810, 900)) << "empty space";
  b.open->button()->interactable = false;
  EXPECT_FALSE(click(810, 500));
  EXPECT_EQ(b.openClicks, 1);
}

// 540x960 is the 1080x1920 reference area at half size. 1000x960 is wider than that shape and
// 540x1300 taller, so one leaves room at the sides and the other above or below.
INSTANTIATE_TEST_SUITE_P(Sizes, PointerInputOnOutputs,
                         ::testing::Values(app::Size{540, 960}, app::Size{1080, 1920}, app::Size{1000, 960},
                                           app::Size{540, 1300}));

TEST(PointerInput, PressedButtonShowsUntilReleaseAndReleaseElsewhereDoesNotClick) {
  Board b;
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  app::PointerInput input(*b.root);
  // A pixel is two reference units here, so this is the centre of open at (810, 500).
  input.Down(405, 250, vp);
  EXPECT_EQ(input.pressed(), b.open);
  input.Move(406, 251, vp);  // within the slop
  EXPECT_EQ(input.pressed(), b.open);
  EXPECT_FALSE(input.Up(405, 600, vp)) << "released far away: a drag, no click";
  EXPECT_EQ(b.openClicks, 0);
  EXPECT_EQ(input.pressed(), nullptr);
}

struct List {
  std::unique_ptr<Node> root = apptest::Root();
  Node* view;
  Node* row;
  int clicks = 0;
  List() {
    view = At(root.get(), "view", 540, 960, 1080, 1000);
    Node* content = view->AddChild("content");
    auto& s = view->AddScrollView(content);
    // The view shows 1000 of these 3000 units, which leaves 2000 of travel. verticalPosition is 1
    // at the top and 0 at the bottom, so 0.05 of it is 100 units.
    s.contentHeight = 3000;
    platform::ApplyScroll(*view);
    row = content->AddChild("row");
    // At the top the content's centre lies at 460 + 1500 = 1960, which puts the row's centre at
    // reference y 660, where the tests press.
    row->position = {0, -1300};  // near the top of the content
    row->size = {1000, 300};
    row->AddImage("round");
    row->AddButton([this] { ++clicks; });
  }
};

TEST(PointerInput, DragOverAScrollViewScrollsAndDoesNotClick) {
  List l;
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  app::PointerInput input(*l.root);
  const float x = 270, y = vp.ToPixelY(660);  // on the row
  input.Down(x, y, vp);
  input.Move(x, y - 50, vp);  // 100 reference units up
  EXPECT_TRUE(input.dragging());
  EXPECT_FALSE(input.Up(x, y - 50, vp));
  EXPECT_EQ(l.clicks, 0);
  // 100 of 2000 units of travel scrolled towards the bottom.
  EXPECT_NEAR(l.view->scrollView()->verticalPosition, 0.95f, 1e-4);
  input.Down(x, y - 50, vp);
  EXPECT_TRUE(input.Up(x, y - 50, vp)) << "a tap on the moved row clicks it";
  EXPECT_EQ(l.clicks, 1);
}

TEST(PointerInput, WheelScrollsTheViewUnderThePointer) {
  List l;
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  app::PointerInput input(*l.root);
  input.Wheel(270, vp.ToPixelY(660), -2, vp);  // two notches down
  // A notch is 120 units, so two make 240 of the 2000: 0.88. The five notches up that follow would
  // be 600, more than is left.
  EXPECT_NEAR(l.view->scrollView()->verticalPosition, 1 - 240.f / 2000, 1e-4);
  input.Wheel(270, vp.ToPixelY(660), 5, vp);
  EXPECT_FLOAT_EQ(l.view->scrollView()->verticalPosition, 1) << "clamped at the top";
  input.Wheel(270, vp.ToPixelY(100), -2, vp);  // outside the view
  EXPECT_FLOAT_EQ(l.view->scrollView()->verticalPosition, 1);
}

}  // namespace

namespace {

// A flick: the finger moves `distance` reference units up over `seconds`, then lifts.
void Flick(app::PointerInput& input, const app::Viewport& vp, float fromRefY, float distance, double seconds) {
  const float x = 270;
  double t = 10;
  input.Down(x, vp.ToPixelY(fromRefY), vp, t);
  // Six even moves give a steady speed of distance / seconds. The last already reaches the final
  // point at the final time, so Up adds no pause that would cost the flick its speed.
  for (int i = 1; i <= 6; ++i) {
    t += seconds / 6;
    input.Move(x, vp.ToPixelY(fromRefY - distance * i / 6), vp, t);
  }
  input.Up(x, vp.ToPixelY(fromRefY - distance), vp, t);
}

// A stretch past an end shows here, while verticalPosition stays at that end.
float ContentY(const List& l) { return l.view->scrollView()->content->position.y; }

}  // namespace

TEST(PointerInput, AFlickKeepsTheListGlidingUntilItSlowsToAStop) {
  List l;
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  app::PointerInput input(*l.root);
  Flick(input, vp, 900, 200, 0.1);  // 2000 units a second
  const float released = l.view->scrollView()->verticalPosition;
  EXPECT_NEAR(released, 0.9f, 1e-3);
  EXPECT_TRUE(input.moving());
  float last = released;
  int frames = 0;
  for (; frames < 600 && input.moving(); ++frames) {
    input.Step(1.0f / 60);
    EXPECT_LE(l.view->scrollView()->verticalPosition, last) << "always onwards";
    last = l.view->scrollView()->verticalPosition;
  }
  EXPECT_FALSE(input.moving());
  EXPECT_GT(frames, 30) << "a glide, not a jump";
  // About speed / friction further on, and at rest exactly where the scroll view says.
  EXPECT_NEAR((released - last) * 2000, 2000 / app::PointerInput::kFriction, 60);
  // Applying the fraction afresh must not shift the content: the glide may leave no offset behind.
  const float rest = ContentY(l);
  platform::ApplyScroll(*l.view);
  EXPECT_FLOAT_EQ(ContentY(l), rest);
}

TEST(PointerInput, AFingerThatStoppedBeforeLiftingFlingsNothing) {
  List l;
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  app::PointerInput input(*l.root);
  const float x = 270;
  input.Down(x, vp.ToPixelY(900), vp, 1.0);
  input.Move(x, vp.ToPixelY(700), vp, 1.1);
  // The move ran at 2000 units a second, as fast as the flick above, but the finger then lay still
  // for 0.4 s, and that has to cancel the fling.
  input.Up(x, vp.ToPixelY(700), vp, 1.5);
  EXPECT_FALSE(input.moving());
}

TEST(PointerInput, AGlideIntoTheEndBouncesSoftlyAndRestsAtTheEnd) {
  List l;
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  app::PointerInput input(*l.root);
  platform::ScrollView& s = *l.view->scrollView();
  s.verticalPosition = 0;
  platform::ApplyScroll(*l.view);
  const float endY = ContentY(l);
  s.verticalPosition = 0.1f;  // 200 units from the bottom
  platform::ApplyScroll(*l.view);
  Flick(input, vp, 900, 60, 0.02);  // 3000 units a second towards the bottom
  float furthest = 0;
  for (int f = 0; f < 600 && input.moving(); ++f) {
    input.Step(1.0f / 60);
    // y grows downwards and content past the bottom lies above endY, so the difference is positive
    // only during the overshoot.
    furthest = std::max(furthest, endY - ContentY(l));
  }
  EXPECT_FALSE(input.moving());
  EXPECT_GT(furthest, 10) << "it runs a little past the end";
  EXPECT_LT(furthest, app::PointerInput::kMaxStretch) << "a soft bounce, not a leap";
  EXPECT_FLOAT_EQ(l.view->scrollView()->verticalPosition, 0);
  EXPECT_FLOAT_EQ(ContentY(l), endY) << "and rests at the end";
}

TEST(PointerInput, PullingPastTheEndStretchesAndSpringsBackOnRelease) {
  List l;
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  app::PointerInput input(*l.root);
  const float topY = ContentY(l);
  const float x = 270;
  input.Down(x, vp.ToPixelY(600), vp, 1.0);
  input.Move(x, vp.ToPixelY(900), vp, 1.2);  // pulled down at the top: 300 units
  EXPECT_FLOAT_EQ(l.view->scrollView()->verticalPosition, 1);
  const float stretched = ContentY(l) - topY;
  EXPECT_GT(stretched, 50);
  EXPECT_LT(stretched, 300) << "it gives less than the finger moves";
  // Held still for 0.3 s first, so what moves after the release is the spring and not a fling.
  input.Up(x, vp.ToPixelY(900), vp, 1.5);
  EXPECT_TRUE(input.moving());
  for (int f = 0; f < 600 && input.moving(); ++f) input.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(ContentY(l), topY);
}

TEST(PointerInput, ATapOnAGlidingListStopsItWithoutClicking) {
  List l;
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  app::PointerInput input(*l.root);
  Flick(input, vp, 900, 300, 0.1);
  input.Step(1.0f / 60);
  ASSERT_TRUE(input.moving());
  const float at = l.view->scrollView()->verticalPosition;
  input.Down(270, vp.ToPixelY(300), vp, 20);
  // The press alone ends the glide; the release after it must neither click nor scroll.
  EXPECT_FALSE(input.moving());
  EXPECT_FALSE(input.Up(270, vp.ToPixelY(300), vp, 20.05));
  EXPECT_EQ(l.clicks, 0);
  EXPECT_FLOAT_EQ(l.view->scrollView()->verticalPosition, at);
}
