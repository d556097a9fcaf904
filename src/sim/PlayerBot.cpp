#include "sim/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "boosters/GiftManager.h"
#include "bridge/VexManager.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "model/state/StoredValues.h"
#include "persistence/SaveData.h"
#include "progression/UpgradeManager.h"
#include "progression/WorkerManager.h"
#include "shell/GuideManager.h"
#include "shell/UIManager.h"
#include "sim/BotSources.h"

namespace app {

namespace {

constexpr double kNone = -1e9;
// A player saves up for a purchase for at most a quarter of an hour of real waiting. Waits are
// reckoned on the unboosted income, so a running rocket or double profit, which shorten the
// real wait, widen the horizon by as much.
constexpr double kPatienceSeconds = 900;
// Idle play: five minutes at the screen, then away until eight hours have passed.
constexpr double kIdleSession = 5 * 60;
constexpr double kIdleCycle = 8 * 3600;
// How often the task screen is looked at.
constexpr double kTaskCheckSeconds = 60;
// An angel purchase must leave the income at least this many times what it was.
constexpr double kAngelBuyMargin = 1.1;

std::string RowPath(int b, const char* control) {
  return "main/list/" + std::to_string(b / 10) + "/business/" + std::to_string(b) + "/" + control;
}

}  // namespace

void MarkTutorialDone(platform::PreferenceStore& store) {
  for (int step = 0; step < GuideManager::kStepCount; ++step) store.SetInt(model::stored::GuideKey(step), 1);
}

double Log10(const platform::BigInteger& v) { return v.Sign() <= 0 ? kNone : v.Log10OfMagnitude(); }

double Log10Sum(double a, double b) {
  if (a < b) std::swap(a, b);
  // Sixteen digits below, 1 + 10^(b - a) rounds to 1 and the sum is a: no powers worked out.
  if (b <= kNone / 2 || b - a < -16) return a;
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
    : game_(game), clock_(clock), strategy_(strategy), sessionEnd_(kIdleSession) {
  for (int b = 0; b < 20; ++b) rowPaths_.push_back({RowPath(b, "tap"), RowPath(b, "levelUp"), RowPath(b, "unlock")});
  // A save played before counts its own exchanges; only those made here are told.
  for (int t = 0; t < 2; ++t) {
    revivesSeen_[static_cast<std::size_t>(t)] = SaveData::GetReviveTimes(t);
    heldBefore_[static_cast<std::size_t>(t)] = SaveData::GetPlayerAngelValue(t);
  }
  exchanges_ = revivesSeen_[0] + revivesSeen_[1];
}

void PlayerBot::Note(std::string what) { events_.push_back({second_, std::move(what)}); }

void PlayerBot::Play(double seconds) {
  const double end = second_ + seconds;
  while (second_ < end) {
    if (awayUntil_ > second_) {
      // Away: the game is closed and only the clock runs, across calls, until the player is back.
      const double step = std::min(end, awayUntil_) - second_;
      clock_.Advance(step);
      second_ += step;
      if (second_ >= awayUntil_) ComeBack();
      continue;
    }
    // Rows still tapped by hand want a quick eye; an automated game is checked less often.
    bool tapping = false;
    const int theme = SaveData::GetNowType();
    for (int b = theme * 10; b < theme * 10 + 10; ++b)
      if (SaveData::GetBusinessLevel(b) > 0 && SaveData::GetManagerState(b, 0) < 1) tapping = true;
    double step = std::min(end - second_, tapping ? 0.5 : 5.0);
    if (strategy_ == Strategy::Idle) step = std::min(step, std::max(sessionEnd_ - second_, 0.0));
    if (step > 0) {
      game_.Advance(step);
      second_ += step;
      Think();
    }
    if (strategy_ == Strategy::Idle && second_ >= sessionEnd_) {
      // The session is over: away until the eight-hour cycle that began with it ends.
      game_.Pause();
      awayUntil_ = sessionEnd_ - kIdleSession + kIdleCycle;
    }
  }
}

void PlayerBot::ComeBack() {
  // The offline offer shows on opening; the session's first think collects it.
  game_.Resume();
  sessionEnd_ = second_ + kIdleSession;
}

void PlayerBot::Think() {
  CollectOffers();
  // A note the game shows past the tutorial (the first exchange's) is read and closed.
  if (GuideManager* guide = GuideManager::instance; guide && guide->ShownStep() >= 0)
    Press(game_, "main/guide/" + std::to_string(guide->ShownStep()) + "/bubble/ok");
  if (!automated_) {
    for (int b = 0; b < 20 && !automated_; ++b) automated_ = SaveData::GetManagerState(b, 0) >= 1;
    if (automated_) Note("first automation");
  }
  if (!exchangeOffered_) {
    // Sixteen angels pending with the whole city open: the first exchange is on offer.
    static const platform::BigInteger kSixteenAngels(int64_t{23149600000000});
    bool allOpen = true;
    for (int b = 0; b < 10; ++b) allOpen = allOpen && SaveData::GetBusinessLevel(b) >= 1;
    if (allOpen && SaveData::GetPlayerAngelMoneyValue(0) >= kSixteenAngels) {
      exchangeOffered_ = true;
      Note("exchange available");
    }
  }
  const int revives = SaveData::GetReviveTimes(0) + SaveData::GetReviveTimes(1);
  if (revives > exchanges_) {
    exchanges_ = revives;
    doublingSeen_ = false;
    Note("exchange " + std::to_string(revives));
    // What it paid: the angels held on the map that reset, before and after.
    for (int t = 0; t < 2; ++t) {
      const int n = SaveData::GetReviveTimes(t);
      if (n == revivesSeen_[static_cast<std::size_t>(t)]) continue;
      revivesSeen_[static_cast<std::size_t>(t)] = n;
      const platform::BigInteger& held = SaveData::GetPlayerAngelValue(t);
      const platform::BigInteger& before = heldBefore_[static_cast<std::size_t>(t)];
      paid_.push_back({second_, t, held - before, Log10(before), Log10(held)});
    }
  }
  for (int t = 0; t < 2; ++t) heldBefore_[static_cast<std::size_t>(t)] = SaveData::GetPlayerAngelValue(t);
  NoteDoubling();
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
    if (GiftManager::instance && GiftManager::GiftDue() && VexManager::instance &&
        VexManager::instance->VideoAllowed(VexManager::Reward::takeGift))
      Press(game_, "main/side/gift");
  }
  // What needs neither a video nor dia, every player takes.
  if (std::string took = TakeFreeRewards(game_, theme); !took.empty()) {
    Note(std::move(took));
    // A money box may have brought the doubling exchange within reach this very think.
    NoteDoubling();
  }
  if (ExchangeAngelsIfWorth(game_, theme, strategy_ == Strategy::Active)) return;
  TapReadyRows(theme);
  // A few purchases a think: enough to spend a windfall, bounded so one think stays cheap.
  for (int i = 0; i < 8 && BuyBest(theme); ++i) {
  }
}

void PlayerBot::NoteDoubling() {
  if (doublingSeen_ || !ExchangeWouldDouble(SaveData::GetNowType())) return;
  doublingSeen_ = true;
  Note("doubling exchange " + std::to_string(exchanges_ + 1));
}

void PlayerBot::LeaveStrayScreens() {
  // A screen that opened by itself (a gift, a prompt) is closed the way a player would.
  UIManager* ui = UIManager::instance;
  if (!ui) return;
  if (ui->nowUIType == UIType::main) {
    // A prompt over the main screen (a rating, say) is closed too.
    for (platform::Node* panel : ui->mainPanelChildPanel)
      if (panel && panel->activeInHierarchy()) ClickWayBack(game_, *panel);
    return;
  }
  if (strategy_ == Strategy::Active && TakeGift(game_)) Note("gift");
  platform::Node* screen = ui->UIPanel[static_cast<int>(ui->nowUIType)];
  if (!screen || !ClickWayBack(game_, *screen)) ui->ReturnFormerUI();
}

void PlayerBot::CollectOffers() {
  if (game_.IsShown("offline")) Press(game_, "offline/card/collect");
}

void PlayerBot::TapReadyRows(int theme) {
  BusinessManager& m = *BusinessManager::instance;
  for (int b = theme * 10; b < theme * 10 + 10; ++b) {
    const auto i = static_cast<std::size_t>(b);
    if (SaveData::GetBusinessLevel(b) <= 0 || SaveData::GetManagerState(b, 0) >= 1) continue;
    if (m.businessProductLastTime[i] <= 0) Press(game_, rowPaths_[i].tap);
  }
}

bool PlayerBot::BuyBest(int theme) {
  offers_.clear();
  book_.Collect(theme, offers_);
  if (!sources_.empty()) {
    extras_.clear();
    for (const Source& s : sources_) s(game_, theme, extras_);
    for (const Purchase& p : extras_) {
      Offer o;
      o.kind = p.kind;
      o.inAngels = p.inAngels;
      o.extra = &p;
      o.price = &p.price;
      o.priceLog10 = Log10(p.price);
      o.gainLog10 = p.gainLog10;
      offers_.push_back(o);
    }
  }
  // The added sources may have played on the game; without them nothing changed since Collect.
  const double income = sources_.empty() ? book_.CollectedThemeIncome() : book_.ThemeIncome(theme);
  const double cash = Log10(SaveData::GetPlayerMoneyValue(theme));
  BusinessManager& m = *BusinessManager::instance;
  const double horizon = kPatienceSeconds * (m.RocketRunning(theme) ? 2 : 1) * (m.DoubleProfitRunning(theme) ? 2 : 1);
  // Past the horizon's digits a wait needs no power worked out.
  const double horizonLog10 = std::log10(horizon) + 0.05;
  const Offer* best = nullptr;
  // The purchase that pays for itself soonest, counting the wait to afford it: buying a cheap
  // level now beats waiting for a better deal that the level brings closer.
  double bestSeconds = std::numeric_limits<double>::infinity();
  double bestWait = 0;
  // Meanwhile, what can be bought now and pays for itself before the best deal is affordable
  // does not delay it.
  const Offer* quick = nullptr;
  double quickPayback = std::numeric_limits<double>::infinity();
  bool anyAffordable = false;
  // Angels are spent only on what earns more than the angel bonus they leave with: the best
  // such buy goes first, as it costs no cash.
  const Offer* angelBuy = nullptr;
  double angelBest = kAngelBuyMargin;
  for (const Offer& p : offers_) {
    if (!p.inAngels || !(SaveData::GetPlayerAngelValue(theme) >= *p.price)) continue;
    anyAffordable = true;
    const double ratio = std::pow(10.0, std::clamp(p.gainLog10 - income, -300.0, 300.0));
    const double net = (1 + ratio) * book_.AngelFactorLeft(theme, p);
    if (net > angelBest) {
      angelBest = net;
      angelBuy = &p;
    }
  }
  for (const Offer& p : offers_) {
    if (p.inAngels) continue;  // angels come only from an exchange, and are weighed above
    const bool affordable = SaveData::GetPlayerMoneyValue(theme) >= *p.price;
    anyAffordable = anyAffordable || affordable;
    const double price = p.priceLog10;
    const double payback = std::pow(10.0, std::clamp(price - p.gainLog10, -300.0, 300.0));
    // Out of reach and slower to pay back than the best so far: its wait can only add.
    if (!affordable && !(payback < bestSeconds)) continue;
    double wait = 0;
    if (!affordable) {
      if (income < kNone / 2) continue;
      // Far below the price, 1 - cash/price rounds to 1 and the missing part is the price.
      const double missing = cash - price < -20
                                 ? price
                                 : price + std::log10(std::max(1e-12, 1 - std::pow(10.0, std::min(0.0, cash - price))));
      if (missing - income > horizonLog10) continue;
      wait = std::pow(10.0, std::min(300.0, missing - income));
      if (wait > horizon) continue;
    }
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
  if (!best || !Buy(*best)) return false;
  ++purchases_;
  if (best->kind == kLevelUp) return true;
  if (best->extra)
    Note(best->extra->what);
  else if (best->kind == kUnlock)
    Note("unlock " + std::to_string(best->index));
  else if (best->kind == kManager)
    Note("manager " + std::to_string(best->index));
  else
    Note(std::string(best->angelTab ? "angel upgrade " : "upgrade ") + std::to_string(best->index));
  return true;
}

bool PlayerBot::Buy(const Offer& o) {
  if (o.extra) {
    bool bought = true;
    for (const std::string& click : o.extra->clicks)
      if (!(bought = Press(game_, click))) break;
    for (const std::string& click : o.extra->after) Press(game_, click);
    return bought;
  }
  const auto i = static_cast<std::size_t>(o.index);
  if (o.kind == kUnlock) return Press(game_, rowPaths_[i].unlock);
  if (o.kind == kLevelUp) return BuyLevels(o);
  if (o.kind == kManager) {
    WorkerManager& w = *WorkerManager::instance;
    const auto& row = w.rows[i];
    const std::string path = (w.moneyOrAngel[i] == 0 ? row.moneyButton : row.angelButton)->Path();
    const bool bought = Press(game_, "main/bottom/manager") && Press(game_, path);
    Press(game_, "manager/back");
    return bought;
  }
  UpgradeManager& u = *UpgradeManager::instance;
  const std::string path = u.buyButton[i]->Path();
  const bool bought =
      Press(game_, "main/bottom/upgrade") && (!o.angelTab || Press(game_, "upgrade/tabs/angel")) && Press(game_, path);
  Press(game_, "upgrade/back");
  return bought;
}

bool PlayerBot::BuyLevels(const Offer& o) {
  // Exactly `count` levels: ones, tens and hundreds, each in its mode; the mode button steps
  // x1 -> x10 -> x100 -> Max -> x1. The modes are taken in the button's order from the one
  // shown, so the walk passes Max (which prices every row's Max afresh) only when it must.
  const auto i = static_cast<std::size_t>(o.index);
  int mode = BusinessManager::instance->LvUpType();
  const int counts[3] = {o.count % 10, o.count / 10 % 10, o.count / 100};
  const int first = mode < 3 ? mode : 0;
  for (int k = 0; k < 3; ++k) {
    const int want = (first + k) % 3;
    const int n = counts[want];
    if (n == 0) continue;
    for (; mode != want; mode = (mode + 1) % 4)
      if (!Press(game_, "main/boostBar/lvUpType")) return false;
    for (int j = 0; j < n; ++j)
      if (!Press(game_, rowPaths_[i].levelUp)) return false;
  }
  return true;
}

}  // namespace app
