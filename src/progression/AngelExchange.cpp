// The exchange of pending angels: with a reset of the map or keeping progress for dia, the
// paid and video claims, and the offer of a higher angel percentage.
#include <algorithm>
#include <string>

#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSettings.h"
#include "platform/Engine.h"
#include "progression/AngelManager.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "shell/LanguageManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

// Upgrade rows whose unlock flags an exchange clears.
constexpr int kUpgradeRows = 15;
// The manager hint starts by looking at the angel managers, which begin at row 10.
constexpr int kManagerTipsAngelStart = 10;
// Between a value now and the same value after the exchange.
constexpr const char* kArrow = "  →  ";

// With no wallet instance this is false, so every purchase below is refused before anything is
// granted.
bool DiaEnough(int dia) { return CalculationManager::instance && CalculationManager::instance->DiaEnough(dia); }

void SpendDia(int dia) {
  if (CalculationManager::instance) CalculationManager::instance->CalculateDia(-dia);
}

void Toast(const char* key) {
  if (PopTextTipsManager::instance) PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue(key));
}

}  // namespace

bool AngelManager::NothingToExchange() {
  if (canExchange && angelCanGetNum.Sign() > 0) return false;
  Toast("没有可兑换的天使");
  return true;
}

void AngelManager::ShowAngelConfirmPanel() {
  if (NothingToExchange()) return;
  reset = true;
  keepProgressPrice_ = 0;
  if (UIManager::instance) UIManager::instance->SwitchUI(static_cast<int>(UIType::main));
  platform::SetText(angelConfirmNumText, NumberManager::SwitchNumOf(angelCanGetNum, "+"));
  ShowConfirmDetails();
  platform::SetActive(angelConfirmPanel, true);
}

void AngelManager::ShowConfirmDetails() {
  const LanguageManager& lang = LanguageManager::Instance();
  const int t = SaveData::GetNowType();
  const BigInteger& held = SaveData::GetPlayerAngelValue(t);
  const BigInteger after = held + angelCanGetNum;
  const int m = SaveData::GetAngelMultiple(t);
  const std::string arrow = kArrow;
  platform::SetText(angelConfirmHeldText, lang.GetValue("现有天使") + "  " + NumberManager::SwitchNumOf(held) + arrow +
                                              NumberManager::SwitchNumOf(after));
  platform::SetText(angelConfirmMultipleText,
                    lang.GetValue("利润倍数") + "  " + MultipleText(held, m) + arrow + MultipleText(after, m));
  platform::SetText(angelConfirmLostText, reset ? lang.GetValue("重置后失去：本地图的现金、产业等级、经理和升级") : "");
  platform::SetText(angelConfirmKeptText,
                    lang.GetValue(reset ? "保留：天使、钻石、金牌、钥匙和永久利润加成" : "进度全部保留，不会重置"));
}

void AngelManager::CloseAngelConfirmPanel() {
  platform::SetActive(angelConfirmPanel, false);
  // Drops an abandoned keep-progress choice, so its price cannot be charged to a later claim.
  reset = true;
  keepProgressPrice_ = 0;
}

void AngelManager::DontResetBtnClick() {
  if (NothingToExchange()) return;
  if (!DiaEnough(diaNeedPay)) {
    ShortOfDia();
    return;
  }
  ShowAngelConfirmPanel();
  reset = false;
  keepProgressPrice_ = diaNeedPay;
  ShowConfirmDetails();
}

void AngelManager::PayDiaBtnClick() {
  // Checks both parts together, because GetAngel charges the keep-progress part itself after the 5
  // are spent. With a price of 10 for keeping progress the player needs 15; with 12 the claim
  // stops here and nothing is taken.
  const int price = kPaidClaimDia + (reset ? 0 : keepProgressPrice_);
  if (!DiaEnough(price)) {
    ShortOfDia();
    return;
  }
  SaveData::FlushGroup purchase;
  SpendDia(kPaidClaimDia);
  GetAngel(true);
}

void AngelManager::BuyMultiple() {
  // Sold only while it raises the percentage: upgrades may already have taken it past seven.
  if (SaveData::GetAngelMultiple(SaveData::GetNowType()) >= kBottleMultiple) {
    platform::SetActive(bottle, false);
    return;
  }
  if (!DiaEnough(kBottleDia)) {
    ShortOfDia();
    return;
  }
  SaveData::FlushGroup purchase;
  SpendDia(kBottleDia);
  AddAngelMultiple();
}

void AngelManager::AddAngelMultiple() {
  // Seven percent, never less than the upgrades had already reached.
  const int t = SaveData::GetNowType();
  SaveData::SaveAngelMultiple(std::max(kBottleMultiple, SaveData::GetAngelMultiple(t)), t);
  ShowAngelPanel();
}

void AngelManager::ResetTheme(int t) {
  SaveData::SavePlayerMoney("0", t);
  BusinessManager* bm = BusinessManager::instance;
  for (int b = 10 * t; b < 10 * t + 10; ++b) {
    SaveData::SaveBusinessLevel(b, 0);
    SaveData::SaveBusinessProfitMultipleTemporary(b, BigInteger(1));
    SaveData::SaveBusinessSpeedMultipleTemporary(b, 1);
    for (int id = 0; id < 3; ++id) SaveData::SaveManagerState(b, id, 0);
    SaveData::SaveBusinessLevelLayer(b, 0);
    SaveData::SaveBusinessProductLastTime(b, 0);
    if (bm) {
      // The running cycle goes with the level: nothing is left to pay when the row comes back.
      const auto i = static_cast<std::size_t>(b);
      bm->businessProductLastTime[i] = 0;
      bm->businessSwitchProductState[i] = true;
      bm->lvUpMoney[i] = BigInteger();
      bm->LvUp100Money[i] = BigInteger();
    }
  }
  SaveData::SaveBusinessLevelLayer(20 + t, 0);
  SaveData::SaveUpgradeTimes(0, t);
  SaveData::SaveMoneyUpgradeLayer(0, t);
  SaveData::SaveAngelUpgradeLayer(0, t);
  for (int i = 0; i < kUpgradeRows; ++i) {
    SaveData::SaveMoneyUpgradeUnlockSituation(i, 0, t);
    SaveData::SaveAngelUpgradeUnlockSituation(i, 0, t);
  }
  SaveData::SaveManagerTipsSituationMoney(0, t);
  SaveData::SaveManagerTipsSituationAngel(kManagerTipsAngelStart, t);
  SaveData::SaveUpgradeTipsSituationMoney(0, t);
  SaveData::SaveUpgradeTipsSituationAngel(0, t);
}

void AngelManager::GetAngel(bool pay) {
  // Whatever the screen shows: an exchange of nothing, or during the cooldown, would reset the
  // map for no angels.
  if (NothingToExchange()) {
    platform::SetActive(angelConfirmPanel, false);
    return;
  }
  // The whole exchange, the dia it costs included, reaches the store in one commit.
  SaveData::FlushGroup exchange;
  CalculationManager* wallet = CalculationManager::instance;
  if (!reset && keepProgressPrice_ > 0) {
    if (!DiaEnough(keepProgressPrice_)) {
      ShortOfDia();
      return;
    }
    SpendDia(keepProgressPrice_);
    keepProgressPrice_ = 0;
  }
  if (pay) {
    angelCanGetNum *= BigInteger(12);
    angelCanGetNum /= BigInteger(10);
  }
  const int t = SaveData::GetNowType();
  SaveSettings::AddCount(SaveSettings::Count::exchanges, 1);
  SaveSettings::SaveAmount(SaveSettings::Amount::angels,
                           SaveSettings::GetAmount(SaveSettings::Amount::angels) + angelCanGetNum);
  if (reset) {
    ResetTheme(t);
    if (wallet) {
      wallet->CalculateAngel(angelCanGetNum, t);
      wallet->angelNum = BigInteger();
    }
    if (BusinessManager* bm = BusinessManager::instance) {
      bm->allProfitTheme1 = BigInteger();
      bm->allProfitTheme2 = BigInteger();
      bm->ShowBusinessUI();
    }
    if (UpgradeManager::instance) UpgradeManager::instance->ResetBusiness();
    if (WorkerManager::instance) WorkerManager::instance->ResetBusiness();
  } else if (wallet) {
    wallet->CalculateAngel(angelCanGetNum, t);
    wallet->angelNum = BigInteger();
  }
  if (wallet) platform::SetText(wallet->angelNumInMain[static_cast<std::size_t>(t)], "+0");
  platform::SetActive(angelConfirmPanel, false);
  SaveData::SaveAngelUnlockFirst(1);
  SaveData::SaveReviveTimes(SaveData::GetReviveTimes(t) + 1, t);
  SaveData::SavePlayerAngelMoney("0", t);
  const platform::DateArray end = DateTimeScript::GetNewDateTime(0, 0, 0, kCooldownHours, 0, 0);
  SaveData::SaveAngelExchangeTime(end, t);
  exchangeEnd_[static_cast<std::size_t>(t)] = platform::FromArray(end);
  canExchange = false;
  // This claim is spent: nothing is left for a second one.
  angelCanGetNum = BigInteger();
  PlayAngelAnim();
}

void AngelManager::PlayAngelAnim() {
  if (!flyAngelAnim) return;
  flyAngelAnim->SetActive(true);
  if (flyAngelAnim->animator()) flyAngelAnim->animator()->Play(kFlyState);
  if (flyAngelBurst && flyAngelBurst->particle()) flyAngelBurst->particle()->Restart();
}
