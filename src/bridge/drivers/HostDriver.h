#pragma once
#include <functional>

#include "bridge/drivers/VexDriver.h"

// The development host. Each call leaves its developer line in the bridge's
// log, answers what a phone with every service would, and raises at once the event a phone
// raises later.
class HostDriver final : public VexDriver {
 public:
  static HostDriver& Instance();

  // The desktop window's stand-in of a video (see VexVideoAds::SetHostPlayer).
  void SetVideoPlayer(std::function<void()> player) { videoPlayer_ = std::move(player); }

  bool AdsEnabled() override;
  void BannerLoad(bool anchorAtBottom, float posY) override;
  void BannerOffsetX(float offsetX) override;
  void BannerRemove() override;
  void BannerHide() override;
  void BannerShow() override;
  float BannerWidth() override;
  float BannerHeight() override;
  void InterstitialLoad() override;
  void InterstitialShow() override;
  void VideoLoad() override;
  bool VideoIsReady() override;
  void VideoShow() override;
  void NativeLoad(float widthLimit) override;
  void NativeRemove() override;
  void NativeShow(float centerX, float centerY) override;
  void NativeHide(bool isHide) override;
  bool NativeIsReady() override;
  bool NativeIsHidden() override;
  float NativeWidth() override;
  float NativeHeight() override;
  std::string AppVersion() override;
  bool Rate() override;
  void ShowLeaderboard() override;
  void SaveToLeaderboard(uint64_t score, int typeIdx) override;
  void Share(float posX, float posY, const std::string& msg, bool useNormal) override;
  bool CanFeedback() override;
  void Feedback() override;
  void CopyToPasteboard(const std::string& str) override;
  void ScheduleLocalNotification(const std::string& str) override;
  void ScheduleLocalNotificationOnce(const std::string& key, const std::string& str, int time) override;
  void CancelLocalNotification(const std::string& key) override;

 private:
  std::function<void()> videoPlayer_;
};
