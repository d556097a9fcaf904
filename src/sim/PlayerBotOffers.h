#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/BigInteger.h"

namespace app {

struct Purchase;

// One thing the bot weighs: which control buys it, its price (held by the OfferBook) and the
// income per second it is expected to add.
struct Offer {
  int kind = 0;                     // PurchaseKind
  int index = 0;                    // the row of a level or unlock, the manager's table row, the upgrade's slot
  int count = 0;                    // levels bought at once
  bool inAngels = false;            // paid in the theme's angels
  bool angelTab = false;            // an upgrade of the angel list
  const Purchase* extra = nullptr;  // an offer from an added source
  const platform::BigInteger* price = nullptr;
  double priceLog10 = 0;
  double gainLog10 = -1e9;  // log10 of the income per second it adds
};

// What the bot can buy, worked out again only where what it depends on changed: a level's
// price only when the row's level, price cuts or half price changed, a row's income only when
// its factors did, a table price only when its text did. The figures are those the game's own
// formulas give, so the bot decides as if it worked everything out anew on every think.
class OfferBook {
 public:
  // The offers of the theme in the order the bot weighs them: the rows (the first locked one's
  // unlock, each open row's next level and the levels to its next milestone), then the
  // managers, then the upgrades of the cash and the angel list.
  void Collect(int theme, std::vector<Offer>& out);

  // As PlayerBot::IncomeLog10 and RowIncomeLog10, kept with the factors each row's was made
  // from: the game's state keeps them typed, so comparing them costs little.
  double RowIncome(int b);
  double ThemeIncome(int theme);
  // ThemeIncome as the last Collect read it, for weighing its offers with nothing changed since.
  double CollectedThemeIncome() const { return collectedTheme_; }

  // The price of `count` levels of row b from its current level, priced by the model's rules as
  // the level-up button prices them; `slot` 0 keeps one level, 1 the milestone.
  const platform::BigInteger& LevelPrice(int b, int count, int slot, double& log10);

  // What share of the angel bonus is left after spending the offer's price in the theme's angels.
  double AngelFactorLeft(int theme, const Offer& offer);

 private:
  struct RowIncomeEntry {
    bool known = false;
    int level = 0;
    int64_t basic = 0;
    float time = 0;
    int speedPermanent = 0, speedTemporary = 0, angelMultiple = 0;
    platform::BigInteger profitPermanent, profitTemporary, angels;
    double log10 = -1e9;
  };
  struct LevelPriceEntry {
    int level = -1, count = 0, cut1 = -1, cut2 = -1;
    bool half = false;
    platform::BigInteger raw;    // the levels' prices before any cut
    platform::BigInteger price;  // as the level-up button charges it
    double log10 = -1e9;
  };
  // log10 of the angel bonus with `held` angels less `price`, for the multiple it was taken at.
  struct AngelBonus {
    bool known = false;
    int multiple = 0;
    platform::BigInteger held, price;
    double log10 = 0;
  };
  struct TablePrice {
    bool known = false;
    std::string text;
    bool valid = false;
    platform::BigInteger value;
    double log10 = -1e9;
    AngelBonus left;  // what spending it leaves
  };

  // A row's income as this Collect read it: nothing changes while the offers are gathered,
  // so each row is checked against its factors once, not for each offer that asks.
  double CollectedIncome(int b);

  const TablePrice& Parsed(TablePrice& kept, const std::string& text);
  double BonusLog10(AngelBonus& kept, int theme, const platform::BigInteger& price);
  void CollectRows(int theme, std::vector<Offer>& out);
  void CollectManagers(int theme, std::vector<Offer>& out);
  void CollectUpgrades(int theme, std::vector<Offer>& out);

  // Whether an upgrade of the theme's list was bought.
  static bool UpgradeBought(int theme, int list, int slot);

  std::array<RowIncomeEntry, 20> incomes_{};
  int collecting_ = -1;  // the theme whose rows collected_ holds, during a Collect
  std::array<double, 10> collected_{};
  double collectedTheme_ = -1e9;
  std::array<std::array<LevelPriceEntry, 2>, 20> levelPrices_{};
  std::array<platform::BigInteger, 20> unlockPrices_{};
  std::vector<TablePrice> managerPrices_;
  std::array<std::array<std::array<TablePrice, 15>, 2>, 2> upgradePrices_{};  // theme, list, slot
  AngelBonus held_;                                                           // the bonus with nothing spent
  platform::BigInteger scratch_;
};

}  // namespace app
