/*
 * Stands in for a phone during development by logging each call and giving fixed answers. Load,
 * share and video calls raise their VexListener event before they return, so subscribers run
 * inside the caller's own call, where a phone would answer later. The one piece of state is the
 * optional video player, which takes over the completion of a shown video. Nothing else is
 * remembered: hiding or removing an ad changes no later answer.
 */
#include "bridge/drivers/HostDriver.h"

#include "bridge/VexListener.h"
#include "bridge/support/VexText.h"

namespace {

// What the host answers for the size of an ad, in pixels.
constexpr float kBannerWidth = 750;
constexpr float kBannerHeight = 240;
constexpr float kNativeWidth = 750;
constexpr float kNativeHeight = 1228;

}  // namespace

HostDriver& HostDriver::Instance() {
  static HostDriver driver;
  return driver;
}

bool HostDriver::AdsEnabled() { return true; }

// The event comes last, after the log line, so a handler's own messages follow the call that
// caused them.
void HostDriver::BannerLoad(bool anchorAtBottom, float posY) {
  VexPlatform::Log(bridge::FormatMessage("加载横幅广告：{0}，距离：{1}px",
                                         {anchorAtBottom ? "底部" : "顶部", bridge::FormatFloat(posY)}));
  VexListener::OnBannerReceivedAd();
}

void HostDriver::BannerOffsetX(float offsetX) {
  VexPlatform::Log(bridge::FormatMessage("设置横幅广告X轴偏移：{0}px", {bridge::FormatFloat(offsetX)}));
}

void HostDriver::BannerRemove() { VexPlatform::Log("移除横幅广告"); }
void HostDriver::BannerHide() { VexPlatform::Log("隐藏横幅广告"); }
void HostDriver::BannerShow() { VexPlatform::Log("显示横幅广告"); }
float HostDriver::BannerWidth() { return kBannerWidth; }
float HostDriver::BannerHeight() { return kBannerHeight; }
void HostDriver::InterstitialLoad() { VexPlatform::Log("加载插屏广告"); }
void HostDriver::InterstitialShow() { VexPlatform::Log("显示插屏"); }

// The ready event is raised at every load, including the one VexManager makes right after showing
// a video.
void HostDriver::VideoLoad() {
  VexPlatform::Log("加载视频广告");
  VexPlatform::Warn("开发中自动触发视频广告准备就绪（无延迟），实际在手机上会有等待！");
  VexListener::OnVideoAdsReady();
}

// True even before any load, so VexManager::ShowAD never takes its not-ready path on the host.
bool HostDriver::VideoIsReady() { return true; }

void HostDriver::VideoShow() {
  VexPlatform::Log("显示视频广告");
  // With a player set, the return matters: the player raises the completion itself, and going on
  // would raise a second one for the same video.
  if (videoPlayer_) {
    videoPlayer_();
    return;
  }
  VexPlatform::Warn("开发中自动触发视频广告播放回调（无延迟），实际在手机上会根据真正的播放情况触发！");
  // Reaches VexManager::ADOver before VideoShow returns, so the reward is paid within the call
  // that asked for the video.
  VexListener::OnVideoAdsCompleted(0);
}

void HostDriver::NativeLoad(float widthLimit) {
  VexPlatform::Log(bridge::FormatMessage("加载原生广告，宽：{0}px", {bridge::FormatFloat(widthLimit)}));
  VexListener::OnNativeReceivedAd();
}

void HostDriver::NativeRemove() { VexPlatform::Log("移除原生广告"); }
void HostDriver::NativeShow(float /*centerX*/, float /*centerY*/) { VexPlatform::Log("显示原生广告"); }
// The flag chooses the log text alone; NativeIsHidden goes on answering false.
void HostDriver::NativeHide(bool isHide) { VexPlatform::Log(isHide ? "隐藏原生广告" : "显示原生广告"); }
bool HostDriver::NativeIsReady() { return true; }
bool HostDriver::NativeIsHidden() { return false; }
float HostDriver::NativeWidth() { return kNativeWidth; }
float HostDriver::NativeHeight() { return kNativeHeight; }

std::string HostDriver::AppVersion() { return TYCOON_VERSION; }

bool HostDriver::Rate() {
  VexPlatform::Log("你触发了好评！");
  return true;
}

void HostDriver::ShowLeaderboard() { VexPlatform::Log("你想要显示排行榜！"); }

void HostDriver::SaveToLeaderboard(uint64_t score, int typeIdx) {
  VexPlatform::Log(
      bridge::FormatMessage("你向排行榜‘{0}’，提交了分数‘{1}’", {std::to_string(typeIdx), std::to_string(score)}));
}

// Positions are fractions of the screen, logged as percentages: 0.5 appears as 50. The shared
// event follows at once, with no choice by the user.
void HostDriver::Share(float posX, float posY, const std::string& msg, bool useNormal) {
  VexPlatform::Log(bridge::FormatMessage(
      "你点击屏幕‘{0}%’,‘{1}’%处，触发了{2}分享：{3}",
      {bridge::FormatFloat(posX * 100), bridge::FormatFloat(posY * 100), useNormal ? "普通" : "定向", msg}));
  VexPlatform::Warn("开发中自动触发分享回调（无延迟），实际在手机上会等到用户真正选择了分享后才会触发分享回调！");
  VexListener::OnShared();
}

bool HostDriver::CanFeedback() { return true; }
void HostDriver::Feedback() { VexPlatform::Log("你触发了反馈功能！"); }

void HostDriver::CopyToPasteboard(const std::string& str) {
  VexPlatform::Log(bridge::FormatMessage("复制内容到剪切板：{0}", {str}));
}

void HostDriver::ScheduleLocalNotification(const std::string& str) {
  VexPlatform::Log(bridge::FormatMessage("注册定期推送，内容：{0}", {str}));
}

// Only logged: no timer is started, so the notice never appears on the host and cancelling it has
// nothing to undo.
void HostDriver::ScheduleLocalNotificationOnce(const std::string& key, const std::string& str, int time) {
  VexPlatform::Log(
      bridge::FormatMessage("注册一次性推送，标示：{0}，等待：{1}秒，内容：{2}", {key, std::to_string(time), str}));
}

void HostDriver::CancelLocalNotification(const std::string& key) {
  VexPlatform::Log(bridge::FormatMessage("取消一次性推送，标示：{0}", {key}));
}
