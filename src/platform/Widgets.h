#pragma once
#include <functional>
#include <map>
#include <string>

namespace platform {

class Node;

struct Vec2 {
  float x = 0;
  float y = 0;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

enum class TextAlign { Left, Center, Right };

// A sprite drawn over the node's rectangle. Images catch the pointer (so covers block what
// lies under them) unless raycastTarget is off.
struct Image {
  enum class Fill { None, Horizontal, Vertical, Radial };
  std::string sprite;
  Color color;
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool raycastTarget = true;
};

struct Label {
  std::string text;
  Color color{0.15f, 0.1f, 0.05f, 1};
  float fontSize = 40;
  TextAlign align = TextAlign::Center;
  bool bold = false;
};

struct Button {
  std::function<void()> onClick;
  bool interactable = true;
  // Answers a tap while the button is not interactable (a price not affordable, say).
  std::function<void()> onRefused;
};

struct Slider {
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  std::function<void(float)> onValueChanged;

  void SetValue(float v) {
    v = v < minValue ? minValue : v > maxValue ? maxValue : v;
    if (v == value) return;
    value = v;
    if (onValueChanged) onValueChanged(value);
  }
};

// The node carrying this is the viewport; `content` is its child that moves. Vertical
// position 1 shows the top of the content, 0 the bottom.
struct ScrollView {
  Node* content = nullptr;
  float contentHeight = 0;
  float verticalPosition = 1;
  std::function<void(float)> onValueChanged;
};

// The moment of a tree's frames, shared by the animators that loop on it and the particle
// effects at rest on it (see Node.h).
struct AnimatorClock {
  double now = 0;
  bool resort = false;  // an animator left it, or an effect woke: the tree sorts its parts again
};

// Plays named states; a state with a known length fires onStateEnd once when it runs out
// (scaled by speed) and then holds its last frame. The renderer reads state and time. A state's
// length is given before it is played.
//
// While its node is on screen, an animator looping a state without a length is on its tree's
// clock: its time is worked out when read, from the moment and speed it was last set at, so a
// frame costs nothing for it.
struct Animator {
  std::string state;
  bool finished = false;
  std::map<std::string, float, std::less<>> stateLengths;
  std::function<void(const std::string&)> onStateEnd;

  float time() const { return clock_ ? time_ + static_cast<float>((clock_->now - since_) * speed_) : time_; }
  float speed() const { return speed_; }
  void SetTime(float t) {
    time_ = t;
    if (clock_) since_ = clock_->now;
  }
  void SetSpeed(float s) {
    if (s == speed_) return;
    SetTime(time());
    speed_ = s;
  }
  void Play(std::string name) {
    state = std::move(name);
    SetTime(0);
    finished = false;
    // A state that can end, or none, is advanced frame by frame.
    if (clock_ && (state.empty() || !stateLengths.empty())) LeaveClock();
  }
  void Advance(float dt) {
    if (state.empty() || finished) return;
    SetTime(time() + dt * speed_);
    if (stateLengths.empty()) return;  // a looping state, the common case
    auto it = stateLengths.find(state);
    if (it != stateLengths.end() && time_ >= it->second) {
      finished = true;
      const std::string ended = state;
      if (onStateEnd) onStateEnd(ended);
    }
  }

  // For the tree: puts the animator on a clock, or takes it off, keeping its time.
  void JoinClock(AnimatorClock& clock) {
    if (clock_ == &clock) return;
    time_ = time();
    clock_ = &clock;
    since_ = clock.now;
  }
  void LeaveClock() {
    if (!clock_) return;
    time_ = time();
    clock_->resort = true;
    clock_ = nullptr;
  }

 private:
  float speed_ = 1;
  float time_ = 0;  // at since_ on the clock; the time itself off a clock
  AnimatorClock* clock_ = nullptr;
  double since_ = 0;
};

// A short burst of sprites; Restart plays it again from the beginning. One at rest on a node on
// screen is not visited by the frames: a restart tells its tree to sort its parts again.
struct ParticleEffect {
  std::string sprite;
  Color color;
  float duration = 0.6f;
  float time = 0;
  bool playing = false;
  int restarts = 0;

  void Restart() {
    playing = true;
    time = 0;
    ++restarts;
    Wake();
  }
  void Stop() { playing = false; }
  void Advance(float dt) {
    if (!playing) return;
    time += dt;
    if (time >= duration) playing = false;
  }

  // For the tree: the effect rests on its clock until restarted, or until the tree sorts again.
  void Rest(AnimatorClock& clock) { resting_ = &clock; }
  void Wake() {
    if (!resting_) return;
    resting_->resort = true;
    resting_ = nullptr;
  }

 private:
  AnimatorClock* resting_ = nullptr;
};

// A per-frame routine carried by a node; runs only while the node is shown.
struct Ticker {
  std::function<void(float)> onFrame;
};

}  // namespace platform
