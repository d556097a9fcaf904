#include "app/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "app/BotSources.h"
#include "boosters/GiftManager.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "persistence/SaveData.h"
#include "shell/UIManager.h"

namespace app {

namespace {

constexpr double kNone = -1e9;
// A purchase is worth waiting for while the current income pays it within this time.
constexpr double kWaitHorizonSeconds = 120;
// Unlocking opens a whole new row of levels, managers and upgrades: valued above its income.
constexpr double kUnlockBonusLog10 = 0.5;
// Idle play: five minutes at the screen, then away until eight hours have passed.
constexpr double kIdleSession = 5 * 60;
constexpr double kIdleCycle = 8 * 3600;
// The farthest milestone the bot saves up for, in levels.
constexpr int kMilestoneReach = 100;
// How often the task screen is looked at.
constexpr double kTaskCheckSeconds = 60;
// An angel purchase must leave the income at least this many times what it was.
constexpr double kAngelBuyMargin = 1.1;

// What share of the angel bonus is left after spending `price` of the theme's angels.
double AngelFactorLeft(int theme, const platform::BigInteger& price) {
  const platform::BigInteger& held = SaveData::GetPlayerAngelValue(theme);
  return std::pow(10.0, AngelBonusPercent(theme, held - price).Log10OfMagnitude() -
                            AngelBonusPercent(theme, held).Log10OfMagnitude());
}

std::string RowPath(int b, const char* control) {
  return "main/list/" + std::to_string(b / 10) + "/business/" + std::to_string(b) + "/" + control;
}

// The next milestone of row b above `level`, and its multiplier; {0, 1} when none is left.
std::pair<int, int> NextMilestone(int b, int level) {
  BusinessManager& m = *BusinessManager::instance;
  const auto& levels = m.achievementLevel[static_cast<std::size_t>(b)];
  const auto& multiples = m.achievementLevelMultiple[static_cast<std::size_t>(b)];
  for (std::size_t k = 0; k < levels.size() && k < multiples.size(); ++k)
    if (levels[k] > level) return {levels[k], std::max(1, multiples[k])};
  return {0, 1};
}

// Clicks that buy exactly `count` levels of row b: hundreds, tens and ones, each in its mode;
// the mode button steps x1 → x10 → x100 → Max → x1.
std::vector<std::string> LevelUpClicks(int b, int count, int mode) {
  std::vector<std::string> clicks;
  const struct {
    int size;
    int mode;
  } units[] = {{100, 2}, {10, 1}, {1, 0}};
  for (const auto& u : units) {
    const int n = count / u.size;
    count %= u.size;
    if (n == 0) continue;
    while (mode != u.mode) {
      clicks.emplace_back("main/boostBar/lvUpType");
      mode = (mode + 1) % 4;
    }
    for (int i = 0; i < n; ++i) clicks.push_back(RowPath(b, "levelUp"));
  }
  return clicks;
}

}  // namespace

double Log10(const platform::BigInteger& v) { return v.Sign() <= 0 ? kNone : v.Log10OfMagnitude(); }

double Log10Sum(double a, double b) {
  if (a < b) std::swap(a, b);
  if (b <= kNone / 2) return a;
  return a + std::log10(1 + std::pow(10.0, b - a));
}

double RowIncomeLog10(int b) {
  BusinessManager& m = *BusinessManager::instance;
  if (SaveData::GetBusinessLevel(b) <= 0) return kNone;
  const double profit = Log10(m.UnboostedCycleProfit(b));
  const float cycle = m.UnboostedCycleTime(b);
  if (profit <= kNone / 2 || cycle <= 0) return kNone;
  return profit - std::log10(static_cast<double>(cycle));
}

double PlayerBot::IncomeLog10(int theme) {
  double sum = kNone;
  for (int b = theme * 10; b < theme * 10 + 10; ++b) sum = Log10Sum(sum, RowIncomeLog10(b));
  return sum;
}

PlayerBot::PlayerBot(Game& game, platform::ManualClock& clock, Strategy strategy)
    : game_(game), clock_(clock), strategy_(strategy), sessionLeft_(kIdleSession) {
  AddSource(AddManagerPurchases);
  AddSource(AddUpgradePurchases);
}

void PlayerBot::Note(std::string what) { events_.push_back({second_, std::move(what)}); }

void PlayerBot::Play(double seconds) {
  const double end = second_ + seconds;
  while (second_ < end) {
    // Rows still tapped by hand want a quick eye; an automated game is checked less often.
    bool tapping = false;
    const int theme = SaveData::GetNowType();
    for (int b = theme * 10; b < theme * 10 + 10; ++b)
      if (SaveData::GetBusinessLevel(b) > 0 && SaveData::GetManagerState(b, 0) < 1) tapping = true;
    const double step = std::min(end - second_, tapping ? 0.5 : 5.0);
    game_.Advance(step);
    second_ += step;
    Think();
    if (strategy_ == Strategy::Idle) {
      sessionLeft_ -= step;
      if (sessionLeft_ <= 0) {
        const double away = std::min(kIdleCycle - kIdleSession, end - second_);
        if (away > 0) AwayFor(away);
        sessionLeft_ = kIdleSession;
      }
    }
  }
}

void PlayerBot::AwayFor(double seconds) {
  game_.Pause();
  clock_.Advance(seconds);
  second_ += seconds;
  game_.Resume();
  game_.Advance(0.5);
  CollectOffers();
}

void PlayerBot::Think() {
  CollectOffers();
  if (!automated_) {
    for (int b = 0; b < 20 && !automated_; ++b) automated_ = SaveData::GetManagerState(b, 0) >= 1;
    if (automated_) Note("first automation");
  }
  if (!exchangeOffered_) {
    // Sixteen angels pending with the whole city open: the first exchange is on offer.
    static const platform::BigInteger kSixteenAngels(int64_t{23149600000000});
    bool allOpen = true;
    for (int b = 0; b < 10; ++b) allOpen = allOpen && SaveData::GetBusinessLevel(b) >= 1;
    const auto earned = platform::BigInteger::Parse(SaveData::GetPlayerAngelMoney(0));
    if (allOpen && earned && *earned >= kSixteenAngels) {
      exchangeOffered_ = true;
      Note("exchange available");
    }
  }
  const int revives = SaveData::GetReviveTimes(0) + SaveData::GetReviveTimes(1);
  if (revives > exchanges_) {
    exchanges_ = revives;
    doublingSeen_ = false;
    Note("exchange " + std::to_string(revives));
  }
  if (!doublingSeen_ && ExchangeWouldDouble(SaveData::GetNowType())) {
    doublingSeen_ = true;
    Note("doubling exchange " + std::to_string(exchanges_ + 1));
  }
  // Claims on the task screen take a few thinks (reward overlays play between taps).
  if (second_ >= nextTaskCheck_ || claiming_) {
    claiming_ = ClaimTasksStep(game_);
    if (!claiming_) nextTaskCheck_ = second_ + kTaskCheckSeconds;
    if (claiming_) return;
  }
  LeaveStrayScreens();
  const int theme = SaveData::GetNowType();
  if (strategy_ == Strategy::Active) {
    TakeFreeBoosts(game_, theme);
    if (GiftManager::instance && GiftManager::GiftDue()) game_.Click("main/side/gift");
  }
  if (strategy_ != Strategy::Idle || sessionLeft_ > 0)
    if (ExchangeAngelsIfWorth(game_, theme, strategy_ == Strategy::Active)) return;
  TapReadyRows(theme);
  // A few purchases a think: enough to spend a windfall, bounded so one think stays cheap.
  for (int i = 0; i < 8 && BuyBest(theme); ++i) {
  }
}

void PlayerBot::LeaveStrayScreens() {
  // A screen that opened by itself (a gift, a prompt) is closed the way a player would.
  UIManager* ui = UIManager::instance;
  if (!ui || ui->nowUIType == UIType::main) return;
  if (strategy_ == Strategy::Active && TakeGift(game_)) Note("gift");
  platform::Node* screen = ui->UIPanel[static_cast<int>(ui->nowUIType)];
  if (!screen || !ClickWayBack(game_, *screen)) ui->ReturnFormerUI();
}

void PlayerBot::CollectOffers() {
  if (game_.IsShown("offline")) game_.Click("offline/card/collect");
}

void PlayerBot::TapReadyRows(int theme) {
  BusinessManager& m = *BusinessManager::instance;
  for (int b = theme * 10; b < theme * 10 + 10; ++b) {
    const std::size_t i = static_cast<std::size_t>(b);
    if (SaveData::GetBusinessLevel(b) <= 0 || SaveData::GetManagerState(b, 0) >= 1) continue;
    if (m.businessProductLastTime[i] <= 0) game_.Click(RowPath(b, "tap"));
  }
}

void PlayerBot::CollectPurchases(int theme, std::vector<Purchase>& out) {
  BusinessManager& m = *BusinessManager::instance;
  for (int b = theme * 10; b < theme * 10 + 10; ++b) {
    const int level = SaveData::GetBusinessLevel(b);
    if (level <= 0) {
      // Rows unlock in order; only the first locked one is offered.
      Purchase p;
      p.what = "unlock " + std::to_string(b);
      p.kind = kUnlock;
      p.clicks = {RowPath(b, "unlock")};
      const std::size_t i = static_cast<std::size_t>(b);
      // The unlock price itself: the first row of a map opens for nothing after a reset.
      p.price = platform::BigInteger(m.basicBusinessLvUpPrice[i]);
      p.gainLog10 = std::log10(static_cast<double>(std::max<int64_t>(1, m.basicProfit[i]))) -
                    std::log10(std::max(0.01, static_cast<double>(m.productTime[i]))) + kUnlockBonusLog10;
      out.push_back(std::move(p));
      break;
    }
    const double income = RowIncomeLog10(b);
    if (income <= kNone / 2) continue;
    // One level, and the levels up to the next milestone, which a player saves up for.
    const auto [milestone, multiple] = NextMilestone(b, level);
    for (const int count : {1, milestone - level}) {
      // A player saves up for a milestone within a hundred levels, the largest step of the button.
      if (count < 1 || count > kMilestoneReach) continue;
      Purchase p;
      p.what = "level " + std::to_string(b);
      p.kind = kLevelUp;
      p.clicks = LevelUpClicks(b, count, m.LvUpType());
      p.price = m.ShowBusinessLvUpPrice(b, count);
      double factor = static_cast<double>(count) / level;
      if (milestone > 0 && milestone <= level + count) factor += multiple - 1;
      p.gainLog10 = income + std::log10(factor);
      out.push_back(std::move(p));
      if (milestone - level <= 1) break;
    }
  }
  for (const Source& s : sources_) s(game_, theme, out);
}

bool PlayerBot::BuyBest(int theme) {
  scratch_.clear();
  CollectPurchases(theme, scratch_);
  CalculationManager& wallet = *CalculationManager::instance;
  const double income = IncomeLog10(theme);
  const double cash = Log10(platform::BigInteger::Parse(SaveData::GetPlayerMoney(theme)).value_or(0));
  const Purchase* best = nullptr;
  // The purchase that pays for itself soonest, counting the wait to afford it: buying a cheap
  // level now beats waiting for a better deal that the level brings closer.
  double bestSeconds = std::numeric_limits<double>::infinity();
  double bestWait = 0;
  // Meanwhile, what can be bought now and pays for itself before the best deal is affordable
  // does not delay it.
  const Purchase* quick = nullptr;
  double quickPayback = std::numeric_limits<double>::infinity();
  bool anyAffordable = false;
  // Angels are spent only on what earns more than the angel bonus they leave with: the best
  // such buy goes first, as it costs no cash.
  const Purchase* angelBuy = nullptr;
  double angelBest = kAngelBuyMargin;
  for (const Purchase& p : scratch_) {
    if (!p.inAngels || !wallet.AngelEnough(p.price, theme)) continue;
    anyAffordable = true;
    const double ratio = std::pow(10.0, std::clamp(p.gainLog10 - income, -300.0, 300.0));
    const double net = (1 + ratio) * AngelFactorLeft(theme, p.price);
    if (net > angelBest) {
      angelBest = net;
      angelBuy = &p;
    }
  }
  for (const Purchase& p : scratch_) {
    if (p.inAngels) continue;  // angels come only from an exchange, and are weighed above
    const bool affordable = wallet.MoneyEnough(p.price, theme);
    anyAffordable = anyAffordable || affordable;
    const double price = Log10(p.price);
    double wait = 0;
    if (!affordable) {
      if (income < kNone / 2) continue;
      const double missing = price + std::log10(std::max(1e-12, 1 - std::pow(10.0, std::min(0.0, cash - price))));
      wait = std::pow(10.0, std::min(300.0, missing - income));
      if (wait > kWaitHorizonSeconds * 30) continue;
    }
    const double payback = std::pow(10.0, std::clamp(price - p.gainLog10, -300.0, 300.0));
    if (wait + payback < bestSeconds) {
      bestSeconds = wait + payback;
      bestWait = wait;
      best = &p;
    }
    if (affordable && payback < quickPayback) {
      quickPayback = payback;
      quick = &p;
    }
  }
  if (anyAffordable) {
    droughtSince_ = second_;
  } else if (second_ - droughtSince_ > longestDrought_) {
    longestDrought_ = second_ - droughtSince_;
    longestDroughtStart_ = droughtSince_;
  }
  if (best && bestWait > 0) best = quick && quickPayback < bestWait ? quick : nullptr;
  if (angelBuy) best = angelBuy;
  if (!best) return false;
  bool bought = true;
  for (const std::string& click : best->clicks)
    if (!(bought = game_.Click(click))) break;
  for (const std::string& click : best->after) game_.Click(click);
  if (!bought) return false;
  ++purchases_;
  if (best->kind != kLevelUp) Note(best->what);
  return true;
}

}  // namespace app
