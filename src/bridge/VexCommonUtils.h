#pragma once

// Phone services reached through the native bridge.
class VexCommonUtils {
 public:
  static bool CanFeedback() { return false; }
};
