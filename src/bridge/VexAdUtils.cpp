#include "bridge/VexAdUtils.h"

#include "bridge/VexListener.h"
#include "bridge/VexPlatform.h"
#include "bridge/jni/VexJava.h"
#include "bridge/support/VexText.h"

using Kind = VexPlatform::Kind;
using Arg = VexJava::Arg;

namespace {

constexpr float kHostBannerWidth = 750;
constexpr float kHostBannerHeight = 240;

// The calls with nothing to pass and nothing to answer: Java method and host line.
void Simple(const char* javaMethod, const char* hostLine) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid(javaMethod);
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log(hostLine);
      break;
  }
}

}  // namespace

bool VexAdUtils::Enable() { return VexPlatform::Current() != Kind::ios; }

void VexAdUtils::BannerLoad(bool anchorAtBottom, float posY) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("bannerLoad", {Arg::Boolean(anchorAtBottom), Arg::Float(posY)});
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log(bridge::FormatMessage("加载横幅广告：{0}，距离：{1}px",
                                             {anchorAtBottom ? "底部" : "顶部", bridge::FormatFloat(posY)}));
      VexListener::OnBannerReceivedAd();
      break;
  }
}

void VexAdUtils::BannerOffsetX(float offsetX) {
  // The platform takes no offset; only the host says it was asked.
  if (VexPlatform::Current() == Kind::host)
    VexPlatform::Log(bridge::FormatMessage("设置横幅广告X轴偏移：{0}px", {bridge::FormatFloat(offsetX)}));
}

void VexAdUtils::BannerRemove() { Simple("bannerRemove", "移除横幅广告"); }
void VexAdUtils::BannerHide() { Simple("bannerHide", "隐藏横幅广告"); }
void VexAdUtils::BannerShow() { Simple("bannerShow", "显示横幅广告"); }

float VexAdUtils::GetBannerWidth() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      return VexJava::CallFloat("getBannerWidth");
    case Kind::ios:
      return 0;
    case Kind::host:
      break;
  }
  return kHostBannerWidth;
}

float VexAdUtils::GetBannerHeight() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      return VexJava::CallFloat("getBannerHeight");
    case Kind::ios:
      return 0;
    case Kind::host:
      break;
  }
  return kHostBannerHeight;
}

void VexAdUtils::InterstitialLoad() { Simple("interstitialLoad", "加载插屏广告"); }
void VexAdUtils::InterstitialShow() { Simple("interstitialShow", "显示插屏"); }
