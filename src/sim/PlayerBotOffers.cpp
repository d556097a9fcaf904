/*
 * Gathers what the bot could buy on one theme and puts a log10 figure on the income each offer
 * should add, so that amounts of very different size can be compared and added to. Collect first
 * reads the ten row incomes, then has the rows, managers and upgrades appended in that order, with
 * those incomes as their base. Row incomes, level prices, parsed table prices and angel bonuses
 * are kept beside the inputs they were made from and are worked out again only when an input
 * differs. Offers point at prices stored in the book, so they are meant to be used before the next
 * Collect.
 */
#include "sim/PlayerBotOffers.h"

#include <algorithm>
#include <cmath>

#include "economy/BusinessManager.h"
#include "model/Catalogue.h"
#include "model/LevelPrice.h"
#include "persistence/SaveData.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "sim/BotSources.h"
#include "sim/PlayerBot.h"

namespace app {

namespace {

using platform::BigInteger;

// The log10 that stands for an amount of zero. Checks such as income < -1e8 test for it with wide
// slack instead of exact equality.
constexpr double kNone = -1e9;
// Unlocking opens a whole new row of levels, managers and upgrades: valued above its income.
constexpr double kUnlockBonusLog10 = 0.5;
// A player saves up for a milestone within a hundred levels, the largest step of the button.
constexpr int kMilestoneReach = 100;
// How much of a row's income a manager is worth to a player who taps: automation frees the
// player's taps for other rows and earns while away; price cuts make every later level cheaper.
constexpr double kAutomationWorth = 1.0;
// Indexed by the manager's function code; code 0 takes kAutomationWorth instead.
constexpr double kPriceCutWorth[3] = {0, 0.15, 0.6};
// Kept as logarithms because CollectManagers adds them to a row's log10 income: 0.15 becomes about
// -0.82 and 0.6 about -0.22.
const double kManagerWorthLog10[3] = {std::log10(kAutomationWorth), std::log10(kPriceCutWorth[1]),
                                      std::log10(kPriceCutWorth[2])};

// The next milestone of row b above `level`, and its multiplier; {0, 1} when none is left.
std::pair<int, int> NextMilestone(int b, int level) {
  BusinessManager& m = *BusinessManager::instance;
  const auto& levels = m.achievementLevel[static_cast<std::size_t>(b)];
  const auto& multiples = m.achievementLevelMultiple[static_cast<std::size_t>(b)];
  // The tracks run to thousands of rows in rising order: searched, not walked.
  const auto at = std::upper_bound(levels.begin(), levels.end(), level);
  // The search finds the first level strictly above the current one, so a row standing exactly on
  // a milestone gets the following one. With milestones 25 and 50, level 25 gives 50. The same
  // index picks the multiplier, hence the check against the second list's size.
  const auto k = static_cast<std::size_t>(at - levels.begin());
  if (at == levels.end() || k >= multiples.size()) return {0, 1};
  return {*at, std::max(1, multiples[k])};
}

}  // namespace

double OfferBook::RowIncome(int b) {
  RowIncomeEntry& e = incomes_[static_cast<std::size_t>(b)];
  const int level = SaveData::GetBusinessLevel(b);
  if (level <= 0) {
    // A locked row drops its entry, so its income is worked out afresh once it is open again.
    e.known = false;
    return kNone;
  }
  const BusinessManager& m = *BusinessManager::instance;
  const auto i = static_cast<std::size_t>(b);
  const int theme = b / 10;
  // What UnboostedCycleProfit and UnboostedCycleTime are made of.
  const BigInteger& permanent = SaveData::GetBusinessProfitMultiplePermanent(b);
  const BigInteger& temporary = SaveData::GetBusinessProfitMultipleTemporary(b);
  const BigInteger& angels = SaveData::GetPlayerAngelValue(theme);
  const int speedPermanent = SaveData::GetBusinessSpeedMultiplePermanent(b);
  const int speedTemporary = SaveData::GetBusinessSpeedMultipleTemporary(b);
  const int angelMultiple = SaveData::GetAngelMultiple(theme);
  // This comparison has to cover whatever RowIncomeLog10 depends on. A factor added there must
  // also be read, compared and stored here, or a stale income would be returned.
  if (e.known && e.level == level && e.basic == m.basicProfit[i] && e.time == m.productTime[i] &&
      e.speedPermanent == speedPermanent && e.speedTemporary == speedTemporary && e.angelMultiple == angelMultiple &&
      e.profitPermanent == permanent && e.profitTemporary == temporary && e.angels == angels)
    return e.log10;
  e.log10 = RowIncomeLog10(b);
  e.level = level;
  e.basic = m.basicProfit[i];
  e.time = m.productTime[i];
  e.speedPermanent = speedPermanent;
  e.speedTemporary = speedTemporary;
  e.angelMultiple = angelMultiple;
  e.profitPermanent = permanent;
  e.profitTemporary = temporary;
  e.angels = angels;
  e.known = true;
  return e.log10;
}

double OfferBook::ThemeIncome(int theme) {
  double sum = kNone;
  for (int b = theme * 10; b < theme * 10 + 10; ++b) sum = Log10Sum(sum, RowIncome(b));
  return sum;
}

bool OfferBook::UpgradeBought(int theme, int list, int slot) {
  return (list == 0 ? SaveData::GetMoneyUpgradeUnlockSituation(slot, theme)
                    : SaveData::GetAngelUpgradeUnlockSituation(slot, theme)) >= 1;
}

// Works in two stages: the uncut sum is kept per level and count, and the cuts are applied to a
// copy of it. A change of cuts alone therefore skips the summing. The returned reference shows the
// new figure once the same row and slot are priced again.
const BigInteger& OfferBook::LevelPrice(int b, int count, int slot, double& log10) {
  LevelPriceEntry& e = levelPrices_[static_cast<std::size_t>(b)][static_cast<std::size_t>(slot)];
  const int level = SaveData::GetBusinessLevel(b);
  // The cuts the level-up button applies: the row's price-cut managers and half price.
  const int cut1 = SaveData::GetManagerState(b, 1);
  const int cut2 = b < 10 ? SaveData::GetManagerState(b, 2) : 0;
  const bool half = BusinessManager::instance->HalfPriceRunning(b / 10);
  if (e.level == level && e.count == count && e.cut1 == cut1 && e.cut2 == cut2 && e.half == half) {
    log10 = e.log10;
    return e.price;
  }
  if (level != e.level || count != e.count) {
    const model::BusinessFigures& row = model::Figures(b);
    const int end = level + count;
    // Example: a kept sum for levels 11 to 25 (level 10, count 15) serves level 12, count 13 once
    // the prices of 11 and 12 are taken off. A level that fell gives a negative number here and
    // takes the fresh sum, as does the single-level slot, whose count of 1 can't exceed a positive
    // drop.
    const int dropped = level - e.level;
    // The same last level from a higher first one: the levels bought since drop out of the sum
    // (exact sums, far from the capacity, so the result is the one a fresh sum gives).
    if (e.level >= 1 && dropped > 0 && dropped < count && e.level + e.count == end &&
        e.raw.BitLength() + 8 < static_cast<std::size_t>(BigInteger::kCapacityBits)) {
      scratch_.Assign(0);
      e.raw -= model::AddLevelsPrice(scratch_, row.priceBase, row.priceGrowth, e.level + 1, level);
    } else {
      e.raw.Assign(0);
      model::AddLevelsPrice(e.raw, row.priceBase, row.priceGrowth, level + 1, end);
    }
  }
  // The cuts go on a copy; raw must stay uncut, since the next call may subtract uncut level
  // prices from it.
  e.price = e.raw;
  model::ApplyCuts(e.price, b, model::PriceCuts{cut1 >= 1, cut2 >= 1, half});
  // Cuts never bring a price below 1.
  if (e.price.IsZero()) e.price = BigInteger(1);
  e.log10 = Log10(e.price);
  e.level = level;
  e.count = count;
  e.cut1 = cut1;
  e.cut2 = cut2;
  e.half = half;
  log10 = e.log10;
  return e.price;
}

// Text that doesn't parse is remembered too, with valid false and a zero value, so callers must
// check valid before using the price.
const OfferBook::TablePrice& OfferBook::Parsed(TablePrice& kept, const std::string& text) {
  if (kept.known && kept.text == text) return kept;
  const auto value = BigInteger::Parse(text);
  kept.text = text;
  kept.valid = value.has_value();
  kept.value = value.value_or(BigInteger());
  kept.log10 = Log10(kept.value);
  // The kept bonus was worked out for the old price, so it goes with it.
  kept.left.known = false;
  kept.known = true;
  return kept;
}

double OfferBook::BonusLog10(AngelBonus& kept, int theme, const BigInteger& price) {
  const BigInteger& held = SaveData::GetPlayerAngelValue(theme);
  const int multiple = SaveData::GetAngelMultiple(theme);
  if (kept.known && kept.multiple == multiple && kept.held == held && kept.price == price) return kept.log10;
  kept.log10 = AngelBonusPercent(theme, held - price).Log10OfMagnitude();
  kept.multiple = multiple;
  kept.held = held;
  kept.price = price;
  kept.known = true;
  return kept.log10;
}

// The share is a difference of logarithms turned back into a ratio: a bonus of 400 percent that
// would fall to 200 gives 0.5. Managers and angel upgrades keep their result beside their table
// price; other offers use a temporary entry and are worked out on each call.
double OfferBook::AngelFactorLeft(int theme, const Offer& o) {
  static const BigInteger kNothing;
  AngelBonus once;
  AngelBonus* left = &once;
  if (!o.extra && o.kind == kManager && static_cast<std::size_t>(o.index) < managerPrices_.size())
    left = &managerPrices_[static_cast<std::size_t>(o.index)].left;
  if (!o.extra && o.kind == kUpgrade && o.angelTab)
    left = &upgradePrices_[static_cast<std::size_t>(theme)][1][static_cast<std::size_t>(o.index)].left;
  return std::pow(10.0, BonusLog10(*left, theme, *o.price) - BonusLog10(held_, theme, kNothing));
}

// Appends to out without clearing it. The incomes must be read before collecting_ is set, because
// that is what makes CollectedIncome trust the array.
void OfferBook::Collect(int theme, std::vector<Offer>& out) {
  collectedTheme_ = kNone;
  for (int k = 0; k < 10; ++k) {
    collected_[static_cast<std::size_t>(k)] = RowIncome(theme * 10 + k);
    collectedTheme_ = Log10Sum(collectedTheme_, collected_[static_cast<std::size_t>(k)]);
  }
  collecting_ = theme;
  CollectRows(theme, out);
  CollectManagers(theme, out);
  CollectUpgrades(theme, out);
  // From here on CollectedIncome goes back to RowIncome, as no row's tens digit equals -1.
  collecting_ = -1;
}

double OfferBook::CollectedIncome(int b) {
  if (b / 10 != collecting_ || b < 0) return RowIncome(b);
  return collected_[static_cast<std::size_t>(b % 10)];
}

void OfferBook::CollectRows(int theme, std::vector<Offer>& out) {
  BusinessManager& m = *BusinessManager::instance;
  for (int b = theme * 10; b < theme * 10 + 10; ++b) {
    const auto i = static_cast<std::size_t>(b);
    const int level = SaveData::GetBusinessLevel(b);
    if (level <= 0) {
      // Rows unlock in order; only the first locked one is offered.
      Offer o;
      o.kind = kUnlock;
      o.index = b;
      // The unlock price itself: the first row of a map opens for nothing after a reset.
      unlockPrices_[i].Assign(m.basicBusinessLvUpPrice[i]);
      o.price = &unlockPrices_[i];
      o.priceLog10 = Log10(unlockPrices_[i]);
      // Basic profit over cycle time, times 10^0.5. A profit of 60 in 3 seconds is 20 a second,
      // log10 1.30, and with the bonus 1.80, weighed like 63 a second. The lower bounds keep zero
      // out of the logarithms.
      o.gainLog10 = std::log10(static_cast<double>(std::max<int64_t>(1, m.basicProfit[i]))) -
                    std::log10(std::max(0.01, static_cast<double>(m.productTime[i]))) + kUnlockBonusLog10;
      out.push_back(o);
      break;
    }
    const double income = CollectedIncome(b);
    if (income <= kNone / 2) continue;
    // One level, and the levels up to the next milestone, which a player saves up for.
    const auto [milestone, multiple] = NextMilestone(b, level);
    // The single level uses slot 0 and the milestone slot 1, so the two prices of a row don't
    // overwrite each other.
    int slot = 0;
    for (const int count : {1, milestone - level}) {
      const int kept = slot++;
      // With no milestone left the second count is negative and is dropped here.
      if (count < 1 || count > kMilestoneReach) continue;
      Offer o;
      o.kind = kLevelUp;
      o.index = b;
      o.count = count;
      o.price = &LevelPrice(b, count, kept, o.priceLog10);
      // Income is taken to grow in proportion to level, and the milestone's multiplier is added on
      // top, not compounded. From level 20 to a doubling at 25 this gives 5/20 + 1 = 1.25 times
      // the present income.
      double factor = static_cast<double>(count) / level;
      if (milestone > 0 && milestone <= level + count) factor += multiple - 1;
      o.gainLog10 = income + std::log10(factor);
      out.push_back(o);
      // When the next level is itself the milestone, the second offer would repeat the first.
      if (milestone - level <= 1) break;
    }
  }
}

void OfferBook::CollectManagers(int theme, std::vector<Offer>& out) {
  WorkerManager* w = WorkerManager::instance;
  if (!w || w->num.size() < static_cast<std::size_t>(WorkerManager::kRowCount)) return;
  // Resized before any offer takes a pointer into it, since growing the vector can move its
  // entries.
  if (managerPrices_.size() < w->num.size()) managerPrices_.resize(w->num.size());
  const int first = theme == 0 ? 0 : WorkerManager::kTheme1First;
  const int last = theme == 0 ? WorkerManager::kTheme1First : WorkerManager::kRowCount;
  for (int i = first; i < last; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int b = w->business[k];
    const int code = w->function[k];
    if (SaveData::GetBusinessLevel(b) < 1 || SaveData::GetManagerState(b, code) != 0) continue;
    const TablePrice& price = Parsed(managerPrices_[k], w->num[k]);
    const auto& row = w->rows[k];
    // A manager is sold through the button of its own currency and is left out if that button is
    // absent.
    const platform::Node* button = w->moneyOrAngel[k] == 0 ? row.moneyButton : row.angelButton;
    if (!price.valid || !button) continue;
    const double income = CollectedIncome(b);
    if (income < -1e8) continue;
    Offer o;
    o.kind = kManager;
    o.index = i;
    o.inAngels = w->moneyOrAngel[k] != 0;
    o.price = &price.value;
    o.priceLog10 = price.log10;
    // Codes above 2 count as 2. A row earning 1000 a second with a code 1 manager gives 3 - 0.82 =
    // 2.18, or 150 a second.
    o.gainLog10 = income + kManagerWorthLog10[code == 0 ? 0 : std::min(code, 2)];
    out.push_back(o);
  }
}

void OfferBook::CollectUpgrades(int theme, std::vector<Offer>& out) {
  UpgradeManager* u = UpgradeManager::instance;
  if (!u) return;
  const auto t = static_cast<std::size_t>(theme);
  const double themeIncome = collecting_ == theme ? collectedTheme_ : ThemeIncome(theme);
  bool angelsRead = false;
  double angels = kNone;
  for (int list = 0; list < 2; ++list) {
    const bool angel = list == 1;
    const auto& nums = angel ? u->angelUpgradeNum[t] : u->moneyUpgradeNum[t];
    const auto& types = angel ? u->angelUpgradeType[t] : u->moneyUpgradeType[t];
    const auto& amounts = angel ? u->angelUpgradeMultiple[t] : u->moneyUpgradeMultiple[t];
    const auto& businesses = angel ? u->angelUpgradeBusiness[t] : u->moneyUpgradeBusiness[t];
    for (std::size_t k = 0; k < nums.size() && k < static_cast<std::size_t>(UpgradeManager::kRowSlots); ++k) {
      const int i = static_cast<int>(k);
      // Both lists share one button per slot.
      if (UpgradeBought(theme, list, i) || !u->buyButton[k]) continue;
      const int business = businesses[k];
      // A business number of 20 or more means the whole theme, so there is no row level to check
      // and the theme's income is the base.
      if (business < 20 && SaveData::GetBusinessLevel(business) < 1) continue;
      const TablePrice& price = Parsed(upgradePrices_[t][static_cast<std::size_t>(list)][k], nums[k]);
      if (!price.valid) continue;
      const double income = business >= 20 ? themeIncome : CollectedIncome(business);
      if (income < -1e8) continue;
      double worth = 0.05;  // an angel bonus with few angels
      // Tripling a profit adds twice the present income, hence the minus one.
      if (types[k] == UpgradeManager::kProfitMultiple) worth = std::max(1, amounts[k]) - 1.0;
      if (types[k] == UpgradeManager::kFreeLevels && business < 20)
        worth = static_cast<double>(amounts[k]) / std::max(1, SaveData::GetBusinessLevel(business));
      if (types[k] == UpgradeManager::kAngelBonus) {
        if (!angelsRead) angels = Log10(SaveData::GetPlayerAngelValue(theme));
        angelsRead = true;
        // With 1000 angels and an amount of 2 the worth is 1000 * 2 / 100 = 20. The exponent stops
        // at 6, so beyond a million angels the worth no longer grows.
        if (angels > -1e8) worth = std::max(0.05, std::pow(10.0, std::min(6.0, angels)) * amounts[k] / 100.0);
      }
      Offer o;
      o.kind = kUpgrade;
      o.index = i;
      o.inAngels = angel;
      o.angelTab = angel;
      o.price = &price.value;
      o.priceLog10 = price.log10;
      // A multiplier of 1 has a worth of 0; the floor keeps its logarithm finite.
      o.gainLog10 = income + std::log10(std::max(1e-6, worth));
      out.push_back(o);
    }
  }
}

}  // namespace app
