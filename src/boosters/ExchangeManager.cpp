/*
 * Sells gold for the current theme's cash or for dia. The count label and moneyNeed belong
 * together: ShowExchangePanel sets the count to 1 and takes the price from the theme's exchange
 * counter, and each step up or down changes the count by one and the price by a factor of 1000.
 * The panel must therefore be shown before the other cash buttons are used. Exchange pays, raises
 * the counter by the count and shows the panel afresh.
 */
#include "boosters/ExchangeManager.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "boosters/Purchase.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "persistence/SaveData.h"

using platform::BigInteger;

namespace {

constexpr platform::Color kAffordable{1, 1, 1, 1};
constexpr platform::Color kShort{0.898f, 0.282f, 0.231f, 1};
// Past this many steps of ×1000 the price already stands at the largest amount the game
// holds; a damaged counter must not cost a multiplication per unit.
constexpr int kLongestPriceWalk = 700;

// A 1 followed by 33 zeros, parsed once on first use.
const BigInteger& FirstGoldPrice() {
  static const BigInteger price = *BigInteger::Parse("1" + std::string(33, '0'));
  return price;
}

// Two earlier exchanges give 10^33 × 1000² = 10^39. A negative counter counts as 0.
BigInteger PriceAfter(int exchanged) {
  const int steps = std::clamp(exchanged, 0, kLongestPriceWalk);
  return FirstGoldPrice() * BigInteger::Pow(BigInteger(1000), static_cast<unsigned>(steps));
}

const BigInteger& Cash(int theme) { return SaveData::GetPlayerMoneyValue(theme); }

}  // namespace

ExchangeManager::~ExchangeManager() {
  if (instance == this) instance = nullptr;
}

void ExchangeManager::Awake() { instance = this; }

// Reads the count back from its label. The whole text must be a number of at least 1: "12" gives
// 12, while "12a", "0", an empty text or an overflowing number gives 1.
int ExchangeManager::Count() const {
  if (!goldWantToExchangeText || !goldWantToExchangeText->label()) return 1;
  const std::string& text = goldWantToExchangeText->label()->text;
  int count = 1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  return ec == std::errc() && end == text.data() + text.size() && count >= 1 ? count : 1;
}

void ExchangeManager::SetCount(int count) { platform::SetText(goldWantToExchangeText, std::to_string(count)); }

// Call after each change of moneyNeed or cash. Cash equal to the price is enough.
bool ExchangeManager::ShowAffordability() {
  platform::SetText(moneyNeedText, NumberManager::SwitchNumOf(moneyNeed, "$"));
  const bool affordable = Cash(SaveData::GetNowType()) >= moneyNeed;
  platform::SetActive(cantExchange, !affordable);
  if (exchangeButton && exchangeButton->button()) exchangeButton->button()->interactable = affordable;
  if (moneyNeedText && moneyNeedText->label()) moneyNeedText->label()->color = affordable ? kAffordable : kShort;
  return affordable;
}

void ExchangeManager::ShowExchangePanel() {
  const int t = SaveData::GetNowType();
  moneyNeed = PriceAfter(SaveData::GetExchangeGoldNum(t));
  platform::SetText(goldNowText, NumberManager::SwitchNum(std::to_string(SaveData::GetPlayerGold())));
  SetCount(1);
  ShowAffordability();
  if (bottleBg) bottleBg->position = bottleBgRest;
}

void ExchangeManager::AddExchangeNum() {
  const int count = Count();
  // Refused before the price is touched, so the count can't overflow and the two stay in step.
  if (count == std::numeric_limits<int>::max()) return;
  moneyNeed *= BigInteger(1000);
  SetCount(count + 1);
  ShowAffordability();
}

void ExchangeManager::Reduce() {
  const int count = Count();
  if (count <= 1) return;
  moneyNeed /= BigInteger(1000);
  SetCount(count - 1);
  ShowAffordability();
}

void ExchangeManager::Exchange() {
  // The cover normally keeps this button out of reach; cash that fell short since the price
  // was shown must still not buy gold for less.
  if (!ShowAffordability()) return;
  CalculationManager* wallet = CalculationManager::instance;
  if (!wallet) return;
  const int t = SaveData::GetNowType();
  // Read before ShowExchangePanel resets the label to 1.
  const int k = Count();
  boosters::RestartEffect(goldParticle);
  {
    SaveData::FlushGroup group;
    wallet->CalculateMoney(-moneyNeed, t);
    wallet->CalculateGold(k);
    // A negative counter is taken as 0, as in PriceAfter. The sum is tested by subtraction because
    // before + k could itself overflow; it stops at the largest int.
    const int before = std::max(0, SaveData::GetExchangeGoldNum(t));
    SaveData::SaveExchangeGoldNum(
        before > std::numeric_limits<int>::max() - k ? std::numeric_limits<int>::max() : before + k, t);
  }
  boosters::PlaySound(MusicManager::takeGold);
  ShowExchangePanel();
}

void ExchangeManager::ClickDia() {
  const CalculationManager* wallet = CalculationManager::instance;
  if (wallet && wallet->DiaEnough(kDiaPrice))
    DiaExchangeGold();
  else
    boosters::ShowDiaShortage();
}

void ExchangeManager::DiaExchangeGold() {
  {
    SaveData::FlushGroup group;
    // PayDia checks the balance itself and shows the shortage, so no gold is given without payment
    // even when ClickDia is bypassed.
    if (!boosters::PayDia(kDiaPrice)) return;
    if (CalculationManager::instance) CalculationManager::instance->CalculateGold(kDiaGold);
  }
  boosters::PlaySound(MusicManager::takeGold);
  ShowExchangePanel();
}
