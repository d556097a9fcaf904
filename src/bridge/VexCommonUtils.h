#pragma once
#include <cstdint>
#include <string>

// Phone services reached through the native bridge: version, rating, sharing, clipboard,
// local notifications, and the text cipher.
class VexCommonUtils {
 public:
  static std::string GetAppVersion();
  static bool Rate();
  static void ShowLeaderboard();
  static void SaveToLeaderboard(uint64_t score, int typeIdx);
  static void Share(float posX, float posY, const std::string& msg, bool useNormal);
  static bool CanFeedback();
  static void Feedback();
  static void CopyToPasteboard(const std::string& str);
  static void ScheduleLocalNotification(const std::string& str);
  static void ScheduleLocalNotificationOnce(const std::string& key, const std::string& str, int time);
  static void cancelLocalNotification(const std::string& key);

  // AES-128-ECB with PKCS7 padding under the configured 16-character key, as Base64 text.
  // Decrypt answers "" (and logs once per kind of fault) for text that is not Base64, whose
  // length is no whole number of blocks, whose padding is wrong or which does not decrypt
  // to UTF-8; Encrypt answers "" without a valid key.
  static std::string Encrypt(const std::string& str);
  static std::string Decrypt(const std::string& str);
};
