#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/BigInteger.h"
#include "platform/ManualClock.h"
#include "platform/PreferenceStore.h"
#include "scene/Game.h"
#include "sim/PlayerBotOffers.h"

namespace app {

enum class Strategy { Active, Greedy, Idle };

// One thing the bot could buy: the clicks that buy it, what it costs in the theme's cash
// (or angels), and the income per second it is expected to add.
struct Purchase {
  std::string what;                 // for the timeline, e.g. "level 3", "unlock 4", "manager 0"
  std::vector<std::string> clicks;  // pressed in order on the real controls
  std::vector<std::string> after;   // pressed afterwards whatever happened (the way back)
  platform::BigInteger price;
  bool inAngels = false;
  double gainLog10 = -1e9;  // log10 of the income per second it adds
  int kind = 0;             // PurchaseKind
};

enum PurchaseKind { kUnlock = 0, kLevelUp, kManager, kUpgrade, kOther };

// What happened, for the timeline and the summary.
struct BotEvent {
  double second = 0;
  std::string what;
};

// One exchange of angels: when, on which map, what it paid and the angels held around it.
struct ExchangePaid {
  double second = 0;
  int theme = 0;
  platform::BigInteger angels;  // held after less held before
  double heldBeforeLog10 = 0;   // -1e9 for none
  double heldAfterLog10 = 0;
};

// Plays a headless Game as a player would: taps, buys the purchase with the best return per
// cash, takes free rewards, exchanges angels when that at least doubles the angel factor.
// Everything it does goes through Game::Click on the controls a player sees.
class PlayerBot {
 public:
  // Extra purchases beyond the rows, managers and upgrades, weighed after them.
  using Source = std::function<void(Game&, int theme, std::vector<Purchase>&)>;

  PlayerBot(Game& game, platform::ManualClock& clock, Strategy strategy);

  // Plays `seconds` of game time, thinking about once a second of play.
  void Play(double seconds);

  double second() const { return second_; }
  const std::vector<BotEvent>& events() const { return events_; }
  int purchases() const { return purchases_; }
  int exchanges() const { return exchanges_; }
  const std::vector<ExchangePaid>& exchangesPaid() const { return paid_; }
  // The longest stretch so far, in seconds, with nothing affordable to buy.
  double longestDrought() const { return longestDrought_; }
  double longestDroughtStart() const { return longestDroughtStart_; }

  void AddSource(Source s) { sources_.push_back(std::move(s)); }

  // log10 of the current theme's income per second (automated and tapped rows alike), -inf at 0.
  static double IncomeLog10(int theme);

 private:
  void Think();
  void TapReadyRows(int theme);
  void CollectOffers();
  bool BuyBest(int theme);
  // Presses the controls that buy the offer, then its way back; true when it was bought.
  bool Buy(const Offer& offer);
  bool BuyLevels(const Offer& offer);
  // Idle: back after the time away; the game opens again and the offline earnings are taken.
  void ComeBack();
  void Note(std::string what);
  void LeaveStrayScreens();
  // Notes the first moment since the last exchange that one would double the angel factor.
  void NoteDoubling();

  Game& game_;
  platform::ManualClock& clock_;
  Strategy strategy_;
  std::vector<Source> sources_;
  std::vector<BotEvent> events_;
  OfferBook book_;
  std::vector<Offer> offers_;
  std::vector<Purchase> extras_;  // this think's offers of the added sources
  // Each row's controls, by path.
  struct RowPaths {
    std::string tap, levelUp, unlock;
  };
  std::vector<RowPaths> rowPaths_;
  double second_ = 0;
  // Idle: the moment the session at the screen ends, and the moment the player is back.
  double sessionEnd_ = 0;
  double awayUntil_ = 0;
  std::array<int, 2> revivesSeen_{};
  std::array<platform::BigInteger, 2> heldBefore_;
  std::vector<ExchangePaid> paid_;
  double droughtSince_ = 0;
  double longestDrought_ = 0;
  double longestDroughtStart_ = 0;
  int purchases_ = 0;
  int exchanges_ = 0;
  bool automated_ = false;
  bool claiming_ = false;
  bool exchangeOffered_ = false;
  bool doublingSeen_ = false;  // since the last exchange, one would have doubled the angel factor
  double nextTaskCheck_ = 0;
};

// Marks every step of the tutorial done in a store, before a game opens it: the bot plays as a
// player who followed it, and a save it leaves opens past it.
void MarkTutorialDone(platform::PreferenceStore& store);

// log10 of a non-negative amount; -1e9 for zero.
double Log10(const platform::BigInteger& v);
// log10(10^a + 10^b): adds two amounts given as logarithms.
double Log10Sum(double a, double b);
// The income per second of one row as it runs now, without boosts; -1e9 when it earns nothing.
double RowIncomeLog10(int b);

}  // namespace app
