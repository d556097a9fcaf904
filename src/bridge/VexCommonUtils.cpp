/*
 * Forwards the phone services to the platform driver, which is looked up again on each call, so
 * nothing here holds on to a driver.
 */
#include "bridge/VexCommonUtils.h"

#include "bridge/drivers/VexDriver.h"

// Encrypt and Decrypt are the same everywhere: see support/VexCipher.cpp.

std::string VexCommonUtils::GetAppVersion() { return VexPlatform::Driver().AppVersion(); }
// The answer is the driver's own, passed back unchanged.
bool VexCommonUtils::Rate() { return VexPlatform::Driver().Rate(); }
void VexCommonUtils::ShowLeaderboard() { VexPlatform::Driver().ShowLeaderboard(); }

void VexCommonUtils::SaveToLeaderboard(uint64_t score, int typeIdx) {
  VexPlatform::Driver().SaveToLeaderboard(score, typeIdx);
}

void VexCommonUtils::Share(float posX, float posY, const std::string& msg, bool useNormal) {
  VexPlatform::Driver().Share(posX, posY, msg, useNormal);
}

bool VexCommonUtils::CanFeedback() { return VexPlatform::Driver().CanFeedback(); }
void VexCommonUtils::Feedback() { VexPlatform::Driver().Feedback(); }
void VexCommonUtils::CopyToPasteboard(const std::string& str) { VexPlatform::Driver().CopyToPasteboard(str); }

void VexCommonUtils::ScheduleLocalNotification(const std::string& str) {
  VexPlatform::Driver().ScheduleLocalNotification(str);
}

// The key is what cancelLocalNotification later takes to name this notification; the time is
// passed on without conversion.
void VexCommonUtils::ScheduleLocalNotificationOnce(const std::string& key, const std::string& str, int time) {
  VexPlatform::Driver().ScheduleLocalNotificationOnce(key, str, time);
}

// Starts with a small letter, unlike its neighbours and the driver's method, so callers must spell
// it this way.
void VexCommonUtils::cancelLocalNotification(const std::string& key) {
  VexPlatform::Driver().CancelLocalNotification(key);
}
