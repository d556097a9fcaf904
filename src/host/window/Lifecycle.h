#pragma once
#include <functional>

namespace app {

// Whether the game runs: it pauses while the window is minimised or hidden or the app is in the
// background, and each change of that reaches the game once (no double pause or resume). On the
// desktop another window taking the focus is not the background: the game plays on.
class Lifecycle {
 public:
  struct Hooks {
    std::function<void()> pause;
    std::function<void()> resume;
    std::function<void()> persist;  // make the save durable: the process may get no more time
  };

  explicit Lifecycle(Hooks hooks) : hooks_(std::move(hooks)) {}

  void SetFocused(bool focused) {
    focused_ = focused;
    Apply();
  }
  void SetMinimised(bool minimised) {
    minimised_ = minimised;
    Apply();
  }
  void EnterBackground();
  void EnterForeground();

  bool paused() const { return paused_; }

 private:
  void Apply();

  Hooks hooks_;
  bool focused_ = true;
  bool minimised_ = false;
  bool background_ = false;
  bool paused_ = false;
};

}  // namespace app
