#pragma once
#include <cstdint>
#include <string>

#include "bridge/VexPlatform.h"

// What the bridge's static wrappers ask of a platform, one operation per wrapper call. The
// platform's driver is chosen once, when the platform is set (VexPlatform::SetCurrent), and
// every wrapper forwards to it. Drivers are statics: choosing one allocates nothing.
class VexDriver {
 public:
  // The driver of each platform, one instance apiece for the life of the process.
  static VexDriver& For(VexPlatform::Kind kind);

  VexDriver() = default;
  VexDriver(const VexDriver&) = delete;
  VexDriver& operator=(const VexDriver&) = delete;
  virtual ~VexDriver() = default;

  // Banner and interstitial ads (VexAdUtils).
  virtual bool AdsEnabled() = 0;
  virtual void BannerLoad(bool anchorAtBottom, float posY) = 0;
  virtual void BannerOffsetX(float offsetX) = 0;
  virtual void BannerRemove() = 0;
  virtual void BannerHide() = 0;
  virtual void BannerShow() = 0;
  virtual float BannerWidth() = 0;
  virtual float BannerHeight() = 0;
  virtual void InterstitialLoad() = 0;
  virtual void InterstitialShow() = 0;

  // Rewarded videos (VexVideoAds).
  virtual void VideoLoad() = 0;
  virtual bool VideoIsReady() = 0;
  virtual void VideoShow() = 0;

  // Native ads (VexNativeAds).
  virtual void NativeLoad(float widthLimit) = 0;
  virtual void NativeRemove() = 0;
  virtual void NativeShow(float centerX, float centerY) = 0;
  virtual void NativeHide(bool isHide) = 0;
  virtual bool NativeIsReady() = 0;
  virtual bool NativeIsHidden() = 0;
  virtual float NativeWidth() = 0;
  virtual float NativeHeight() = 0;

  // Phone services (VexCommonUtils).
  virtual std::string AppVersion() = 0;
  virtual bool Rate() = 0;
  virtual void ShowLeaderboard() = 0;
  virtual void SaveToLeaderboard(uint64_t score, int typeIdx) = 0;
  virtual void Share(float posX, float posY, const std::string& msg, bool useNormal) = 0;
  virtual bool CanFeedback() = 0;
  virtual void Feedback() = 0;
  virtual void CopyToPasteboard(const std::string& str) = 0;
  virtual void ScheduleLocalNotification(const std::string& str) = 0;
  virtual void ScheduleLocalNotificationOnce(const std::string& key, const std::string& str, int time) = 0;
  virtual void CancelLocalNotification(const std::string& key) = 0;
};
