#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Receives the platform's messages, each by method name with one text argument, and
// forwards them to VexListener. It holds no state, so a message reaches the listener
// whether or not a scene is running.
class VexNativeCallbacks {
 public:
  static void OnBannerReceivedAd();
  static void OnBannerCloseButtonClick();
  static void OnNativeReceivedAd();
  static void OnShare(const std::string& text);
  static void OnVideoAdsReady(const std::string& text);
  static void OnVideoAdsCompleted(const std::string& text);

  // The completion code of a message: a decimal 32-bit integer, 0 for anything else.
  static int32_t CompletionCode(std::string_view text);
  // Routes a message by method name; false (and logged once) for a name it does not know.
  static bool Deliver(std::string_view method, std::string_view argument);
};
