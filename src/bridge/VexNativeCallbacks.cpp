#include "bridge/VexNativeCallbacks.h"

#include "bridge/VexListener.h"
#include "bridge/VexParse.h"
#include "platform/Log.h"

void VexNativeCallbacks::OnBannerReceivedAd() { VexListener::OnBannerReceivedAd(); }
void VexNativeCallbacks::OnBannerCloseButtonClick() { VexListener::OnBannerCloseButtonClick(); }
void VexNativeCallbacks::OnNativeReceivedAd() { VexListener::OnNativeReceivedAd(); }
void VexNativeCallbacks::OnShare(const std::string&) { VexListener::OnShared(); }
void VexNativeCallbacks::OnVideoAdsReady(const std::string&) { VexListener::OnVideoAdsReady(); }

void VexNativeCallbacks::OnVideoAdsCompleted(const std::string& text) {
  VexListener::OnVideoAdsCompleted(CompletionCode(text));
}

int32_t VexNativeCallbacks::CompletionCode(std::string_view text) {
  return bridge::ParseDecimalInt32(text).value_or(0);
}

bool VexNativeCallbacks::Deliver(std::string_view method, std::string_view argument) {
  const std::string arg(argument);
  if (method == "OnBannerReceivedAd") {
    OnBannerReceivedAd();
  } else if (method == "OnBannerCloseButtonClick") {
    OnBannerCloseButtonClick();
  } else if (method == "OnNativeReceivedAd") {
    OnNativeReceivedAd();
  } else if (method == "OnShare") {
    OnShare(arg);
  } else if (method == "OnVideoAdsReady") {
    OnVideoAdsReady(arg);
  } else if (method == "OnVideoAdsCompleted") {
    OnVideoAdsCompleted(arg);
  } else {
    // Once per process: a platform sending junk must not flood the log.
    platform::LogOnce("vex-unknown-message", std::string("unknown native message: ").append(method));
    return false;
  }
  return true;
}
