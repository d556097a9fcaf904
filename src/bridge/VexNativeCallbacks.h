#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Behaviour.h"

// The scene object that receives the platform's messages, each by method name with one text
// argument, and forwards them to VexListener. A message delivered on the game's thread (or
// while no scene runs) is forwarded at once; one delivered on another thread, as an ad
// library's callback may be, waits for the next frame so that game code only ever runs on
// the game's thread.
class VexNativeCallbacks : public platform::Behaviour {
 public:
  ~VexNativeCallbacks() override;
  void Awake() override;
  void Update(float dt) override;

  static void OnBannerReceivedAd();
  static void OnBannerCloseButtonClick();
  static void OnNativeReceivedAd();
  static void OnShare(const std::string& text);
  static void OnVideoAdsReady(const std::string& text);
  static void OnVideoAdsCompleted(const std::string& text);

  // The completion code of a message: a decimal 32-bit integer, 0 for anything else.
  static int32_t CompletionCode(std::string_view text);
  // Forwards or queues a message; false when it was forwarded at once and its name is unknown
  // (logged once).
  static bool Deliver(std::string_view method, std::string_view argument);
  // Messages waiting for the next frame.
  static std::size_t Pending();

 private:
  static bool Dispatch(std::string_view method, const std::string& argument);
};
