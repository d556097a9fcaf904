#pragma once
#include "platform/Node.h"
#include "scene/Game.h"

namespace app {

// The desktop window's stand-in for a rewarded video: a few seconds over every screen with a
// countdown, then the video's completion, as a phone plays one. Taps meet its dimmer and the
// back key waits for it. It is the host's video player while it lives.
class VideoStandIn {
 public:
  static constexpr double kSeconds = 5;

  explicit VideoStandIn(Game& game);
  ~VideoStandIn();
  VideoStandIn(const VideoStandIn&) = delete;
  VideoStandIn& operator=(const VideoStandIn&) = delete;

  bool playing() const { return left_ > 0; }
  // Moves the stand-in on by `seconds` of play; the completion comes when it ends.
  void Step(double seconds);

 private:
  void Start();

  platform::Node* panel_ = nullptr;
  platform::Node* count_ = nullptr;
  double left_ = 0;
  int shown_ = -1;
};

}  // namespace app
