// Pending angels, the angel panel and the cooldown check.
#include "progression/AngelManager.h"

#include <algorithm>

#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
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
constexpr int kAdjustSteps = 8;

BigInteger ParseAmount(const std::string& text) { return BigInteger::Parse(text).value_or(BigInteger()); }

BigInteger WalletAngels() {
  const CalculationManager* wallet = CalculationManager::instance;
  if (!wallet || wallet->angelNum.Sign() < 0) return {};
  return wallet->angelNum;
}

void Toast(const char* key) {
  if (PopTextTipsManager::instance) PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue(key));
}

// The largest n ≥ 0 with n·(h·n + a) ≤ money, h = k1 / 2, by integer Newton steps from above.
// Used where a² + 2·k1·money would not fit the integer's capacity; the square-root rule gives
// the same n wherever both fit, since (a + k1·n)² ≤ a² + 2·k1·money ⇔ n·(k1·n/2 + a) ≤ money.
BigInteger PendingByNewton(const BigInteger& a, const BigInteger& money) {
  const BigInteger h(AngelManager::kAngelPriceStep / 2);
  // A price that reached the capacity is dearer than any cash.
  auto fits = [&](const BigInteger& n) {
    const BigInteger price = n * (h * n + a);
    return price != BigInteger::Max() && price <= money;
  };
  // Both bounds lie above the root: a·n ≤ money and h·n² ≤ money.
  BigInteger x = std::min(money / a, (money / h).Sqrt()) + BigInteger(1);
  for (;;) {
    const BigInteger y = (h * x * x + money) / (BigInteger(2) * h * x + a);
    if (y >= x) break;
    x = y;
  }
  // Saturated products near the capacity can leave the last step a little off either way.
  for (int i = 0; i < kAdjustSteps && x.Sign() > 0 && !fits(x); ++i) x -= BigInteger(1);
  for (int i = 0; i < kAdjustSteps && fits(x + BigInteger(1)); ++i) x += BigInteger(1);
  return x;
}

}  // namespace

AngelManager::~AngelManager() {
  if (instance == this) instance = nullptr;
}

void AngelManager::Awake() {
  instance = this;
  diaNeedPay = 10;
  reset = true;
  canExchange = false;
}

void AngelManager::Start() {
  for (int t = 0; t < 2; ++t) exchangeEnd_[static_cast<std::size_t>(t)] = SaveData::GetAngelExchangeTime(t);
}

BigInteger AngelManager::PendingAngels(const BigInteger& angels, const BigInteger& money) {
  if (money.Sign() <= 0) return {};
  // Asked on every credit tick, while the angels held change only at an exchange: their part
  // of the root, a and a², is kept for the angels it was worked out for.
  struct AngelPart {
    BigInteger angels{-1};
    BigInteger a, aa;
  };
  thread_local AngelPart part;
  static const BigInteger kNone;
  const BigInteger& held = angels.Sign() < 0 ? kNone : angels;
  if (part.angels != held) {
    part.a = held;
    part.a *= kAngelPriceStep;
    part.a += kFirstAngelBase;
    part.aa = part.a * part.a;
    part.angels = held;
  }
  thread_local BigInteger d;  // reuses its storage from one credit to the next
  d = money;
  d *= 2 * kAngelPriceStep;
  d += part.aa;
  if (d == BigInteger::Max()) return PendingByNewton(part.a, money);
  BigInteger n = d.Sqrt();
  n -= part.a;
  n /= kAngelPriceStep;
  return n;
}

BigInteger AngelManager::CalculateCanGetAngelNum() {
  const int t = SaveData::GetNowType();
  // Every credit tick: the kept values, no parse.
  return PendingAngels(SaveData::GetPlayerAngelValue(t), SaveData::GetPlayerAngelMoneyValue(t));
}

bool AngelManager::CanGetAngel() {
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
    return "x" + std::to_string(p / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
  }
  percent /= BigInteger(100);
  return NumberManager::SwitchNumOf(percent, "x");
}

void AngelManager::ShowAngelPanel() {
  CalculationManager* wallet = CalculationManager::instance;
  if (!canExchange && wallet) wallet->angelNum = BigInteger();
  const int t = SaveData::GetNowType();
  const int m = SaveData::GetAngelMultiple(t);
  const BigInteger held = ParseAmount(SaveData::GetPlayerAngel(t));
  platform::SetText(angelMultipleNowText, MultipleText(held, m));
  platform::SetText(angelNumNowText, NumberManager::SwitchNumOf(held));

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
  countdownShown_ = -1;
}

bool AngelManager::AngelPanelShown() const {
  return UIManager::instance && UIManager::instance->nowUIType == UIType::angel;
}

void AngelManager::Update(float) { CheckExchangeTime(); }

void AngelManager::CheckExchangeTime() {
  const int t = SaveData::GetNowType() == 1 ? 1 : 0;
  platform::LocalDateTime& end = exchangeEnd_[static_cast<std::size_t>(t)];
  const platform::LocalDateTime now = platform::Engine::Get().clock.Now();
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
  if (CantBtn1 && CantBtn1->activeSelf() && WalletAngels().Sign() > 0) ShowAngelPanel();
}

void AngelManager::SwitchReset(bool a) { reset = a; }

void AngelManager::ShortOfDia() {
  Toast("您的钻石不够，欢迎购买");
  if (UIManager::instance) UIManager::instance->ShowGetDiaPanel();
}
