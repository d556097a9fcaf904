// Pending angels, the angel panel and the cooldown check.
#include "progression/AngelManager.h"

#include <algorithm>

#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "model/Angels.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "shell/LanguageManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

constexpr double kCooldownSeconds = AngelManager::kCooldownHours * 3600.0;
// Below this many hundredths the multiplier is shown with its decimals.
constexpr int64_t kPlainMultipleBelow = 100'000'000;

// A missing wallet or a negative count reads as zero, so callers need no check of their own.
BigInteger WalletAngels() {
  const CalculationManager* wallet = CalculationManager::instance;
  if (!wallet || wallet->angelNum.Sign() < 0) return {};
  return wallet->angelNum;
}

void Toast(const char* key) {
  if (PopTextTipsManager::instance) PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue(key));
}

}  // namespace

AngelManager::~AngelManager() {
  if (instance == this) instance = nullptr;
}

void AngelManager::Awake() {
  instance = this;
  diaNeedPay = 10;
  reset = true;
  // Exchanges stay closed until CheckExchangeTime has found the cooldown over.
  canExchange = false;
}

void AngelManager::Start() {
  // The frame check reads only this copy, so whatever stores a new cooldown end must update
  // exchangeEnd_ too, as GetAngel does.
  for (int t = 0; t < 2; ++t) exchangeEnd_[static_cast<std::size_t>(t)] = SaveData::GetAngelExchangeTime(t);
}

BigInteger AngelManager::PendingAngels(const BigInteger& angels, const BigInteger& money) {
  return model::PendingAngels(angels, money);
}

BigInteger AngelManager::CalculateCanGetAngelNum() {
  const int t = SaveData::GetNowType();
  // Every credit tick: the kept values, no parse.
  return PendingAngels(SaveData::GetPlayerAngelValue(t), SaveData::GetPlayerAngelMoneyValue(t));
}

bool AngelManager::CanGetAngel() {
  // One earlier exchange on the first map, or standing on the second, is enough. Otherwise all ten
  // businesses of the first map must be owned and kUnlockAngels angels be pending.
  if (SaveData::GetReviveTimes(0) > 0 || SaveData::GetNowType() == 1) return true;
  for (int b = 0; b < 10; ++b)
    if (SaveData::GetBusinessLevel(b) < 1) return false;
  return WalletAngels() >= BigInteger(kUnlockAngels);
}

void AngelManager::AngelBtnClick() {
  if (!CanGetAngel()) {
    Toast("未解锁");
    return;
  }
  if (UIManager::instance) UIManager::instance->SwitchUI(static_cast<int>(UIType::angel));
  ShowAngelPanel();
  // The countdown shows from the first frame of the panel.
  CheckExchangeTime();
}

int AngelManager::KeepProgressPrice(const BigInteger& pending) {
  const int digits = static_cast<int>(pending.Abs().ToString().size());
  // Counts the full groups of three digits after the leading digit. Up to 9 digits the price is
  // 10, with 10 digits q is 3 and the price 15, and from 61 digits on the cap of 100 holds.
  const int q = (digits - 1) / 3;
  return std::min(10 + 5 * std::max(0, q - 2), 100);
}

std::string AngelManager::MultipleText(const BigInteger& angels, int m) {
  // The factor in hundredths, 100 + angels·m, with its two decimals (x2.50 for 75 angels at
  // 2 %); from a million on, the short notation's own precision takes over.
  BigInteger percent = angels.Sign() > 0 ? angels * BigInteger(std::max(m, 0)) : BigInteger();
  percent += BigInteger(100);
  if (percent < BigInteger(kPlainMultipleBelow)) {
    const int64_t p = percent.ToInt64();
    const int64_t cents = p % 100;
    // The padding zero matters for small fractions: 5 angels at 1 % make 105 hundredths, shown as
    // x1.05 and not x1.5.
    return "x" + std::to_string(p / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
  }
  percent /= BigInteger(100);
  return NumberManager::SwitchNumOf(percent, "x");
}

void AngelManager::ShowAngelPanel() {
  CalculationManager* wallet = CalculationManager::instance;
  // During the cooldown the wallet's pending angels are dropped. This must come before
  // WalletAngels is read below, so that the panel offers nothing.
  if (!canExchange && wallet) wallet->angelNum = BigInteger();
  const int t = SaveData::GetNowType();
  const int m = SaveData::GetAngelMultiple(t);
  const BigInteger& held = SaveData::GetPlayerAngelValue(t);
  platform::SetText(angelMultipleNowText, MultipleText(held, m));
  platform::SetText(angelNumNowText, NumberManager::SwitchNumOf(held));

  // This snapshot is the amount GetAngel will grant. The price and both previews are worked out
  // from it, so they have to be refreshed together.
  angelCanGetNum = WalletAngels();
  const BigInteger after = angelCanGetNum + held;
  diaNeedPay = KeepProgressPrice(angelCanGetNum);
  for (platform::Node* label : diaNeedPayText) platform::SetText(label, std::to_string(diaNeedPay));
  const bool nothing = angelCanGetNum.IsZero();
  platform::SetActive(CantBtn0, nothing);
  platform::SetActive(CantBtn1, nothing);
  platform::SetText(angelMultipleNextText, MultipleText(after, m));
  platform::SetText(angelNumNextText, NumberManager::SwitchNumOf(after));
  const LanguageManager& lang = LanguageManager::Instance();
  platform::SetText(angelMultipleEachText,
                    lang.GetValue("每个天使提供") + std::to_string(m) + lang.GetValue("%的收益加成！"));
  platform::SetActive(bottle, m < kBottleMultiple);  // offered only while it raises the percentage
  if (bottleBg) bottleBg->position = {0, -1000};
  // No remaining time equals -1, so the next check writes the countdown text again.
  countdownShown_ = -1;
}

bool AngelManager::AngelPanelShown() const {
  return UIManager::instance && UIManager::instance->nowUIType == UIType::angel;
}

void AngelManager::Update(float) { CheckExchangeTime(); }

// Keeps canExchange current even while the panel is closed, because the exchange itself relies on
// it. Only the countdown and the buttons wait for the panel to be open.
void AngelManager::CheckExchangeTime() {
  const int t = SaveData::GetNowType() == 1 ? 1 : 0;
  platform::LocalDateTime& end = exchangeEnd_[static_cast<std::size_t>(t)];
  const platform::LocalDateTime now = platform::Engine::Get().clock.Now();
  // cooldownKnown_ forces the first calculation, when the remembered moments are still defaults
  // and prove nothing.
  if (!cooldownKnown_ || now != cooldownAt_ || end != cooldownEnd_) {
    cooldownLeft_ = platform::SecondsBetween(now, end);
    cooldownAt_ = now;
    cooldownEnd_ = end;
    cooldownKnown_ = true;
  }
  double left = cooldownLeft_;
  if (left > kCooldownSeconds) {
    // A clock set back (or a damaged save) must not stretch the cooldown beyond its two hours.
    end = platform::AddHours(now, kCooldownHours);
    // end refers into exchangeEnd_, so memory and store are corrected together. With the clock set
    // back a day, some 26 hours left become 2, and the moved end makes the next call calculate
    // afresh.
    SaveData::SaveAngelExchangeTime(platform::ToArray(end), t);
    left = kCooldownSeconds;
  }
  if (left > 0) {
    canExchange = false;
    if (!AngelPanelShown()) return;
    platform::SetActive(lastTimeObj, true);
    const auto whole = static_cast<int64_t>(left);
    // The text changes once a second.
    if (whole == countdownShown_) return;
    countdownShown_ = whole;
    const LanguageManager& lang = LanguageManager::Instance();
    platform::SetText(lastTimeText,
                      lang.GetValue("还有") + DateTimeScript::ShowTime(whole) + lang.GetValue("可再次兑换"));
    return;
  }
  canExchange = true;
  if (!AngelPanelShown()) return;
  platform::SetActive(lastTimeObj, false);
  countdownShown_ = -1;
  // An active CantBtn1 means the panel was last drawn with nothing to exchange. Once angels are
  // pending again it is redrawn, which switches the button off and so keeps this from repeating
  // every frame. canExchange is already true here, so the redraw does not clear the wallet.
  if (CantBtn1 && CantBtn1->activeSelf() && WalletAngels().Sign() > 0) ShowAngelPanel();
}

void AngelManager::SwitchReset(bool a) { reset = a; }

void AngelManager::ShortOfDia() {
  Toast("您的钻石不够，欢迎购买");
  if (UIManager::instance) UIManager::instance->ShowGetDiaPanel();
}
