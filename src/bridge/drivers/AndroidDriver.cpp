/*
 * Carries the bridge's calls to Java, each as a method name with its arguments in order. Those
 * names and orders are the contract with the Java side, so a change here needs the same change
 * there. The driver keeps no state and raises no events itself: loads and shows return nothing,
 * and only the queries bring an answer back. Services the Java side lacks are empty methods, so
 * callers need no platform test.
 */
#include "bridge/drivers/AndroidDriver.h"

#include "bridge/jni/VexJava.h"

using Arg = VexJava::Arg;

// Built on the first call and then shared; the language makes that first construction happen once
// even with several threads.
AndroidDriver& AndroidDriver::Instance() {
  static AndroidDriver driver;
  return driver;
}

bool AndroidDriver::AdsEnabled() { return true; }

void AndroidDriver::BannerLoad(bool anchorAtBottom, float posY) {
  VexJava::CallVoid("bannerLoad", {Arg::Boolean(anchorAtBottom), Arg::Float(posY)});
}

// The Java side takes no offset.
void AndroidDriver::BannerOffsetX(float /*offsetX*/) {}

void AndroidDriver::BannerRemove() { VexJava::CallVoid("bannerRemove"); }
void AndroidDriver::BannerHide() { VexJava::CallVoid("bannerHide"); }
void AndroidDriver::BannerShow() { VexJava::CallVoid("bannerShow"); }
float AndroidDriver::BannerWidth() { return VexJava::CallFloat("getBannerWidth"); }
float AndroidDriver::BannerHeight() { return VexJava::CallFloat("getBannerHeight"); }
void AndroidDriver::InterstitialLoad() { VexJava::CallVoid("interstitialLoad"); }
void AndroidDriver::InterstitialShow() { VexJava::CallVoid("interstitialShow"); }

void AndroidDriver::VideoLoad() { VexJava::CallVoid("videoLoad"); }
// Asked of Java at each call rather than remembered here, so the answer is as fresh as the Java
// side's own.
bool AndroidDriver::VideoIsReady() { return VexJava::CallBool("videoIsReady"); }
void AndroidDriver::VideoShow() { VexJava::CallVoid("videoShow"); }

// The platform sizes the ad itself; the limit is not passed on.
void AndroidDriver::NativeLoad(float /*widthLimit*/) { VexJava::CallVoid("nativeLoad"); }
void AndroidDriver::NativeRemove() { VexJava::CallVoid("nativeRemove"); }

void AndroidDriver::NativeShow(float centerX, float centerY) {
  VexJava::CallVoid("nativeShow", {Arg::Float(centerX), Arg::Float(centerY)});
}

void AndroidDriver::NativeHide(bool isHide) { VexJava::CallVoid("nativeHide", {Arg::Boolean(isHide)}); }
bool AndroidDriver::NativeIsReady() { return VexJava::CallBool("nativeIsReady"); }
bool AndroidDriver::NativeIsHidden() { return VexJava::CallBool("nativeIsHidden"); }
float AndroidDriver::NativeWidth() { return VexJava::CallFloat("getNativeWidth"); }
float AndroidDriver::NativeHeight() { return VexJava::CallFloat("getNativeHeight"); }

std::string AndroidDriver::AppVersion() { return VexJava::CallString("getVersion"); }

// True means that the request was sent: the Java call returns nothing, so whether the player rated
// is unknown.
bool AndroidDriver::Rate() {
  VexJava::CallVoid("skipMarket");
  return true;
}

// No leaderboard or feedback on the Java side.
void AndroidDriver::ShowLeaderboard() {}
void AndroidDriver::SaveToLeaderboard(uint64_t /*score*/, int /*typeIdx*/) {}

// Only the text crosses over; the position and the kind of sharing are dropped.
void AndroidDriver::Share(float /*posX*/, float /*posY*/, const std::string& msg, bool /*useNormal*/) {
  VexJava::CallVoid("appShare", {Arg::String(msg)});
}

// Lets a caller learn beforehand that Feedback does nothing here.
bool AndroidDriver::CanFeedback() { return false; }
void AndroidDriver::Feedback() {}

void AndroidDriver::CopyToPasteboard(const std::string& str) { VexJava::CallVoid("setClipboard", {Arg::String(str)}); }

void AndroidDriver::ScheduleLocalNotification(const std::string& str) {
  VexJava::CallVoid("scheduleLocalNotification", {Arg::String(str)});
}

void AndroidDriver::ScheduleLocalNotificationOnce(const std::string& key, const std::string& str, int time) {
  // Key and delay travel with the text, so the one-time notice can be told apart and cancelled.
  VexJava::CallVoid("scheduleLocalNotificationOnce", {Arg::String(key), Arg::String(str), Arg::Int(time)});
}

// The key must be the one given to ScheduleLocalNotificationOnce; the repeating notice above
// carries no key to cancel by.
void AndroidDriver::CancelLocalNotification(const std::string& key) {
  VexJava::CallVoid("cancelLocalNotification", {Arg::String(key)});
}
