/*
 * Shared steps for booster purchases: paying dia, restarting effects, playing sounds and asking
 * for videos. Each manager's instance pointer is tested first, so a scene without one skips that
 * step or gets the failure answer.
 */
#include "boosters/Purchase.h"

#include "bridge/VexManager.h"
#include "economy/CalculationManager.h"
#include "shell/LanguageManager.h"
#include "shell/MusicManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

namespace boosters {

namespace {

void Toast(const char* key) {
  if (PopTextTipsManager::instance) PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue(key));
}

}  // namespace

void ShowDiaShortage() {
  Toast("您的钻石不够，欢迎购买");
  if (UIManager::instance) UIManager::instance->ShowGetDiaPanel();
}

bool PayDia(int price) {
  CalculationManager* wallet = CalculationManager::instance;
  // A missing wallet is treated like too little dia: nothing is spent and the caller gets false.
  if (!wallet || !wallet->DiaEnough(price)) {
    ShowDiaShortage();
    return false;
  }
  wallet->CalculateDia(-price);
  return true;
}

void RestartEffect(platform::Node* node) {
  if (!node) return;
  // Looks one level down, at the first child only.
  if (!node->particle() && node->childCount() > 0) node = node->child(0);
  if (node->particle()) node->particle()->Restart();
}

void PlaySound(MusicManager::MusicType effect) {
  if (MusicManager::instance) MusicManager::instance->PlayEffect(effect);
}

void RequestVideo(const std::string& tag) {
  if (!VexManager::instance) {
    Toast("您的网络环境较差，请稍后再试");
    return;
  }
  // The tag goes in before the video is requested, so the dispatch already knows what it is for.
  VexManager::instance->ChooseADType(tag);
  VexManager::instance->ShowAD();
}

}  // namespace boosters
