#pragma once

// Rewarded videos: prepare one, ask whether it is ready, show it. Completion arrives as
// VexListener::VideoAdsCompletedEvent.
class VexVideoAds {
 public:
  static void Load();
  static bool IsReady();
  static void Show();
};
