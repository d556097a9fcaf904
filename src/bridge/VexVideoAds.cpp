#include "bridge/VexVideoAds.h"

#include "bridge/VexListener.h"
#include "bridge/VexPlatform.h"
#include "bridge/jni/VexJava.h"

using Kind = VexPlatform::Kind;

void VexVideoAds::Load() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("videoLoad");
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log("加载视频广告");
      VexPlatform::Warn("开发中自动触发视频广告准备就绪（无延迟），实际在手机上会有等待！");
      VexListener::OnVideoAdsReady();
      break;
  }
}

bool VexVideoAds::IsReady() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      return VexJava::CallBool("videoIsReady");
    case Kind::ios:
      return false;
    case Kind::host:
      break;
  }
  return true;
}

void VexVideoAds::Show() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("videoShow");
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log("显示视频广告");
      if (hostPlayer_) {
        hostPlayer_();
        break;
      }
      VexPlatform::Warn("开发中自动触发视频广告播放回调（无延迟），实际在手机上会根据真正的播放情况触发！");
      VexListener::OnVideoAdsCompleted(0);
      break;
  }
}
