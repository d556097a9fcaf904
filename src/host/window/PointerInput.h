#pragma once
#include "host/render/Viewport.h"
#include "platform/Node.h"

namespace app {

// One pointer (mouse or first finger) over the widget tree. A press that is released on the
// node it started on, without having moved more than the drag slop, clicks that node's
// button; a press that moves further drags the scroll view under it instead and clicks nothing.
// Positions are output pixels; the viewport maps them to reference units.
class PointerInput {
 public:
  static constexpr float kDragSlop = 12;        // reference units
  static constexpr float kWheelStep = 120;      // reference units per wheel notch
  static constexpr float kFlingMinSpeed = 250;  // reference units a second; slower releases just stop
  static constexpr float kMaxSpeed = 9000;
  static constexpr float kFriction = 2.6f;  // the glide loses this share of its speed a second, exponentially
  static constexpr float kStopSpeed = 25;
  static constexpr float kMaxStretch = 180;  // how far a list can be pulled past its end

  explicit PointerInput(platform::Node& root) : root_(root) {}

  // `seconds` is the event's time stamp; without one, the time Step has counted is used.
  void Down(float px, float py, const Viewport& vp, double seconds = -1);
  void Move(float px, float py, const Viewport& vp, double seconds = -1);
  // True when the release clicked a button. A drag released while moving flings its list on.
  bool Up(float px, float py, const Viewport& vp, double seconds = -1);
  void Cancel();
  // Once a frame: a flung list glides on and slows down, and a list pulled past its end
  // springs back.
  void Step(float dt);
  bool moving() const { return fling_ != nullptr; }
  // Positive notches scroll towards the top of the content.
  void Wheel(float px, float py, float notches, const Viewport& vp);

  // The button held down and drawn pressed; null while dragging or idle.
  const platform::Node* pressed() const { return dragging_ ? nullptr : pressed_; }
  bool dragging() const { return dragging_; }

  // The topmost node catching the pointer at a reference position, and the scroll view that
  // holds it (the node itself or its nearest ancestor with one).
  platform::Node* NodeAt(float refX, float refY) const;
  static platform::Node* ScrollViewOf(platform::Node* n);
  // The scroll view a drag or the wheel at this point moves: the one holding what the pointer
  // hits, or where nothing catches the pointer (a gap between rows), the topmost one there.
  platform::Node* ScrollTarget(float refX, float refY) const;

 private:
  platform::Node& root_;
  bool down_ = false;
  bool dragging_ = false;
  platform::Node* pressed_ = nullptr;  // the node hit at the press (may have no button)
  platform::Node* scroll_ = nullptr;
  float startX_ = 0, startY_ = 0;  // reference units
  float lastY_ = 0;

  double Now(double seconds) const { return seconds >= 0 ? seconds : clock_; }
  void Sample(double t, float y);
  float ReleaseSpeed(double t) const;
  // Scrolls by a drag's distance; past the end the list stretches, resisting more and more.
  void DragBy(platform::Node& view, float distance);
  void ApplyStretch();
  void StopFling();

  double clock_ = 0;
  struct PointerSample {
    double t = 0;
    float y = 0;
  };
  static constexpr int kSamples = 6;
  PointerSample samples_[kSamples];
  int sampleCount_ = 0;
  platform::Node* fling_ = nullptr;  // the list gliding or springing back
  float velocity_ = 0;               // reference units a second; positive moves the content up
  float stretch_ = 0;                // past the end, in the same sense
  platform::Node* stretched_ = nullptr;
  bool caught_ = false;  // the press stopped a glide: it is not a click
};

}  // namespace app
