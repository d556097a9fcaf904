package org.cocos2dx.cpp;

import java.util.ArrayList;
import java.util.List;

/**
 * Test double of the platform side: records every call with its arguments, answers the
 * returning methods with values the test sets, throws where the test asks it to, and sends
 * the platform's messages back through VexNativeCallbacks as a phone would.
 */
public final class VexUtils {
  private static final List<String> calls = new ArrayList<>();
  private static String throwIn = "";
  private static boolean videoReady = true;
  private static String completion = "2";

  private VexUtils() {}

  private static synchronized void record(String call) {
    calls.add(call);
    if (call.startsWith(throwIn + "(") && !throwIn.isEmpty()) {
      throw new IllegalStateException("platform refused " + throwIn);
    }
  }

  // Control from the test.
  public static synchronized String takeCalls() {
    String all = String.join("\n", calls);
    calls.clear();
    return all;
  }

  public static synchronized void reset() {
    calls.clear();
    throwIn = "";
    videoReady = true;
    completion = "2";
  }

  public static synchronized void throwIn(String method) { throwIn = method; }

  public static synchronized void setVideoReady(boolean ready) { videoReady = ready; }

  public static synchronized void setCompletion(String text) { completion = text; }

  /** Sends a message from a thread of the platform's own, as an ad library's callback would. */
  public static void sendFromThread(String method, String argument) throws InterruptedException {
    Thread t = new Thread(() -> VexNativeCallbacks.sendMessage(method, argument));
    t.start();
    t.join();
  }

  // Banner and interstitial.
  public static void bannerLoad(boolean anchorAtBottom, float posY) {
    record("bannerLoad(ZF)" + anchorAtBottom + "," + posY);
    VexNativeCallbacks.sendMessage("OnBannerReceivedAd", "");
  }

  public static void bannerRemove() { record("bannerRemove()"); }

  public static void bannerHide() { record("bannerHide()"); }

  public static void bannerShow() { record("bannerShow()"); }

  public static float getBannerWidth() {
    record("getBannerWidth()");
    return 640.5f;
  }

  public static float getBannerHeight() {
    record("getBannerHeight()");
    return 100.25f;
  }

  public static void interstitialLoad() { record("interstitialLoad()"); }

  public static void interstitialShow() { record("interstitialShow()"); }

  // Rewarded video.
  public static void videoLoad() {
    record("videoLoad()");
    VexNativeCallbacks.sendMessage("OnVideoAdsReady", "ready");
  }

  public static synchronized boolean videoIsReady() {
    record("videoIsReady()");
    return videoReady;
  }

  public static void videoShow() {
    record("videoShow()");
    String text;
    synchronized (VexUtils.class) {
      text = completion;
    }
    VexNativeCallbacks.sendMessage("OnVideoAdsCompleted", text);
  }

  // Native ads.
  public static void nativeLoad() {
    record("nativeLoad()");
    VexNativeCallbacks.sendMessage("OnNativeReceivedAd", "");
  }

  public static void nativeRemove() { record("nativeRemove()"); }

  public static void nativeShow(float centerX, float centerY) { record("nativeShow(FF)" + centerX + "," + centerY); }

  public static void nativeHide(boolean isHide) { record("nativeHide(Z)" + isHide); }

  public static boolean nativeIsReady() {
    record("nativeIsReady()");
    return true;
  }

  public static boolean nativeIsHidden() {
    record("nativeIsHidden()");
    return true;
  }

  public static float getNativeWidth() {
    record("getNativeWidth()");
    return 320f;
  }

  public static float getNativeHeight() {
    record("getNativeHeight()");
    return 480.5f;
  }

  // Common services.
  public static String getVersion() {
    record("getVersion()");
    return "3.1.4-\u6d4b\u8bd5\ud83d\ude80";
  }

  public static void skipMarket() { record("skipMarket()"); }

  public static void appShare(String msg) {
    record("appShare(S)" + msg);
    VexNativeCallbacks.sendMessage("OnShare", "wechat");
  }

  public static void setClipboard(String str) { record("setClipboard(S)" + str); }

  public static void scheduleLocalNotification(String str) { record("scheduleLocalNotification(S)" + str); }

  public static void scheduleLocalNotificationOnce(String key, String str, int time) {
    record("scheduleLocalNotificationOnce(SSI)" + key + "," + str + "," + time);
  }

  public static void cancelLocalNotification(String key) { record("cancelLocalNotification(S)" + key); }
}
