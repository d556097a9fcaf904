#pragma once

// Phone services reached through the native bridge.
class VexCommonUtils {
 public:
  static bool CanFeedback() { return false; }
  // Opens the store's rating page.
  static bool Rate() { return true; }
};
