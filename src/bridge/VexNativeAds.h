#pragma once

// Native ads placed inside the game's own layout.
class VexNativeAds {
 public:
  static void Load();
  static void Load(float widthLimit);
  static void Remove();
  static void Show(float centerX, float centerY);
  static void Hide(bool isHide);
  static bool IsReady();
  static bool IsHidden();
  static float getWidth();
  static float getHeight();
};
