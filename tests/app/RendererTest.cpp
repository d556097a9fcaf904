/*
 * Draws small node trees into a Canvas and compares pixels read back with the colours the scene
 * calls for. KnownScene and kProbes belong together: a probe names a reference point and the
 * colour expected there, and ExpectProbes maps it through a Viewport, so one table serves plain
 * and letterboxed outputs alike. Whoever moves or recolours a node in KnownScene has to adjust its
 * probes too. The later tests build their own trees for clipping, pressed buttons, shapes that
 * stay inside their rectangles, and theme backdrops.
 */
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "platform/Layout.h"

using apptest::At;
using apptest::Canvas;
using apptest::Describe;
using apptest::Near;
using platform::Color;
using platform::Node;

namespace {

constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlack{0, 0, 0, 255};
constexpr SDL_Color kBar = app::TreeRenderer::kBarColour;

// Red backdrop, a blue square at (270, 480), a green circle at (810, 480), a half-clear white
// square at (270, 1440), a green bar filled to its left half at (810, 1440), a blue column
// filled from below at (540, 1200), a quarter pie at (540, 400), a hidden blue square at
// (540, 960), and a white label on a black plate at (540, 1700). Reference units.
std::unique_ptr<Node> KnownScene() {
  auto root = apptest::Root();
  // Nodes added later paint over earlier ones, so the backdrop has to come first, and the plate
  // before its caption.
  At(root.get(), "backdrop", 540, 960, 1080, 1920)->AddImage("rect", {1, 0, 0, 1});
  At(root.get(), "square", 270, 480, 200, 200)->AddImage("", {0, 0, 1, 1});
  At(root.get(), "disc", 810, 480, 300, 300)->AddImage("circle", {0, 1, 0, 1});
  At(root.get(), "veil", 270, 1440, 200, 200)->AddImage("rect", {1, 1, 1, 0.5f});
  auto& bar = At(root.get(), "bar", 810, 1440, 400, 100)->AddImage("rect", {0, 1, 0, 1});
  bar.fill = platform::Image::Fill::Horizontal;
  // The bar spans x 610..1010, so the fill ends at 810, between the probes at 700 and 920.
  bar.fillAmount = 0.5f;
  auto& column = At(root.get(), "column", 540, 1200, 100, 200)->AddImage("rect", {0, 0, 1, 1});
  column.fill = platform::Image::Fill::Vertical;
  column.fillAmount = 0.25f;  // the bottom quarter: y 1250..1300
  auto& pie = At(root.get(), "pie", 540, 400, 200, 200)->AddImage("circle", {0, 1, 0, 1});
  pie.fill = platform::Image::Fill::Radial;
  // The filled quarter lies in x 540..640, y 300..400. The probe at (580, 360) is about 57 units
  // from the centre, well within the radius of 100; the one at (500, 440) sits in the opposite
  // quarter.
  pie.fillAmount = 0.25f;  // twelve to three o'clock
  Node* hidden = At(root.get(), "hidden", 540, 960, 200, 200);
  // Blue on the red backdrop, so it would show at its probe if it were drawn.
  hidden->AddImage("rect", {0, 0, 1, 1});
  hidden->SetActive(false);
  At(root.get(), "plate", 540, 1700, 800, 160)->AddImage("rect", {0, 0, 0, 1});
  At(root.get(), "caption", 540, 1700, 800, 160)->AddLabel("时代大亨 Eras", 90, {1, 1, 1, 1});
  return root;
}

struct Probe {
  const char* what;
  float refX, refY;
  SDL_Color expect;
};

// Points close to an edge keep a few units clear of it: the square starts at x 170, so 175 is
// inside and 160 outside. The point (670, 340) is inside the disc's bounding box but about 198
// units from its centre, beyond the radius of 150. Half-clear white leaves red at 255 and lifts
// green and blue from 0 to about 128.
const Probe kProbes[] = {
    {"backdrop corner", 10, 10, kRed},
    {"square centre", 270, 480, kBlue},
    {"square edge inside", 175, 385, kBlue},
    {"just outside the square", 160, 480, kRed},
    {"circle centre", 810, 480, kGreen},
    {"circle's bounding-box corner is not the circle", 670, 340, kRed},
    {"hidden node draws nothing", 540, 960, kRed},
    {"half-clear white over red", 270, 1440, {255, 128, 128, 255}},
    {"filled half of the bar", 700, 1440, kGreen},
    {"unfilled half of the bar", 920, 1440, kRed},
    {"filled bottom of the column", 540, 1280, kBlue},
    {"unfilled top of the column", 540, 1150, kRed},
    {"the pie's quarter", 580, 360, kGreen},
    {"beyond the pie's quarter", 500, 440, kRed},
    {"label plate away from the text", 160, 1640, kBlack},
};

void ExpectProbes(const Canvas& c, const app::Viewport& vp) {
  for (const Probe& p : kProbes) {
    // Truncates to the pixel that holds the point: at half size x 175 becomes 87.5, so pixel 87,
    // still right of the square's edge at 85.
    const int x = static_cast<int>(vp.ToPixelX(p.refX)), y = static_cast<int>(vp.ToPixelY(p.refY));
    const SDL_Color got = c.At(x, y);
    EXPECT_TRUE(Near(got, p.expect)) << p.what << " at pixel " << x << "," << y << " is " << Describe(got)
                                     << ", expected " << Describe(p.expect);
  }
}

int BrightPixels(const Canvas& c, SDL_Rect area) {
  int n = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      const SDL_Color p = c.At(x, y);
      // All three channels must be high, so the pure colours of the scene and the pink of the veil
      // (255, 128, 128) are not counted as text.
      if (p.r > 200 && p.g > 200 && p.b > 200) ++n;
    }
  return n;
}

TEST(TreeRenderer, DrawsAKnownSceneAtHalfSize) {
  auto root = KnownScene();
  Canvas c(540, 960);
  c.Draw(*root);
  ExpectProbes(c, app::Viewport::Fit(540, 960));
  // The label puts white text on its black plate.
  EXPECT_GT(BrightPixels(c, {150, 820, 240, 60}), 200);
}

TEST(TreeRenderer, LetterboxesAWideOutputWithDarkBars) {
  auto root = KnownScene();
  Canvas c(1000, 960);  // wider than 9:16: bars left and right
  c.Draw(*root);
  const app::Viewport vp = app::Viewport::Fit(1000, 960);
  EXPECT_FLOAT_EQ(vp.scale, 0.5f);
  // The height limits the scale to 960 / 1920 = 0.5, which makes the picture 540 wide; the 460
  // pixels left over are split into 230 on each side.
  EXPECT_FLOAT_EQ(vp.x, 230);
  ExpectProbes(c, vp);
  // The picture covers columns 230..769, so 229 and 771 test the bars right beside it.
  for (auto [x, y] : {std::pair{5, 5}, {100, 480}, {229, 950}, {771, 10}, {995, 955}})
    EXPECT_TRUE(Near(c.At(x, y), kBar)) << "bar at " << x << "," << y << " is " << Describe(c.At(x, y));
}

TEST(TreeRenderer, LetterboxesATallOutputAtTopAndBottom) {
  auto root = KnownScene();
  Canvas c(540, 1200);
  c.Draw(*root);
  const app::Viewport vp = app::Viewport::Fit(540, 1200);
  // Of the 1200 rows the picture needs 960, which leaves 120 above and 120 below; the lower bar
  // starts at row 1080.
  EXPECT_FLOAT_EQ(vp.y, 120);
  ExpectProbes(c, vp);
  EXPECT_TRUE(Near(c.At(270, 60), kBar));
  EXPECT_TRUE(Near(c.At(270, 1150), kBar));
}

TEST(TreeRenderer, ScrollViewClipsItsContent) {
  auto root = apptest::Root();
  Node* view = At(root.get(), "view", 540, 960, 600, 400);  // spans y 760..1160
  view->AddImage("rect", {0, 0, 0, 1});
  Node* content = view->AddChild("content");
  content->size = {600, 1200};
  auto& s = view->AddScrollView(content);
  s.contentHeight = 1200;
  platform::ApplyScroll(*view);
  // A tall blue item: only the part inside the viewport may show.
  Node* item = content->AddChild("item");
  // As tall as the whole content: with the list at its top it runs from y 760 to 1960, far below
  // the viewport's end at 1160.
  item->size = {200, 1200};
  item->AddImage("rect", {0, 0, 1, 1});
  Canvas c(540, 960);
  c.Draw(*root);
  EXPECT_TRUE(Near(c.At(270, 480), kBlue));
  // There is no backdrop in this tree, so either of the renderer's own background colours may show
  // here.
  EXPECT_TRUE(Near(c.At(270, 370), kBar) || Near(c.At(270, 370), app::TreeRenderer::kBaseColour))
      << "above the viewport: " << Describe(c.At(270, 370));
  // Pixel row 600 is y 1200, inside the item but below the viewport, so blue here would mean the
  // clip failed.
  EXPECT_FALSE(Near(c.At(270, 600), kBlue)) << "below the viewport";
}

TEST(TreeRenderer, PressedButtonDrawsSmallerAndDarker) {
  auto root = apptest::Root();
  At(root.get(), "backdrop", 540, 960, 1080, 1920)->AddImage("rect", {0, 0, 0, 1});
  Node* button = At(root.get(), "button", 540, 960, 400, 400);
  button->AddImage("rect", {1, 1, 1, 1});
  button->AddButton([] {});
  Canvas c(540, 960);
  c.Draw(*root);
  // The button covers pixels 170..370, so column 172 is just inside its left edge. Both colours
  // are read now because the next Draw replaces the picture.
  const SDL_Color edge = c.At(270 - 98, 480), middle = c.At(270, 480);
  EXPECT_TRUE(Near(edge, {255, 255, 255, 255}));
  c.Draw(*root, button);
  EXPECT_TRUE(Near(c.At(270 - 98, 480), kBlack)) << "the edge shrank inwards";
  const SDL_Color pressed = c.At(270, 480);
  EXPECT_LT(pressed.r, middle.r - 20);
  // The lower bound keeps the darkening mild: the white face must dim by more than 20 yet stay
  // above 150.
  EXPECT_GT(pressed.r, 150);
}

TEST(TreeRenderer, RoundedCornersAndGlyphsKeepInsideTheirRect) {
  auto root = apptest::Root();
  At(root.get(), "backdrop", 540, 960, 1080, 1920)->AddImage("rect", {0, 0, 0, 1});
  At(root.get(), "card", 540, 600, 600, 400)->AddImage("round:80", {1, 1, 1, 1});
  At(root.get(), "star", 540, 1400, 300, 300)->AddImage("glyph:★", {1, 1, 0, 1});
  Canvas c(540, 960);
  c.Draw(*root);
  // The card covers pixels 120..420 by 200..400, so this point is inside its rectangle and black
  // only because the corner is rounded.
  EXPECT_TRUE(Near(c.At(121, 201), kBlack)) << "the card's corner is cut away";
  EXPECT_TRUE(Near(c.At(270, 300), {255, 255, 255, 255})) << "the card's middle";
  EXPECT_TRUE(Near(c.At(135, 300), {255, 255, 255, 255})) << "the card's straight left edge";
  EXPECT_TRUE(Near(c.At(270, 700), {255, 255, 0, 255})) << "the star's centre is tinted";
  int lit = 0;
  // The star's box is x 195..345, y 625..775; the search area leaves 25 pixels around it. The 4000
  // lit pixels asked for are a little under a fifth of the box.
  for (int y = 600; y < 800; ++y)
    for (int x = 170; x < 370; ++x) lit += c.At(x, y).r > 128;
  EXPECT_GT(lit, 4000) << "the glyph fills much of its 150 px box";
  // Row 620 is five pixels above the box, so light here would be a glyph spilling out of its
  // rectangle.
  for (int x = 0; x < 540; ++x) EXPECT_LT(c.At(x, 620).r, 128) << "nothing above the glyph box at x " << x;
}

TEST(TreeRenderer, ThemeBackdropsDiffer) {
  auto root = apptest::Root();
  Node* bg = At(root.get(), "bg", 540, 960, 1080, 1920);
  auto& img = bg->AddImage("bg:0");
  Canvas c(270, 480);
  c.Draw(*root);
  const SDL_Color city = c.At(135, 40);
  // Changes the sprite on the same node, so the second Draw must follow the new name and not reuse
  // the first backdrop.
  img.sprite = "bg:1";
  c.Draw(*root);
  const SDL_Color ancient = c.At(135, 40);
  EXPECT_GT(city.b, city.r) << "a blue sky " << Describe(city);
  EXPECT_GT(ancient.r, ancient.b) << "warm paper " << Describe(ancient);
}

}  // namespace
