/*
 * Static calls for ads, without any state of their own; Enable tells callers whether the current
 * platform carries them out.
 */
#pragma once

// Banner and interstitial ads.
class VexAdUtils {
 public:
  static bool Enable();
  static void BannerLoad(bool anchorAtBottom, float posY);
  static void BannerOffsetX(float offsetX);
  static void BannerRemove();
  static void BannerHide();
  static void BannerShow();
  static float GetBannerWidth();
  static float GetBannerHeight();
  static void InterstitialLoad();
  static void InterstitialShow();
};
