/*
 * Applies changes to the player's balances: each Calculate method adds a signed amount to the
 * stored value, then writes the labels that show it. SaveData holds the balances, so the methods
 * reread it after writing instead of keeping a copy. Cash and claimable angels are also announced
 * through signals, while dia, key, angel and boost changes refresh other managers directly where
 * those exist. The Enough checks are separate, so a spender asks first and then passes a negative
 * amount. Awake has to run before cash is shown, because it attaches the counting labels.
 */
#include "economy/CalculationManager.h"

#include <algorithm>
#include <cmath>

#include "boosters/BoostManager.h"
#include "boosters/TaskManager.h"
#include "boosters/ToolManager.h"
#include "economy/BusinessManager.h"
#include "economy/NumberManager.h"
#include "persistence/SaveData.h"
#include "platform/Engine.h"
#include "progression/AngelManager.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "shell/GuideManager.h"
#include "shell/LanguageManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

using platform::BigInteger;

namespace {

bool GuideDone(int step) { return SaveData::GetGuideStepSituation(step) != 0; }

}  // namespace

// The count-up routine captures this, so it has to stop before the object goes. The instance
// pointer is cleared only if it still names this object, which leaves a successor registered.
CalculationManager::~CalculationManager() {
  if (countUp_) platform::Engine::Get().scheduler.StopRoutine(countUp_);
  if (instance == this) instance = nullptr;
}

void CalculationManager::Awake() {
  instance = this;
  for (std::size_t t = 0; t < 2; ++t) moneyCount_[t].Attach(playerMoneyText[t]);
  // Adding zero leaves the balance alone and just fills the label from the store.
  CalculateMoneyBox(0);
  mapMoney = BigInteger::Pow(10, 14);
}

void CalculationManager::Start() {
  // Seeds the mark that RefreshClaimableAngels compares against, so a later gain is announced as a
  // rise only above this count.
  angelNum = AngelManager::instance ? AngelManager::instance->CalculateCanGetAngelNum() : BigInteger();
  platform::SetText(angelNumInMain[0], NumberManager::SwitchNumOf(angelNum, "+"));
  for (int t = 0; t < 2; ++t) ShowHeldAngels(t);
}

std::string CalculationManager::FullAmount(const BigInteger& amount) {
  constexpr std::size_t kMostDigitsInFull = 15;
  std::string digits = amount.Abs().ToString();
  const std::string sign = amount.Sign() < 0 ? "-" : "";
  if (digits.size() <= kMostDigitsInFull) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
      // A comma goes wherever a multiple of three digits remains: for 1234567 that is at i = 1
      // (six left) and i = 4 (three left), giving 1,234,567.
      if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
      grouped += digits[i];
    }
    return sign + "$" + grouped;
  }
  // Four significant digits, cut as the short notation cuts them, never rounded.
  return sign + "$" + digits.substr(0, 1) + "." + digits.substr(1, 3) + " × 10^" + std::to_string(digits.size() - 1);
}

// Reads the stored balance, so a tap during a count shows the final amount, not the one on the
// label.
void CalculationManager::ShowFullMoney(int theme) {
  if (PopTextTipsManager::instance)
    PopTextTipsManager::instance->ShowTips(FullAmount(SaveData::GetPlayerMoneyValue(theme)));
}

void CalculationManager::ShowHeldAngels(int theme) {
  platform::Node* label = angelHeldInMain[theme == 1 ? 1 : 0];
  if (!label) return;
  platform::SetText(label, LanguageManager::Instance().GetValue("天使") + " " +
                               NumberManager::SwitchNumOf(SaveData::GetPlayerAngelValue(theme)));
}

// The sign picks the path: a gain goes through CreditPlayerGain, while zero or a loss is summed
// here and floored at zero. With 100 in cash, -130 gives -30, so a tip appears and 0 is stored. A
// map that isn't on screen gets only the store update, with no label or signal. For one gain,
// claimableAngelsRose fires before cashChanged.
void CalculationManager::CalculateMoney(const BigInteger& money, int theme) {
  // Values, not texts: the amounts stay parsed between credits; the store still gets the text.
  const bool current = theme == SaveData::GetNowType();
  if (money.Sign() > 0) {
    SaveData::CreditPlayerGain(money, theme);
    if (current) RefreshClaimableAngels(theme);
  } else {
    BigInteger sum = SaveData::GetPlayerMoneyValue(theme);
    sum += money;
    if (sum.Sign() < 0) {
      if (PopTextTipsManager::instance) PopTextTipsManager::instance->ShowTips("金钱小于0了");
      sum = BigInteger();
    }
    SaveData::SavePlayerMoneyValue(sum, theme);
  }
  if (!current) return;
  const BigInteger& now = SaveData::GetPlayerMoneyValue(theme);
  moneyCount_[static_cast<std::size_t>(theme)].Show(now, NumberManager::SwitchNumOf(now));
  cashChanged.Emit(theme, now);
}

void CalculationManager::RefreshClaimableAngels(int theme) {
  AngelManager* angels = AngelManager::instance;
  // With exchange off the mark drops to zero as well as the label, so once exchange is possible
  // again any positive count registers as a rise.
  if (!angels || !angels->canExchange) {
    angelNum = BigInteger();
    platform::SetText(angelNumInMain[theme], "+0");
    return;
  }
  temp = angels->CalculateCanGetAngelNum();
  // While this guide step is pending and the mark is at least 16, the signal repeats on every gain
  // even without a rise: 20 staying 20 is still announced. Once the step is done, only a rise
  // emits.
  const bool guidePending = !GuideDone(GuideStep::kAngels);
  // The label only ever counts up here; a reset elsewhere brings it down.
  if (angelNum < temp || (angelNum >= BigInteger(16) && guidePending)) {
    angelNum = temp;
    platform::SetText(angelNumInMain[theme], NumberManager::SwitchNumOf(temp, "+"));
    claimableAngelsRose.Emit(theme, temp);
  }
}

void CalculationManager::ShowDiaText(const std::string& text) {
  platform::SetText(diaNumInMain, text);
  if (ToolManager::instance) platform::SetText(ToolManager::instance->diaNum, text);
  if (BoostManager::instance) platform::SetText(BoostManager::instance->diaNum, text);
}

void CalculationManager::CalculateDia(int dia) {
  // Has to be read before the save, since TimeNumber counts up from it.
  diaBefore = SaveData::GetPlayerDia();
  SaveData::SavePlayerDia(diaBefore + dia);
  const int total = SaveData::GetPlayerDia();
  auto& scheduler = platform::Engine::Get().scheduler;
  // Spending and gains of up to 10 show at once, ending any running count. The other limit is the
  // largest six-digit total: the notation leaves six digits or fewer unshortened, so TimeNumber
  // can write plain digits.
  if (dia <= 10 || total > 999999) {
    if (countUp_) scheduler.StopRoutine(countUp_);
    countUp_ = 0;
    ShowDiaText(NumberManager::SwitchNum(std::to_string(total)));
  } else {
    // One count-up at a time: a new gain restarts it from the total before that gain, so
    // the labels always end at the stored total.
    if (countUp_) scheduler.StopRoutine(countUp_);
    nowTime = 0;
    countUp_ = 0;
    const auto id = scheduler.StartRoutine([this, dia](float dt) { return TimeNumber(dia, dt); });
    // A routine that already finished inside StartRoutine has cleared countUp_; storing its id now
    // would leave a stale one behind.
    if (nowTime < kDiaCountUpSeconds) countUp_ = id;
  }
  if (UpgradeManager::instance && UpgradeManager::instance->DiaChangeInMainPanel()) {
    const int theme = SaveData::GetNowType();
    platform::SetActive(tipsMenu[theme], true);
    platform::SetActive(tipsUpgrade[theme], true);
  }
}

bool CalculationManager::TimeNumber(int plusDia, float dt) {
  // Capping the time makes the last fraction exactly 1, so the final step lands on diaBefore plus
  // the gain. From 100 with a gain of 50, 1.5 seconds shows 125 and 3 seconds shows 150.
  nowTime = std::min(nowTime + dt, kDiaCountUpSeconds);
  ratio = nowTime / kDiaCountUpSeconds;
  const float shown =
      std::ceil(nowTime / kDiaCountUpSeconds * static_cast<float>(plusDia) + static_cast<float>(diaBefore));
  ShowDiaText(std::to_string(static_cast<int32_t>(shown)));
  if (nowTime < kDiaCountUpSeconds) return false;
  countUp_ = 0;
  return true;
}

void CalculationManager::CalculateGold(int gold) {
  SaveData::SavePlayerGold(SaveData::GetPlayerGold() + gold);
  platform::SetText(goldNumInMain, NumberManager::SwitchNum(std::to_string(SaveData::GetPlayerGold())));
}

void CalculationManager::CalculateMoneyBox(int moneyBox) {
  const int v = moneyBox + SaveData::GetPlayerMoneyBox();
  platform::SetText(moneyBoxNumInMain, std::to_string(v));
  SaveData::SavePlayerMoneyBox(v);
}

void CalculationManager::CalculateKey(int Key, int theme) {
  SaveData::SavePlayerKey(SaveData::GetPlayerKey(theme) + Key, theme);
  if (UIManager::instance && UIManager::instance->nowUIType == UIType::task && TaskManager::instance)
    TaskManager::instance->ShowMainBox();
}

void CalculationManager::CalculateAngel(const BigInteger& angel, int theme) {
  SaveData::SavePlayerAngel((SaveData::GetPlayerAngelValue(theme) + angel).ToString(), theme);
  ShowHeldAngels(theme);
  // Each map's businesses are ten consecutive ids, so theme 1 refreshes 10 to 19. This follows the
  // save, so the new angel balance is already stored.
  if (BusinessManager::instance)
    for (int b = 10 * theme; b < 10 * theme + 10; ++b) BusinessManager::instance->FreshBusinessProfit(b);
  if (WorkerManager::instance && WorkerManager::instance->AngelChangeInMainPanel(theme)) {
    platform::SetActive(tipsMenu[theme], true);
    platform::SetActive(tipsManager[theme], true);
  }
  if (UpgradeManager::instance && UpgradeManager::instance->AngelChangeInMainPanel(theme)) {
    platform::SetActive(tipsMenu[theme], true);
    platform::SetActive(tipsUpgrade[theme], true);
  }
}

// Boosts compound: the factor multiplies each business's permanent multiple, so a boost of 3 turns
// 2 into 6, and a second one gives 18. A factor of 1 changes no multiple, and 0 would wipe them
// all out.
void CalculationManager::CalculateBoost(int boost, int theme) {
  const BigInteger factor(boost);
  for (int b = 10 * theme; b < 10 * theme + 10; ++b) {
    SaveData::SaveBusinessProfitMultiplePermanent(b, SaveData::GetBusinessProfitMultiplePermanent(b) * factor);
    if (BusinessManager::instance) BusinessManager::instance->FreshBusinessProfit(b);
  }
  SaveData::SavePlayerBoost(factor, theme);
  const std::string text = NumberManager::SwitchNum(SaveData::GetPlayerBoost(theme));
  platform::SetText(boostNumInMain, text);
  if (BoostManager::instance) platform::SetText(BoostManager::instance->nowMultiple, "x" + text);
}

// Holding exactly the price is enough. Nothing is reserved, so the answer holds only until the
// balance next changes.
bool CalculationManager::MoneyEnough(const BigInteger& money, int theme) const {
  return SaveData::GetPlayerMoneyValue(theme) >= money;
}

bool CalculationManager::AngelEnough(const BigInteger& angel, int theme) const {
  return SaveData::GetPlayerAngelValue(theme) >= angel;
}

bool CalculationManager::DiaEnough(int dia) const { return SaveData::GetPlayerDia() >= dia; }
bool CalculationManager::GoldEnough(int gold) const { return SaveData::GetPlayerGold() >= gold; }
bool CalculationManager::MoneyBoxEnough(int moneyBox) const { return SaveData::GetPlayerMoneyBox() >= moneyBox; }
