/*
 * Works out where nodes land on a screen of a given size, which node a point hits, and where
 * scrolled content sits. Placements are derived from the root down on each call, with nothing
 * stored here between calls. Scrolling writes the content's position, which later placements then
 * pick up.
 */
#include "platform/Layout.h"

#include <algorithm>

namespace platform {

// Rectangles that do not meet give zero width or height: spans 0–10 and 15–20 give l = 15, r = 10,
// so w = 0.
Rect Rect::Intersect(const Rect& o) const {
  const float l = std::max(x, o.x), t = std::max(y, o.y);
  const float r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
  return {l, t, std::max(0.f, r - l), std::max(0.f, b - t)};
}

namespace {

Placement RootPlacement(const Node& root, float sw, float sh) {
  Placement base;
  base.cx = sw / 2;
  base.cy = sh / 2;
  Placement p = PlaceChild(base, root);
  return p;
}

Node* Hit(Node& n, const Placement& p, const Rect& clip, float x, float y) {
  if (!n.activeSelf()) return nullptr;
  Rect childClip = clip;
  // Only the children are cut to the viewport; the viewport itself is still tested against the
  // outer clip.
  if (n.scrollView()) childClip = clip.Intersect(p.rect);
  // Topmost first. (An iterator loop: clang 14 cannot take libstdc++ 12's reverse views.)
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto it = n.children().rbegin(); it != n.children().rend(); ++it) {
    Node& c = **it;
    if (Node* hit = Hit(c, PlaceChild(p, c), childClip, x, y)) return hit;
  }
  // Reached only when no child took the point, as children lie above their parent.
  if (CatchesPointer(n) && p.rect.Contains(x, y) && clip.Contains(x, y)) return &n;
  return nullptr;
}

}  // namespace

Placement Place(const Node& node, float sw, float sh) {
  if (!node.parent()) return RootPlacement(node, sw, sh);
  return PlaceChild(Place(*node.parent(), sw, sh), node);
}

void ApplyScroll(Node& viewport) {
  ScrollView* s = viewport.scrollView();
  if (!s || !s->content) return;
  const float viewH = viewport.size.y;
  const float travel = std::max(0.f, s->contentHeight - viewH);
  s->verticalPosition = std::clamp(s->verticalPosition, 0.f, 1.f);
  s->content->size.y = s->contentHeight;
  // With y growing downwards, a 100-high view of 300-high content puts the content's centre at 100
  // for position 1 (tops level) and at -100 for 0 (bottoms level).
  s->content->position.y = -viewH / 2 + s->contentHeight / 2 - (1 - s->verticalPosition) * travel;
}

void ScrollBy(Node& viewport, float distance) {
  ScrollView* s = viewport.scrollView();
  if (!s) return;
  const float travel = std::max(0.f, s->contentHeight - viewport.size.y);
  if (travel <= 0) return;
  const float before = s->verticalPosition;
  // A positive distance moves towards the bottom: 50 over a travel of 200 takes 0.25 off the
  // position.
  s->verticalPosition = std::clamp(before - distance / travel, 0.f, 1.f);
  ApplyScroll(viewport);
  if (s->verticalPosition != before && s->onValueChanged) s->onValueChanged(s->verticalPosition);
}

Node* HitTest(Node& root, float x, float y, float sw, float sh) {
  const Rect screen{0, 0, sw, sh};
  return Hit(root, RootPlacement(root, sw, sh), screen, x, y);
}

Node* CoverOf(const Node& control, float sw, float sh) {
  const Placement p = Place(control, sw, sh);
  // No clip: a control scrolled out of its list is still the one under its cover.
  constexpr float kFar = 1e9f;
  const Rect everywhere{-kFar, -kFar, 2 * kFar, 2 * kFar};
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (auto it = control.children().rbegin(); it != control.children().rend(); ++it) {
    Node& c = **it;
    if (Node* cover = Hit(c, PlaceChild(p, c), everywhere, p.cx, p.cy)) return cover;
  }
  const Node* parent = control.parent();
  if (!parent) return nullptr;
  const Placement pp = Place(*parent, sw, sh);
  // Later siblings lie above the control, so the walk from the last one stops on reaching it.
  for (auto it = parent->children().rbegin(); it != parent->children().rend() && it->get() != &control; ++it) {
    Node& c = **it;
    if (Node* cover = Hit(c, PlaceChild(pp, c), everywhere, p.cx, p.cy)) return cover;
  }
  return nullptr;
}

}  // namespace platform
