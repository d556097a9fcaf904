#include "host/window/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "platform/Layout.h"

namespace app {

namespace {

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
  // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot take libstdc++ 12's reverse views
  for (auto it = n.children().rbegin(); it != n.children().rend(); ++it)
    if (platform::Node* s = TopmostScrollView(**it, x, y)) return s;
  if (n.scrollView() && platform::Place(n, CanvasWidth(n), CanvasHeight(n)).rect.Contains(x, y)) return &n;
  return nullptr;
}

// Nodes may be removed between press and release; only a node still in the tree is touched.
bool InTree(const platform::Node& root, const platform::Node* n) {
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

void PointerInput::Down(float px, float py, const Viewport& vp, double seconds) {
  // A finger on a gliding list stops it, and that press clicks nothing.
  caught_ = fling_ && std::abs(velocity_) > kFlingMinSpeed;
  StopFling();
  down_ = true;
  dragging_ = false;
  startX_ = vp.ToRefX(px);
  startY_ = lastY_ = vp.ToRefY(py);
  sampleCount_ = 0;
  Sample(Now(seconds), startY_);
  platform::Node* hit = NodeAt(startX_, startY_);
  pressed_ = hit && hit->button() ? hit : nullptr;
  scroll_ = hit ? ScrollViewOf(hit) : ScrollTarget(startX_, startY_);
}

void PointerInput::Move(float px, float py, const Viewport& vp, double seconds) {
  if (!down_) return;
  const float x = vp.ToRefX(px), y = vp.ToRefY(py);
  Sample(Now(seconds), y);
  if (!dragging_ && std::hypot(x - startX_, y - startY_) > kDragSlop) {
    dragging_ = true;
    lastY_ = startY_;
  }
  if (!dragging_) return;
  // The scroll view may have gone (screen switched) since the press.
  if (scroll_ && InTree(root_, scroll_) && scroll_->activeInHierarchy()) DragBy(*scroll_, lastY_ - y);
  lastY_ = y;
}

bool PointerInput::Up(float px, float py, const Viewport& vp, double seconds) {
  if (!down_) return false;
  Move(px, py, vp, seconds);
  const bool wasDrag = dragging_;
  platform::Node* pressed = pressed_;
  platform::Node* list = scroll_;
  const bool caught = caught_;
  const float speed = wasDrag ? ReleaseSpeed(Now(seconds)) : 0;
  Cancel();
  if (wasDrag && list && InTree(root_, list) && list->activeInHierarchy()) {
    // Let go while moving: the list glides on; pulled past its end: it springs back.
    if (std::abs(speed) >= kFlingMinSpeed || stretch_ != 0) {
      fling_ = list;
      velocity_ = std::abs(speed) >= kFlingMinSpeed ? std::clamp(speed, -kMaxSpeed, kMaxSpeed) : 0;
    }
  }
  if (wasDrag || !pressed || caught) return false;
  // Released over the node it was pressed on: that is a click.
  if (NodeAt(vp.ToRefX(px), vp.ToRefY(py)) != pressed) return false;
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
  caught_ = false;
}

void PointerInput::Sample(double t, float y) {
  if (sampleCount_ == kSamples) {
    for (int i = 1; i < kSamples; ++i) samples_[i - 1] = samples_[i];
    --sampleCount_;
  }
  samples_[sampleCount_++] = {t, y};
}

float PointerInput::ReleaseSpeed(double t) const {
  // Over the last tenth of a second: a finger that stopped before lifting flings nothing.
  constexpr double kWindow = 0.1;
  if (sampleCount_ < 2) return 0;
  const PointerSample& last = samples_[sampleCount_ - 1];
  if (t - last.t > kWindow) return 0;
  int first = sampleCount_ - 1;
  while (first > 0 && last.t - samples_[first - 1].t <= kWindow) --first;
  const double span = last.t - samples_[first].t;
  if (span <= 1e-3) return 0;
  return static_cast<float>((samples_[first].y - last.y) / span);
}

void PointerInput::DragBy(platform::Node& view, float distance) {
  platform::ScrollView* s = view.scrollView();
  if (!s) return;
  if (stretched_ != &view) {
    stretch_ = 0;
    stretched_ = &view;
  }
  // Pulling back from a stretch first takes the stretch up.
  if (stretch_ != 0 && (stretch_ > 0) != (distance > 0)) {
    const float back = std::abs(distance) < std::abs(stretch_) ? distance : -stretch_;
    stretch_ += back;
    distance -= back;
    ApplyStretch();
    if (distance == 0) return;
  }
  const float before = s->verticalPosition;
  platform::ScrollBy(view, distance);
  const bool atEnd = s->verticalPosition == before && (distance > 0 ? before <= 0 : before >= 1);
  if (!atEnd) return;
  // The further it is stretched, the less it gives.
  const float give = 0.5f * (1 - std::min(std::abs(stretch_) / kMaxStretch, 1.f));
  stretch_ = std::clamp(stretch_ + distance * give, -kMaxStretch, kMaxStretch);
  ApplyStretch();
}

void PointerInput::ApplyStretch() {
  if (!stretched_) return;
  platform::ApplyScroll(*stretched_);
  if (platform::ScrollView* s = stretched_->scrollView(); s && s->content) s->content->position.y -= stretch_;
}

void PointerInput::StopFling() {
  if (stretched_ && stretch_ != 0) {
    stretch_ = 0;
    if (InTree(root_, stretched_)) ApplyStretch();
  }
  fling_ = nullptr;
  velocity_ = 0;
}

void PointerInput::Step(float dt) {
  clock_ += dt;
  if (!fling_) return;
  if (!InTree(root_, fling_) || !fling_->activeInHierarchy() || !fling_->scrollView()) {
    fling_ = nullptr;
    stretched_ = nullptr;
    stretch_ = 0;
    velocity_ = 0;
    return;
  }
  if (stretched_ != fling_) {
    stretched_ = fling_;
    stretch_ = 0;
  }
  // A critically damped spring brings a stretched list back without wobbling.
  constexpr float kSpring = 160, kDamping = 25.3f;
  constexpr float kMaxStep = 1.f / 120;
  platform::ScrollView& s = *fling_->scrollView();
  for (float left = std::min(dt, 0.1f); left > 0; left -= kMaxStep) {
    const float h = std::min(left, kMaxStep);
    if (stretch_ == 0) {
      const float before = s.verticalPosition;
      platform::ScrollBy(*fling_, velocity_ * h);
      velocity_ *= std::exp(-kFriction * h);
      const bool atEnd = s.verticalPosition == before && (velocity_ > 0 ? before <= 0 : before >= 1);
      // At the end the glide runs on into a short stretch, then springs back.
      if (atEnd && velocity_ != 0) {
        velocity_ = std::clamp(velocity_, -3000.f, 3000.f);
        stretch_ = velocity_ * h;
      } else if (std::abs(velocity_) < kStopSpeed) {
        StopFling();
        return;
      }
    } else {
      velocity_ += (-kSpring * stretch_ - kDamping * velocity_) * h;
      stretch_ += velocity_ * h;
      if (std::abs(stretch_) < 0.5f && std::abs(velocity_) < kStopSpeed) {
        StopFling();
        return;
      }
    }
  }
  ApplyStretch();
}

void PointerInput::Wheel(float px, float py, float notches, const Viewport& vp) {
  platform::Node* s = ScrollTarget(vp.ToRefX(px), vp.ToRefY(py));
  if (s) platform::ScrollBy(*s, -notches * kWheelStep);
}

}  // namespace app
