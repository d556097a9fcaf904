/*
 * Gives the reward screens their video request, dia-shortage notice and toasts, going through the
 * managers' instance pointers.
 */
#include "boosters/RewardRequests.h"

#include "bridge/VexManager.h"
#include "shell/LanguageManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

void WatchRewardVideo(const std::string& tag) {
  if (!VexManager::instance) {
    ShowToastKey("您的网络环境较差，请稍后再试");
    return;
  }
  // The tag is announced before the video is requested.
  VexManager::instance->ChooseADType(tag);
  VexManager::instance->ShowAD();
}

void ShowDiaShortage() {
  ShowToastKey("您的钻石不够，欢迎购买");
  if (UIManager::instance) UIManager::instance->ShowGetDiaPanel();
}

// Takes a language key, not finished text; without a toast manager nothing is shown.
void ShowToastKey(const char* key) {
  if (PopTextTipsManager::instance) PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue(key));
}
