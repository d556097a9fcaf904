#pragma once
#include "platform/Node.h"

namespace platform {

struct Rect {
  float x = 0;  // left
  float y = 0;  // top
  float w = 0;
  float h = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  // Whether the two share any area (touching edges do not).
  bool Overlaps(const Rect& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
  Rect Intersect(const Rect& o) const;
};

// Placement of a node on the reference screen: the root's centre is the screen's centre.
struct Placement {
  float cx = 0;
  float cy = 0;
  float scaleX = 1;
  float scaleY = 1;
  Rect rect;
};

Placement Place(const Node& node, float screenWidth, float screenHeight);
// A child's placement from its parent's, as Place composes them: a walk down a subtree places
// each node once instead of climbing to the root for every one.
inline Placement PlaceChild(const Placement& parent, const Node& child) {
  Placement p;
  p.cx = parent.cx + child.position.x * parent.scaleX;
  p.cy = parent.cy + child.position.y * parent.scaleY;
  p.scaleX = parent.scaleX * child.scale.x;
  p.scaleY = parent.scaleY * child.scale.y;
  const float w = child.size.x * p.scaleX, h = child.size.y * p.scaleY;
  p.rect = {p.cx - w / 2, p.cy - h / 2, w, h};
  return p;
}

// Keeps a scroll view's content where its vertical position says.
void ApplyScroll(Node& viewport);
// Scrolls by a distance in reference units (positive moves the content up).
void ScrollBy(Node& viewport, float distance);

// Whether a node catches the pointer: an image that is a raycast target, or a button.
inline bool CatchesPointer(const Node& n) { return (n.image() && n.image()->raycastTarget) || n.button(); }

// The topmost active node under the point that catches the pointer (an image that is a
// raycast target, or a button), drawn-last first; scroll views clip their content.
Node* HitTest(Node& root, float x, float y, float screenWidth, float screenHeight);

// What is drawn over the control within its own parent — a child of it or a later sibling,
// shown and catching the pointer — at the control's centre: its cover, which takes every tap
// meant for the control. nullptr when nothing covers it.
Node* CoverOf(const Node& control, float screenWidth, float screenHeight);

}  // namespace platform
