#pragma once
#include "app/Viewport.h"
#include "platform/Node.h"

namespace app {

// One pointer (mouse or first finger) over the widget tree. A press that is released on the
// node it started on, without having moved more than the drag slop, clicks that node's
// button; a press that moves further drags the scroll view under it instead and clicks nothing.
// Positions are output pixels; the viewport maps them to reference units.
class PointerInput {
 public:
  static constexpr float kDragSlop = 12;    // reference units
  static constexpr float kWheelStep = 120;  // reference units per wheel notch

  explicit PointerInput(platform::Node& root) : root_(root) {}

  void Down(float px, float py, const Viewport& vp);
  void Move(float px, float py, const Viewport& vp);
  // True when the release clicked a button.
  bool Up(float px, float py, const Viewport& vp);
  void Cancel();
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
};

}  // namespace app
