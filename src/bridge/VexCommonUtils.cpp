#include "bridge/VexCommonUtils.h"

#include "bridge/VexListener.h"
#include "bridge/VexPlatform.h"
#include "bridge/jni/VexJava.h"
#include "bridge/support/VexText.h"

using Kind = VexPlatform::Kind;
using Arg = VexJava::Arg;

std::string VexCommonUtils::GetAppVersion() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      return VexJava::CallString("getVersion");
    case Kind::ios:
      return {};
    case Kind::host:
      break;
  }
  return TYCOON_VERSION;
}

bool VexCommonUtils::Rate() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("skipMarket");
      return true;
    case Kind::ios:
      return false;
    case Kind::host:
      break;
  }
  VexPlatform::Log("你触发了好评！");
  return true;
}

void VexCommonUtils::ShowLeaderboard() {
  if (VexPlatform::Current() == Kind::host) VexPlatform::Log("你想要显示排行榜！");
}

void VexCommonUtils::SaveToLeaderboard(uint64_t score, int typeIdx) {
  if (VexPlatform::Current() == Kind::host)
    VexPlatform::Log(
        bridge::FormatMessage("你向排行榜‘{0}’，提交了分数‘{1}’", {std::to_string(typeIdx), std::to_string(score)}));
}

void VexCommonUtils::Share(float posX, float posY, const std::string& msg, bool useNormal) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("appShare", {Arg::String(msg)});
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log(bridge::FormatMessage(
          "你点击屏幕‘{0}%’,‘{1}’%处，触发了{2}分享：{3}",
          {bridge::FormatFloat(posX * 100), bridge::FormatFloat(posY * 100), useNormal ? "普通" : "定向", msg}));
      VexPlatform::Warn("开发中自动触发分享回调（无延迟），实际在手机上会等到用户真正选择了分享后才会触发分享回调！");
      VexListener::OnShared();
      break;
  }
}

bool VexCommonUtils::CanFeedback() { return VexPlatform::Current() == Kind::host; }

void VexCommonUtils::Feedback() {
  if (VexPlatform::Current() == Kind::host) VexPlatform::Log("你触发了反馈功能！");
}

void VexCommonUtils::CopyToPasteboard(const std::string& str) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("setClipboard", {Arg::String(str)});
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log(bridge::FormatMessage("复制内容到剪切板：{0}", {str}));
      break;
  }
}

void VexCommonUtils::ScheduleLocalNotification(const std::string& str) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("scheduleLocalNotification", {Arg::String(str)});
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log(bridge::FormatMessage("注册定期推送，内容：{0}", {str}));
      break;
  }
}

void VexCommonUtils::ScheduleLocalNotificationOnce(const std::string& key, const std::string& str, int time) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      // Key and delay travel with the text, so the one-time notice can be told apart and cancelled.
      VexJava::CallVoid("scheduleLocalNotificationOnce", {Arg::String(key), Arg::String(str), Arg::Int(time)});
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log(
          bridge::FormatMessage("注册一次性推送，标示：{0}，等待：{1}秒，内容：{2}", {key, std::to_string(time), str}));
      break;
  }
}

void VexCommonUtils::cancelLocalNotification(const std::string& key) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("cancelLocalNotification", {Arg::String(key)});
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log(bridge::FormatMessage("取消一次性推送，标示：{0}", {key}));
      break;
  }
}
