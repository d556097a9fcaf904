/*
 * Checks that repainting only what changed gives the same picture as repainting everything. Two
 * canvases follow one node tree: one is updated through DrawChanges and keeps its old pixels, the
 * other is drawn in full after each step, and SamePixels compares them. Because the steps build on
 * each other, an area missed once can still show up as a difference later. Other checks bound the
 * work done, through the damaged area and the number of pictures drawn, and the last test covers
 * the merging of damage rectangles itself.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "AppTestSupport.h"
#include "host/render/Damage.h"

using apptest::At;
using apptest::Canvas;
using platform::Node;

namespace {

// Colours may differ by 2 per channel, which leaves room for rounding in blending; alpha is not
// compared. The loops run over the size of `a`, so both canvases must be equally large. The search
// stops at the first difference and puts its place and both colours in `where`.
bool SamePixels(const Canvas& a, const Canvas& b, std::string& where) {
  for (int y = 0; y < a.surface->h; ++y)
    for (int x = 0; x < a.surface->w; ++x)
      if (!apptest::Near(a.At(x, y), b.At(x, y), 2)) {
        where = std::to_string(x) + "," + std::to_string(y) + ": " + apptest::Describe(a.At(x, y)) + " vs " +
                apptest::Describe(b.At(x, y));
        return false;
      }
  return true;
}

// The raw pointers refer to nodes owned by `root`, so they are valid as long as the scene lives
// and the nodes stay in the tree.
struct Scene {
  std::unique_ptr<Node> root = apptest::Root();
  Node* card;
  Node* label;
  Node* dot;
  Node* view;
  Scene() {
    At(root.get(), "bg", 540, 960, 1080, 1920)->AddImage("bg:0");
    card = At(root.get(), "card", 540, 500, 800, 300);
    card->AddImage("round:40", {1, 1, 1, 0.9f});
    label = card->AddChild("money");
    label->size = {700, 120};
    label->AddLabel("123", 80, {0.1f, 0.1f, 0.2f, 1});
    dot = At(root.get(), "dot", 900, 1500, 100, 100);
    dot->AddImage("circle", {1, 0, 0, 1});
    view = At(root.get(), "view", 540, 1100, 1080, 400);
    Node* content = view->AddChild("content");
    auto& s = view->AddScrollView(content);
    s.contentHeight = 1200;
    platform::ApplyScroll(*view);
    // Four rows at a spacing of 300 fill the content height of 1200, three times the height of the
    // view, so scrolling brings hidden rows into sight and clips others at the edge.
    for (int i = 0; i < 4; ++i) {
      Node* row = content->AddChild("row" + std::to_string(i));
      row->position = {0, -450.f + i * 300};
      row->size = {1000, 260};
      row->AddImage("round", {0.2f, 0.6f, 0.3f, 1});
    }
  }
};

// Each change, painted incrementally, must give the same picture as painting everything.
TEST(DrawChanges, MatchesAFullRepaintAfterEachKindOfChange) {
  Scene s;
  Canvas incremental(270, 480), full(270, 480);
  const app::Viewport vp = app::Viewport::Fit(270, 480);
  // The first call has no earlier picture to compare with and must paint; the second, with the
  // tree untouched, must report that there is nothing to do.
  ASSERT_TRUE(incremental.tree->DrawChanges(*s.root, vp));
  EXPECT_FALSE(incremental.tree->DrawChanges(*s.root, vp)) << "nothing changed: nothing to present";

  // Moving and hiding are the cases where the old place matters: the area the node has left must
  // be repainted too, or its former picture would stay behind.
  struct Step {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"label text", [&] { s.label->label()->text = "124"; }},
      {"colour",
       [&] {
         s.card->image()->color = {1, 0.9f, 0.6f, 1};
       }},
      {"move", [&] { s.dot->position.x -= 300; }},
      {"hide", [&] { s.dot->SetActive(false); }},
      {"show again elsewhere",
       [&] {
         s.dot->SetActive(true);
         s.dot->position.y -= 200;
       }},
      {"scroll", [&] { platform::ScrollBy(*s.view, 120); }},
      {"new node",
       [&] {
         At(s.root.get(), "new", 200, 200, 150, 80)->AddImage("round", {0, 0, 1, 1});
       }},
      {"fill",
       [&] {
         s.card->image()->fill = platform::Image::Fill::Horizontal;
         s.card->image()->fillAmount = 0.3f;
       }},
  };
  for (const Step& step : steps) {
    step.change();
    ASSERT_TRUE(incremental.tree->DrawChanges(*s.root, vp)) << step.what;
    full.Draw(*s.root);
    std::string where;
    EXPECT_TRUE(SamePixels(incremental, full, where)) << step.what << " differs at " << where;
  }
}

TEST(DrawChanges, ASmallChangeRepaintsASmallArea) {
  Scene s;
  Canvas c(540, 960);
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  // This first call paints the whole scene, so that lastDamage below holds only the area of the
  // colour change.
  c.tree->DrawChanges(*s.root, vp);
  s.dot->image()->color = {0, 1, 0, 1};
  ASSERT_TRUE(c.tree->DrawChanges(*s.root, vp));
  // The dot is 100 units wide on a 1080 wide reference, hence 50 px on this canvas. The sum must
  // exceed 2500, so the dot is covered, and stay under 4900, which allows a margin of less than 10
  // px on each side.
  int area = 0;
  for (const SDL_Rect& r : c.tree->lastDamage()) area += r.w * r.h;
  EXPECT_GT(area, 50 * 50);
  EXPECT_LT(area, 70 * 70) << "about the dot's 50 px square";
}

// An opaque panel over scenery, a dimmer and other panels: what it covers is not painted
// again, yet every change gives the picture a full repaint gives.
struct Stack {
  std::unique_ptr<Node> root = apptest::Root();
  Node* under;
  Node* panel;
  Node* label;
  Node* badge;
  Node* mark;
  Node* pill;
  Node* dot;
  Node* glow;
  Stack() {
    At(root.get(), "bg", 540, 960, 1080, 1920)->AddImage("bg:0");
    under = At(root.get(), "under", 540, 800, 900, 700);
    under->AddImage("round:30", {0.3f, 0.5f, 0.9f, 1});
    // The dimmer is translucent, so it hides nothing: a change to `under` shows through wherever
    // the panel does not cover it.
    At(root.get(), "dimmer", 540, 960, 1080, 1920)->AddImage("rect", {0, 0, 0, 0.55f});
    panel = At(root.get(), "panel", 540, 800, 700, 500);
    panel->AddImage("round:48", {0.95f, 0.9f, 0.8f, 1});
    label = panel->AddChild("money");
    label->size = {400, 100};
    label->AddLabel("123", 60, {0.1f, 0.1f, 0.2f, 1});
    badge = panel->AddChild("badge");
    badge->position = {-200, 150};
    badge->size = {120, 120};
    badge->AddImage("circle", {1, 0.2f, 0.2f, 1});
    mark = badge->AddChild("mark");
    mark->size = {30, 30};
    mark->AddImage("circle", {1, 1, 1, 1});
    // A radius of 80 on a height of 160 makes both ends half circles, so the corners of the pill's
    // rectangle are not covered by it.
    pill = At(root.get(), "pill", 540, 1250, 400, 160);
    pill->AddImage("round:80", {0.2f, 0.7f, 0.4f, 1});
    dot = pill->AddChild("dot");
    dot->size = {60, 60};
    dot->AddImage("round:10", {1, 1, 0, 1});
    glow = At(root.get(), "glow", 540, 1500, 300, 120);
    glow->AddImage("round", {1, 1, 1, 0.5f});
  }
};

TEST(DrawChanges, WhatAnOpaquePanelCoversIsNotPaintedAgain) {
  Stack s;
  Canvas incremental(540, 960), full(540, 960);
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  ASSERT_TRUE(incremental.tree->DrawChanges(*s.root, vp));

  struct Step {
    const char* what;
    std::function<void()> change;
    // A limit of 3 fits the moving badge: panel, badge and mark. 99 leaves the count open for
    // steps where lower layers may have to be painted, and there only the picture is checked.
    int mostDrawn;  // panels and texts painted again, at most: the panel and what is on it
  } steps[] = {
      {"text inside the panel", [&] { s.label->label()->text = "124"; }, 3},
      {"a badge moving inside the panel", [&] { s.badge->position.x += 40; }, 3},
      {"a badge standing out of the panel",
       [&] {
         s.badge->position = {-360, 260};
       },
       99},
      {"the panel turning translucent", [&] { s.panel->image()->color.a = 0.8f; }, 99},
      {"text over a translucent panel", [&] { s.label->label()->text = "125"; }, 99},
      {"opaque again", [&] { s.panel->image()->color.a = 1; }, 99},
      {"text again", [&] { s.label->label()->text = "126"; }, 3},
      {"a mark inside a round badge",
       [&] {
         s.mark->image()->color = {0, 0, 0, 1};
       },
       2},
      {"a dot within the round end of a pill",
       [&] {
         s.dot->position = {-130, 0};
       },
       2},
      {"something beneath the dimmer",
       [&] {
         s.under->image()->color = {0.9f, 0.5f, 0.3f, 1};
       },
       99},
      {"a translucent panel elsewhere", [&] { s.glow->image()->color.a = 0.3f; }, 99},
  };
  for (const Step& step : steps) {
    step.change();
    ASSERT_TRUE(incremental.tree->DrawChanges(*s.root, vp)) << step.what;
    EXPECT_LE(incremental.tree->lastDrawn(), step.mostDrawn) << step.what;
    full.Draw(*s.root);
    std::string where;
    EXPECT_TRUE(SamePixels(incremental, full, where)) << step.what << " differs at " << where;
  }
}

// SDL samples a clipped part of a scaled picture differently from the whole picture: a
// change next to a scaled symbol or text (a pulse, a pressed button) repaints all of it, and
// an area split around an opaque panel is not split through one.
TEST(DrawChanges, AScaledPictureIsRepaintedWhole) {
  auto root = apptest::Root();
  At(root.get(), "bg", 540, 960, 1080, 1920)->AddImage("rect", {0.2f, 0.3f, 0.4f, 1});
  Node* panel = At(root.get(), "panel", 540, 1000, 800, 700);
  panel->AddImage("round:40", {0.9f, 0.9f, 0.85f, 1});
  Node* icon = At(root.get(), "icon", 540, 900, 300, 200);
  icon->AddImage("glyph:🏅", {1, 0.8f, 0.2f, 1});
  Node* text = At(root.get(), "text", 540, 1320, 600, 120);
  text->AddLabel("x1 时代 123", 80, {0.1f, 0.1f, 0.1f, 1});
  for (Node* n : {icon, text}) {
    auto& a = n->AddAnimator();
    a.Play("CanGetAnim");  // a gentle pulse, held at one scale
    // Time 0.1 is inside the pulse and speed 0 stops it there, so the scale is the same in every
    // step and only the bar causes damage.
    a.SetTime(0.1f);
    a.SetSpeed(0);
  }
  Node* dot = At(root.get(), "dot", 540, 1000, 40, 300);
  dot->AddImage("rect", {1, 0, 0, 1});
  Canvas incremental(540, 960), full(540, 960);
  const app::Viewport vp = app::Viewport::Fit(540, 960);
  incremental.tree->DrawChanges(*root, vp);
  // The bar walks from -300 to 300 in steps of 40, at the height of the icon on even steps and of
  // the text on odd ones, cutting them at changing places. Every third step hides it, so the
  // pictures must also be restored where it stood.
  for (int step = 0; step < 16; ++step) {
    dot->SetActive(step % 3 != 2);
    dot->position = {-300.f + step * 40, step % 2 ? 320.f : -60.f};
    incremental.tree->DrawChanges(*root, vp);
    full.Draw(*root);
    std::string where;
    EXPECT_TRUE(SamePixels(incremental, full, where)) << "step " << step << " differs at " << where;
  }
}

// The first two rectangles overlap and become one from 0 to 15, while the distant third stays
// separate.
TEST(MergeRects, JoinsNeighboursAndCapsTheCount) {
  std::vector<SDL_Rect> r = {{0, 0, 10, 10}, {5, 5, 10, 10}, {500, 500, 10, 10}};
  app::MergeRects(r, 8);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].w, 15);
  std::vector<SDL_Rect> many;
  // Twenty rectangles 200 apart do not touch, but they exceed the limit of 8 and collapse into one
  // bounding box from 0 to 19 * 200 + 10 = 3810, rather than being reduced to eight.
  for (int i = 0; i < 20; ++i) many.push_back({i * 200, 0, 10, 10});
  app::MergeRects(many, 8);
  ASSERT_EQ(many.size(), 1u);
  EXPECT_EQ(many[0].w, 19 * 200 + 10);
}

}  // namespace
