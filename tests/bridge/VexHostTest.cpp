// The wrappers on the development host (log, fixed answer, event at once), on iOS (inert)
// and on Android with no Java VM bound (inert, said once).
#include <functional>

#include "bridge/BridgeFixture.h"
#include "bridge/VexAdUtils.h"
#include "bridge/VexCommonUtils.h"
#include "bridge/VexNativeAds.h"
#include "bridge/VexVideoAds.h"

namespace {

using Kind = VexPlatform::Kind;

// One wrapper call and the exact lines it logs on the host. The iOS and Android tests run the same
// calls but ignore lines, as the expected text holds for the host alone.
struct HostCall {
  const char* what;
  std::function<void()> call;
  std::vector<std::string> lines;
};

// Built on the first call and kept for the whole process; the lambdas capture nothing, so the
// tests can share it. Rows also pin down number formatting: 12.5f prints as 12.5px but 0 as 0px, a
// share position of 0.25 as 25%, and the score is the largest unsigned 64-bit value, which a
// signed conversion on the way would print as something else.
const std::vector<HostCall>& HostCalls() {
  static const std::vector<HostCall> calls = {
      {"BannerLoad bottom", [] { VexAdUtils::BannerLoad(true, 0); }, {"加载横幅广告：底部，距离：0px"}},
      {"BannerLoad top", [] { VexAdUtils::BannerLoad(false, 12.5f); }, {"加载横幅广告：顶部，距离：12.5px"}},
      {"BannerOffsetX", [] { VexAdUtils::BannerOffsetX(-3); }, {"设置横幅广告X轴偏移：-3px"}},
      {"BannerRemove", [] { VexAdUtils::BannerRemove(); }, {"移除横幅广告"}},
      {"BannerHide", [] { VexAdUtils::BannerHide(); }, {"隐藏横幅广告"}},
      {"BannerShow", [] { VexAdUtils::BannerShow(); }, {"显示横幅广告"}},
      {"InterstitialLoad", [] { VexAdUtils::InterstitialLoad(); }, {"加载插屏广告"}},
      {"InterstitialShow", [] { VexAdUtils::InterstitialShow(); }, {"显示插屏"}},
      {"Video Load",
       [] { VexVideoAds::Load(); },
       {"加载视频广告", "warning: 开发中自动触发视频广告准备就绪（无延迟），实际在手机上会有等待！"}},
      {"Video Show",
       [] { VexVideoAds::Show(); },
       {"显示视频广告", "warning: 开发中自动触发视频广告播放回调（无延迟），实际在手机上会根据真正的播放情况触发！"}},
      {"Native Load", [] { VexNativeAds::Load(); }, {"加载原生广告，宽：0px"}},
      {"Native Load width", [] { VexNativeAds::Load(640); }, {"加载原生广告，宽：640px"}},
      {"Native Remove", [] { VexNativeAds::Remove(); }, {"移除原生广告"}},
      {"Native Show", [] { VexNativeAds::Show(1, 2); }, {"显示原生广告"}},
      {"Native Hide", [] { VexNativeAds::Hide(true); }, {"隐藏原生广告"}},
      {"Native Unhide", [] { VexNativeAds::Hide(false); }, {"显示原生广告"}},
      {"Rate", [] { VexCommonUtils::Rate(); }, {"你触发了好评！"}},
      {"ShowLeaderboard", [] { VexCommonUtils::ShowLeaderboard(); }, {"你想要显示排行榜！"}},
      {"SaveToLeaderboard",
       [] { VexCommonUtils::SaveToLeaderboard(18446744073709551615ull, 2); },
       {"你向排行榜‘2’，提交了分数‘18446744073709551615’"}},
      {"Share",
       [] { VexCommonUtils::Share(0.25f, 0.5f, "来玩时代大亨", false); },
       {"你点击屏幕‘25%’,‘50’%处，触发了定向分享：来玩时代大亨",
        "warning: 开发中自动触发分享回调（无延迟），实际在手机上会等到用户真正选择了分享后才会触发分享回调！"}},
      {"Feedback", [] { VexCommonUtils::Feedback(); }, {"你触发了反馈功能！"}},
      {"CopyToPasteboard", [] { VexCommonUtils::CopyToPasteboard("ABC-123"); }, {"复制内容到剪切板：ABC-123"}},
      {"ScheduleLocalNotification",
       [] { VexCommonUtils::ScheduleLocalNotification("回来收钱"); },
       {"注册定期推送，内容：回来收钱"}},
      {"ScheduleLocalNotificationOnce",
       [] { VexCommonUtils::ScheduleLocalNotificationOnce("box", "宝箱好了", 3600); },
       {"注册一次性推送，标示：box，等待：3600秒，内容：宝箱好了"}},
      {"cancelLocalNotification",
       [] { VexCommonUtils::cancelLocalNotification("box"); },
       {"取消一次性推送，标示：box"}},
  };
  return calls;
}

class VexHost : public BridgeFixture {};

TEST_F(VexHost, EveryWrapperWritesItsDeveloperLine) {
  Use(Kind::host);
  for (const HostCall& c : HostCalls()) {
    // Cleared for each row so that the comparison sees one call's output. Comparing whole vectors
    // also catches an extra line or two lines in the wrong order.
    logs.clear();
    c.call();
    EXPECT_EQ(logs, c.lines) << c.what;
  }
}

TEST_F(VexHost, AnswersAreTheFixedOnes) {
  Use(Kind::host);
  EXPECT_TRUE(VexAdUtils::Enable());
  EXPECT_EQ(VexAdUtils::GetBannerWidth(), 750);
  EXPECT_EQ(VexAdUtils::GetBannerHeight(), 240);
  EXPECT_TRUE(VexVideoAds::IsReady());
  EXPECT_TRUE(VexNativeAds::IsReady());
  EXPECT_FALSE(VexNativeAds::IsHidden());
  EXPECT_EQ(VexNativeAds::getWidth(), 750);
  EXPECT_EQ(VexNativeAds::getHeight(), 1228);
  EXPECT_TRUE(VexCommonUtils::Rate());
  EXPECT_TRUE(VexCommonUtils::CanFeedback());
  EXPECT_EQ(VexCommonUtils::GetAppVersion(), "1.0.0");
  // Rate is the one logging call above, so exactly one line may exist. The size is tested first,
  // which keeps logs[0] from being read on an empty vector.
  EXPECT_TRUE(logs.size() == 1 && logs[0] == "你触发了好评！") << "only Rate says anything";
}

TEST_F(VexHost, AsynchronousAnswersArriveBeforeTheCallReturns) {
  Use(Kind::host);
  // Each count is read straight after its call, with no waiting or pumping in between, so a
  // wrapper that put its event off until later would fail here.
  VexAdUtils::BannerLoad(true, 0);
  EXPECT_EQ(raised.bannerReceived, 1);
  VexVideoAds::Load();
  EXPECT_EQ(raised.videoReady, 1);
  VexVideoAds::Show();
  // Comparing the whole list shows that the code is 0, that it came once, and that the Load before
  // it completed nothing.
  EXPECT_EQ(raised.completions, (std::vector<int32_t>{0}));
  VexNativeAds::Load(300);
  EXPECT_EQ(raised.nativeReceived, 1);
  VexCommonUtils::Share(0, 0, "x", true);
  EXPECT_EQ(raised.shared, 1);
  VexAdUtils::InterstitialShow();
  VexNativeAds::Show(0, 0);
  EXPECT_EQ(raised.bannerClose, 0) << "nothing else raises anything";
}

TEST_F(VexHost, OnIosEveryWrapperIsSilentAndAnswersNothing) {
  Use(Kind::ios);
  for (const HostCall& c : HostCalls()) c.call();
  EXPECT_TRUE(logs.empty());
  // The counts only ever go up from 0, so a sum of 0 means that each of the four is 0.
  EXPECT_EQ(raised.bannerReceived + raised.nativeReceived + raised.shared + raised.videoReady, 0);
  EXPECT_TRUE(raised.completions.empty());
  EXPECT_FALSE(VexAdUtils::Enable());
  EXPECT_EQ(VexAdUtils::GetBannerWidth(), 0);
  EXPECT_EQ(VexAdUtils::GetBannerHeight(), 0);
  EXPECT_FALSE(VexVideoAds::IsReady());
  EXPECT_FALSE(VexNativeAds::IsReady());
  EXPECT_FALSE(VexNativeAds::IsHidden());
  EXPECT_EQ(VexNativeAds::getWidth(), 0);
  EXPECT_EQ(VexNativeAds::getHeight(), 0);
  EXPECT_FALSE(VexCommonUtils::Rate());
  EXPECT_FALSE(VexCommonUtils::CanFeedback());
  EXPECT_EQ(VexCommonUtils::GetAppVersion(), "");
}

TEST_F(VexHost, OnAndroidWithoutAJavaVmCallsAnswerNothingAndRaiseNothing) {
  Use(Kind::android);
  for (const HostCall& c : HostCalls()) c.call();
  // The host lines are the host's alone; the missing VM is said once per process.
  EXPECT_LE(logs.size(), 1u);
  // An earlier test in the same process may already have used up the message, so no line and one
  // line are both accepted; if there is one, it must be this text.
  for (const std::string& line : logs) EXPECT_EQ(line, "no Java VM attached: native calls do nothing");
  EXPECT_TRUE(raised.completions.empty());
  EXPECT_EQ(raised.bannerReceived + raised.nativeReceived + raised.shared + raised.videoReady, 0);
  // Enable and Rate answer true here although no VM is bound, while on iOS both answer false. The
  // other answers checked below fall back to false, 0 or an empty text.
  EXPECT_TRUE(VexAdUtils::Enable());
  EXPECT_FALSE(VexVideoAds::IsReady());
  EXPECT_EQ(VexAdUtils::GetBannerWidth(), 0);
  EXPECT_EQ(VexCommonUtils::GetAppVersion(), "");
  EXPECT_TRUE(VexCommonUtils::Rate()) << "the store page was asked for";
  EXPECT_FALSE(VexCommonUtils::CanFeedback());
}

}  // namespace
