#pragma once
#include <cstdint>

#include "bridge/VexEvent.h"

// The hub of the platform's asynchronous answers: one subscriber list per event. The lists
// are constant-initialised, so they exist before any other static code can raise them.
class VexListener {
 public:
  static constinit inline VexEvent<> BannerReceivedEvent;
  static constinit inline VexEvent<> BannerCloseButtonClickEvent;
  static constinit inline VexEvent<> NativeReceivedEvent;
  static constinit inline VexEvent<> SharedEvent;
  static constinit inline VexEvent<> VideoAdsReadyEvent;
  static constinit inline VexEvent<int32_t> VideoAdsCompletedEvent;

  static void OnBannerReceivedAd() { BannerReceivedEvent.Raise(); }
  static void OnBannerCloseButtonClick() { BannerCloseButtonClickEvent.Raise(); }
  static void OnNativeReceivedAd() { NativeReceivedEvent.Raise(); }
  static void OnShared() { SharedEvent.Raise(); }
  static void OnVideoAdsReady() { VideoAdsReadyEvent.Raise(); }
  static void OnVideoAdsCompleted(int32_t code) { VideoAdsCompletedEvent.Raise(code); }
};
