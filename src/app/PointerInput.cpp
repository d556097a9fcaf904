/*
 * Turns pointer events into button clicks and scrolling. Down remembers the node and the scroll
 * view under the press, Move decides when the press has become a drag, and Up either ends that
 * drag or runs the button's handler. Move and Up do nothing without an earlier Down, and Cancel
 * forgets the press. Between events the tree may change, so remembered nodes are checked again
 * before they are used.
 */
#include "app/PointerInput.h"

#include <cmath>

#include "platform/Layout.h"

namespace app {

namespace {

// A button without an onClick handler does not count as clickable, so Up can call the handler
// without testing it again.
bool Clickable(const platform::Node* n) {
  return n && n->activeInHierarchy() && n->button() && n->button()->interactable && n->button()->onClick;
}

// The canvas is the root's size.
const platform::Node& RootOf(const platform::Node& n) {
  const platform::Node* r = &n;
  while (r->parent()) r = r->parent();
  return *r;
}
float CanvasWidth(const platform::Node& n) { return RootOf(n).size.x; }
float CanvasHeight(const platform::Node& n) { return RootOf(n).size.y; }

platform::Node* TopmostScrollView(platform::Node& n, float x, float y) {
  if (!n.activeSelf()) return nullptr;
  // Children are searched from last to first and before the node itself, so a later sibling wins
  // over an earlier one and an inner scroll view over the one around it.
  for (auto it = n.children().rbegin(); it != n.children().rend(); ++it)
    if (platform::Node* s = TopmostScrollView(**it, x, y)) return s;
  if (n.scrollView() && platform::Place(n, CanvasWidth(n), CanvasHeight(n)).rect.Contains(x, y)) return &n;
  return nullptr;
}

// Nodes may be removed between press and release; only a node still in the tree is touched.
bool InTree(const platform::Node& root, const platform::Node* n) {
  // Only addresses are compared and n is never dereferenced, so a pointer to a node that has since
  // been destroyed may be passed.
  if (&root == n) return true;
  for (const auto& c : root.children())
    if (InTree(*c, n)) return true;
  return false;
}

}  // namespace

platform::Node* PointerInput::NodeAt(float x, float y) const {
  return platform::HitTest(root_, x, y, root_.size.x, root_.size.y);
}

platform::Node* PointerInput::ScrollViewOf(platform::Node* n) {
  for (; n; n = n->parent())
    if (n->scrollView()) return n;
  return nullptr;
}

platform::Node* PointerInput::ScrollTarget(float x, float y) const {
  platform::Node* hit = NodeAt(x, y);
  return hit ? ScrollViewOf(hit) : TopmostScrollView(root_, x, y);
}

void PointerInput::Down(float px, float py, const Viewport& vp) {
  down_ = true;
  dragging_ = false;
  startX_ = vp.ToRefX(px);
  startY_ = lastY_ = vp.ToRefY(py);
  platform::Node* hit = NodeAt(startX_, startY_);
  pressed_ = hit && hit->button() ? hit : nullptr;
  // A hit node with no scroll view above it leaves scroll_ null: the search by position is only
  // for points where nothing was hit.
  scroll_ = hit ? ScrollViewOf(hit) : ScrollTarget(startX_, startY_);
}

void PointerInput::Move(float px, float py, const Viewport& vp) {
  if (!down_) return;
  const float x = vp.ToRefX(px), y = vp.ToRefY(py);
  // The distance is straight-line: 9 across and 8 down is about 12.04 and starts a drag, while
  // exactly 12 does not.
  if (!dragging_ && std::hypot(x - startX_, y - startY_) > kDragSlop) {
    dragging_ = true;
    // The first scroll step counts from the press, so the slop is not lost: pressed at y 100 and
    // first past the slop at y 85, the content scrolls by 15.
    lastY_ = startY_;
  }
  if (!dragging_) return;
  // The scroll view may have gone (screen switched) since the press.
  if (scroll_ && InTree(root_, scroll_) && scroll_->activeInHierarchy()) platform::ScrollBy(*scroll_, lastY_ - y);
  lastY_ = y;
}

bool PointerInput::Up(float px, float py, const Viewport& vp) {
  if (!down_) return false;
  // The release position may be one that no Move reported; handling it here lets a long jump still
  // count as a drag.
  Move(px, py, vp);
  const bool wasDrag = dragging_;
  platform::Node* pressed = pressed_;
  // The state is cleared before any handler runs, so a handler that changes the tree leaves no old
  // pointers behind here.
  Cancel();
  if (wasDrag || !pressed) return false;
  // Released over the node it was pressed on: that is a click.
  if (NodeAt(vp.ToRefX(px), vp.ToRefY(py)) != pressed) return false;
  // The hit test has just returned this same address, so the node is in the tree and can be
  // dereferenced.
  if (!Clickable(pressed)) {
    // A refused tap is answered too (a shake, a sound), though nothing is bought.
    if (pressed->activeInHierarchy() && pressed->button() && !pressed->button()->interactable &&
        pressed->button()->onRefused)
      pressed->button()->onRefused();
    return false;
  }
  pressed->button()->onClick();
  return true;
}

void PointerInput::Cancel() {
  down_ = false;
  dragging_ = false;
  pressed_ = nullptr;
  scroll_ = nullptr;
}

void PointerInput::Wheel(float px, float py, float notches, const Viewport& vp) {
  platform::Node* s = ScrollTarget(vp.ToRefX(px), vp.ToRefY(py));
  // ScrollBy counts the other way from the wheel: two notches up become -240.
  if (s) platform::ScrollBy(*s, -notches * kWheelStep);
}

}  // namespace app
