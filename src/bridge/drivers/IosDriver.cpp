/*
 * Answers the bridge's operations on iOS with inert results: requests do nothing, and queries
 * return false, zero or an empty string. Arguments are ignored, so none is checked or kept.
 * Because AdsEnabled, VideoIsReady and NativeIsReady all answer false, a caller that asks before
 * showing learns that there is nothing to show, and one that does not ask gets a silent no-op.
 */
#include "bridge/drivers/IosDriver.h"

IosDriver& IosDriver::Instance() {
  // Built on the first call; the language guarantees a single construction even when several
  // threads arrive together.
  static IosDriver driver;
  return driver;
}

bool IosDriver::AdsEnabled() { return false; }
void IosDriver::BannerLoad(bool /*anchorAtBottom*/, float /*posY*/) {}
void IosDriver::BannerOffsetX(float /*offsetX*/) {}
void IosDriver::BannerRemove() {}
void IosDriver::BannerHide() {}
void IosDriver::BannerShow() {}
float IosDriver::BannerWidth() { return 0; }
float IosDriver::BannerHeight() { return 0; }
void IosDriver::InterstitialLoad() {}
void IosDriver::InterstitialShow() {}

void IosDriver::VideoLoad() {}
bool IosDriver::VideoIsReady() { return false; }
void IosDriver::VideoShow() {}

void IosDriver::NativeLoad(float /*widthLimit*/) {}
void IosDriver::NativeRemove() {}
void IosDriver::NativeShow(float /*centerX*/, float /*centerY*/) {}
void IosDriver::NativeHide(bool /*isHide*/) {}
bool IosDriver::NativeIsReady() { return false; }
bool IosDriver::NativeIsHidden() { return false; }
float IosDriver::NativeWidth() { return 0; }
float IosDriver::NativeHeight() { return 0; }

std::string IosDriver::AppVersion() { return {}; }
// False tells the caller that no rating was started.
bool IosDriver::Rate() { return false; }
void IosDriver::ShowLeaderboard() {}
void IosDriver::SaveToLeaderboard(uint64_t /*score*/, int /*typeIdx*/) {}
void IosDriver::Share(float /*posX*/, float /*posY*/, const std::string& /*msg*/, bool /*useNormal*/) {}
bool IosDriver::CanFeedback() { return false; }
void IosDriver::Feedback() {}
void IosDriver::CopyToPasteboard(const std::string& /*str*/) {}
void IosDriver::ScheduleLocalNotification(const std::string& /*str*/) {}
void IosDriver::ScheduleLocalNotificationOnce(const std::string& /*key*/, const std::string& /*str*/, int /*time*/) {}
void IosDriver::CancelLocalNotification(const std::string& /*key*/) {}
