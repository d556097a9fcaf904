#pragma once
#include <functional>

// Rewarded videos: prepare one, ask whether it is ready, show it. Completion arrives as
// VexListener::VideoAdsCompletedEvent.
class VexVideoAds {
 public:
  static void Load();
  static bool IsReady();
  static void Show();
  // On the host, a player for the stand-in of a video (the desktop window's): Show hands the
  // video to it, and it raises the completion when the stand-in ends. Without one the host
  // completes at once. An empty function removes it.
  static void SetHostPlayer(std::function<void()> player);
};
