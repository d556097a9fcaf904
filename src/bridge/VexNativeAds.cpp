#include "bridge/VexNativeAds.h"

#include "bridge/VexListener.h"
#include "bridge/VexPlatform.h"
#include "bridge/jni/VexJava.h"
#include "bridge/support/VexText.h"

using Kind = VexPlatform::Kind;
using Arg = VexJava::Arg;

namespace {

constexpr float kHostWidth = 750;
constexpr float kHostHeight = 1228;

}  // namespace

void VexNativeAds::Load() { Load(0); }

void VexNativeAds::Load(float widthLimit) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      // The platform sizes the ad itself; the limit is not passed on.
      VexJava::CallVoid("nativeLoad");
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log(bridge::FormatMessage("加载原生广告，宽：{0}px", {bridge::FormatFloat(widthLimit)}));
      VexListener::OnNativeReceivedAd();
      break;
  }
}

void VexNativeAds::Remove() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("nativeRemove");
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log("移除原生广告");
      break;
  }
}

void VexNativeAds::Show(float centerX, float centerY) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("nativeShow", {Arg::Float(centerX), Arg::Float(centerY)});
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log("显示原生广告");
      break;
  }
}

void VexNativeAds::Hide(bool isHide) {
  switch (VexPlatform::Current()) {
    case Kind::android:
      VexJava::CallVoid("nativeHide", {Arg::Boolean(isHide)});
      break;
    case Kind::ios:
      break;
    case Kind::host:
      VexPlatform::Log(isHide ? "隐藏原生广告" : "显示原生广告");
      break;
  }
}

bool VexNativeAds::IsReady() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      return VexJava::CallBool("nativeIsReady");
    case Kind::ios:
      return false;
    case Kind::host:
      break;
  }
  return true;
}

bool VexNativeAds::IsHidden() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      return VexJava::CallBool("nativeIsHidden");
    case Kind::ios:
    case Kind::host:
      break;
  }
  return false;
}

float VexNativeAds::getWidth() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      return VexJava::CallFloat("getNativeWidth");
    case Kind::ios:
      return 0;
    case Kind::host:
      break;
  }
  return kHostWidth;
}

float VexNativeAds::getHeight() {
  switch (VexPlatform::Current()) {
    case Kind::android:
      return VexJava::CallFloat("getNativeHeight");
    case Kind::ios:
      return 0;
    case Kind::host:
      break;
  }
  return kHostHeight;
}
