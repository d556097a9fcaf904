/*
 * Runs the game through its fixture and checks the upgrade screen: its cash, angel and dia rows,
 * their prices, the effects of buying, and the hint dots. Tests seed save keys or resources, call
 * Start() so the managers load them, then act by clicks or direct manager calls and compare
 * labels, visible nodes and saved keys. A key written after Start() that the manager holds in
 * memory needs another Start() or a manager call to take effect. Prices are decimal strings, so
 * most expectations are built from the loaded table instead of fixed numbers.
 */
#include <string>

#include "economy/BusinessCatalogue.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "platform/TextResources.h"
#include "progression/ProgressionFixture.h"
#include "progression/UpgradeManager.h"
#include "shell/UIManager.h"

namespace {

using platform::BigInteger;

// Indexed by map. The broken-table tests overwrite these resources and expect the same path in the
// error text.
constexpr const char* kCashTable[2] = {"Scripts/Data/Theme1GoldUpgrade", "Scripts/Data/Theme2GoldUpgrade"};
constexpr const char* kAngelTable[2] = {"Scripts/Data/Theme1AngelUpgrade", "Scripts/Data/Theme2AngelUpgrade"};

// The cash and angel tabs share these slots, so slot 0 is a different upgrade after a tab change.
// With no child the path is the row itself; RowPath(0, "buy") gives "upgrade/list/content/0/buy".
std::string RowPath(int slot, const std::string& child = {}) {
  std::string path = "upgrade/list/content/" + std::to_string(slot);
  return child.empty() ? path : path + "/" + child;
}

// Each layer multiplies a price by 100,000,000, which for decimal text means eight more zeros at
// the end: Zeros(2) is sixteen of them.
std::string Zeros(int layers) { return std::string(8 * static_cast<std::size_t>(layers), '0'); }

class UpgradeManagerTest : public ProgressionTest {
 protected:
  // Looks the instance up on each call, so a test that calls Start() twice holds no reference from
  // the first run.
  UpgradeManager& upgrades() { return *UpgradeManager::instance; }
  // Must return void because ASSERT_TRUE contains a plain return. That return leaves only this
  // helper; the calling test goes on.
  void OpenScreen() { ASSERT_TRUE(game->Click("main/bottom/upgrade")); }
  // Tests compare this with multiples of kRowHeight, which makes it a count of the rows laid out,
  // the dia row included.
  float ContentHeight() { return game->Find("upgrade/list")->scrollView()->contentHeight; }
  // Goes through every slot, not just as many as the current tab needs, so a row left over from
  // the other tab would be counted. The dia row has no slot number and stays out of the count.
  int ShownRows() {
    int n = 0;
    for (int i = 0; i < UpgradeManager::kRowSlots; ++i) n += game->IsShown(RowPath(i)) ? 1 : 0;
    return n;
  }
  // Marks every cash row of theme t but `except` bought.
  void BuyAllCashBut(int t, int except) {
    // The key is the row followed by the map with no separator: row 11 of map 0 ends in "110", row
    // 1 of map 0 in "10". Pass -1 as `except` to mark all twelve. Call it before Start().
    for (int i = 0; i < 12; ++i)
      if (i != except) SetInt("MoneyUpgradeUnlockSituation" + std::to_string(i) + std::to_string(t), 1);
  }
  // Gives the current price with its layer zeros, as a copy. Take it before a purchase or reset
  // when the old value is needed for comparison.
  std::string CashPrice(int t, int row) {
    return upgrades().moneyUpgradeNum[static_cast<std::size_t>(t)][static_cast<std::size_t>(row)];
  }
};

// What a name says its row does: a business word and "收益x" N (profit), "规模+" N (free
// levels), "全部业务收益x" N (the whole map's profit), "天使加成+" N "%" (angel bonus).
struct Effect {
  // Type is 0 for profit, 1 for free levels and 2 for the angel bonus. Business is 0 to 19 for a
  // single one, or 20 + map for a whole map. A name in no known form keeps type -1.
  int type = -1, amount = 0, business = -1;
};

// Tries the two whole-map prefixes first, then each business word followed by an effect word. On
// map 0, "天使加成+2%" becomes {2, 2, 20}.
Effect EffectOfName(const std::string& name, int theme) {
  // Offsets are byte counts, which works because prefix and name share one encoding. std::stoi
  // stops at the first character that is not a digit, so a closing "%" is ignored, and it throws
  // if no number follows.
  auto number = [&](std::size_t from) { return std::stoi(name.substr(from)); };
  const std::string all = "全部业务收益x", angel = "天使加成+";
  if (name.rfind(all, 0) == 0) return {0, number(all.size()), 20 + theme};
  if (name.rfind(angel, 0) == 0) return {2, number(angel.size()), 20 + theme};
  for (int b = 0; b < 20; ++b) {
    const std::string word = business::kTrackNames[static_cast<std::size_t>(b)];
    if (name.rfind(word, 0) != 0) continue;
    // When neither effect word follows, the loop goes on, so a business word that is merely the
    // start of a longer one does not end the search.
    const std::string rest = name.substr(word.size());
    if (rest.rfind("收益x", 0) == 0) return {0, number(word.size() + std::string("收益x").size()), b};
    if (rest.rfind("规模+", 0) == 0) return {1, number(word.size() + std::string("规模+").size()), b};
  }
  return {};
}

// Checks the table columns against the row names, two statements of the same effect, so a column
// edited without its name, or a row shifted against its neighbours, shows up here.
TEST_F(UpgradeManagerTest, ShippedTablesAgreeWithTheirNames) {
  Start();
  const UpgradeManager& u = upgrades();
  const std::size_t cashRows[2] = {12, 12}, angelRows[2] = {13, 15};
  for (std::size_t t = 0; t < 2; ++t) {
    // Sizes are asserted first because a missing row would otherwise just shorten the loop below.
    ASSERT_EQ(u.moneyUpgrade[t].size(), cashRows[t]);
    ASSERT_EQ(u.angelUpgrade[t].size(), angelRows[t]);
    for (bool angel : {false, true}) {
      const auto& names = angel ? u.angelUpgrade[t] : u.moneyUpgrade[t];
      for (std::size_t i = 0; i < names.size(); ++i) {
        // Adds the row's name to each failure message, since the loop alone would not tell which
        // row disagreed.
        SCOPED_TRACE(names[i]);
        const Effect e = EffectOfName(names[i], static_cast<int>(t));
        EXPECT_EQ((angel ? u.angelUpgradeType : u.moneyUpgradeType)[t][i], e.type);
        EXPECT_EQ((angel ? u.angelUpgradeMultiple : u.moneyUpgradeMultiple)[t][i], e.amount);
        EXPECT_EQ((angel ? u.angelUpgradeBusiness : u.moneyUpgradeBusiness)[t][i], e.business);
        const auto price = BigInteger::Parse((angel ? u.angelUpgradeNum : u.moneyUpgradeNum)[t][i]);
        // Has to be an ASSERT: the next line dereferences the optional.
        ASSERT_TRUE(price.has_value());
        EXPECT_GT(*price, BigInteger(0));
      }
    }
  }
}

// `text` replaces the resource at `path`, and `message` is a fragment the error must contain.
// PrintTo makes the test framework print the case name instead of the object's bytes.
struct BadTable {
  const char* name;
  const char* path;
  std::string text;
  const char* message;
  friend void PrintTo(const BadTable& t, std::ostream* os) { *os << t.name; }
};

// Builds a table that loads, as type=amount=business=price, for the cases to damage in one place.
// For map 1, row 4 is "0=3=14=1000", row 10 is "0=9=21=1000" and row 11 is "2=1=21=1000".
std::string CashTable(int theme, const std::string& price = "1000") {
  std::string text;
  for (int i = 0; i < 12; ++i) {
    if (i > 0) text += '\n';
    if (i < 10)
      text += "0=3=" + std::to_string(theme * 10 + i);
    else if (i == 10)
      text += std::string("0=") + (theme == 0 ? "3" : "9") + "=" + std::to_string(20 + theme);
    else
      text += "2=1=" + std::to_string(20 + theme);
    text += "=" + price;
  }
  return text;
}

class UpgradeTableErrors : public ProgressionTest, public ::testing::WithParamInterface<BadTable> {};

// The broken resource must be in place before Start(), which reads it. If nothing is thrown FAIL
// ends the test, and an exception of another type is not caught here and fails it too.
TEST_P(UpgradeTableErrors, StopStartUpNamingFileAndLine) {
  WriteResource(GetParam().path, GetParam().text);
  try {
    Start();
    FAIL() << "started with a broken upgrade table";
  } catch (const platform::ResourceError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(GetParam().path), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    All, UpgradeTableErrors,
    ::testing::Values(BadTable{"trailingLineFeed", kCashTable[0], CashTable(0) + "\n", "line 13"},
                      BadTable{"tooFewRows", kCashTable[1], CashTable(1).substr(0, CashTable(1).rfind('\n')),
                               "line 11: the table needs exactly 12 rows"},
                      BadTable{"shortLine", kCashTable[0], "0=3=0\n" + CashTable(0).substr(CashTable(0).find('\n') + 1),
                               "line 1: a row needs"},
                      BadTable{"typeNotANumber", kCashTable[0],
                               "a=3=0=1\n" + CashTable(0).substr(CashTable(0).find('\n') + 1), "line 1: type"},
                      BadTable{"otherMapsBusiness", kCashTable[1],
                               "0=3=0=1\n" + CashTable(1).substr(CashTable(1).find('\n') + 1), "line 1: business"},
                      BadTable{"priceNotAnAmount", kCashTable[0],
                               "0=3=0=-5\n" + CashTable(0).substr(CashTable(0).find('\n') + 1), "line 1: price"},
                      BadTable{"freeLevelsForAMap", kAngelTable[0], "1=10=20=1", "line 1: free levels"}),
    [](const auto& p) { return std::string(p.param.name); });

// Follows one purchase from the row's labels through payment, saved flag and row removal to the
// profit label on the main screen.
TEST_F(UpgradeManagerTest, BuyingACashUpgradeMultipliesTheProfitLabel) {
  Start();
  SetMoney(0, "1000000");
  const std::string before = game->Text("main/list/0/business/0/panel/progress/profit");
  OpenScreen();
  EXPECT_EQ(game->Text(RowPath(0, "name")), "快餐厅收益x3");
  EXPECT_EQ(game->Text(RowPath(0, "buy/cash/price")), "$" + NumberManager::SwitchNum(CashPrice(0, 0)));
  EXPECT_FALSE(game->IsShown(RowPath(0, "cantBuy")));
  EXPECT_TRUE(game->IsShown(RowPath(1, "cantBuy"))) << "business 1 is locked";
  // Parsed before the click so the payment is checked against the price that was on offer.
  const BigInteger price = Big(CashPrice(0, 0));
  ASSERT_TRUE(game->Click(RowPath(0, "buy")));
  EXPECT_EQ(Big(Money(0)), BigInteger(1000000) - price);
  EXPECT_EQ(GetInt("MoneyUpgradeUnlockSituation00"), 1);
  // The row says "bought" for a moment before it leaves the list.
  EXPECT_TRUE(game->IsShown(RowPath(0, "bought")));
  EXPECT_EQ(game->Text(RowPath(0, "bought/label")), "已购买");
  // Goes slightly past the delay so that the timer has surely run out.
  game->Advance(UpgradeManager::kBoughtSeconds + 0.05);
  EXPECT_FALSE(game->IsShown(RowPath(0)));
  EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(0), BigInteger(3));
  EXPECT_EQ(before, "1");
  EXPECT_EQ(game->Text("main/list/0/business/0/panel/progress/profit"), "3");
}

// With eleven rows already marked, this one click pays, applies the effect, clears the flags and
// raises the layer. All of it must reach the store in a single save, so that no half-finished
// layer can be stored.
TEST_F(UpgradeManagerTest, APurchaseThatCompletesALayerIsOneFlush) {
  BuyAllCashBut(0, 11);
  Start();
  SetMoney(0, "99999999999999999999999999999999999");
  OpenScreen();
  // Counted after the screen is open, because opening it writes the hint markers.
  const int before = store->saves();
  ASSERT_TRUE(game->Click(RowPath(11, "buy")));
  EXPECT_EQ(store->saves(), before + 1);
  EXPECT_EQ(store->unflushedWrites(), 0);
}

TEST_F(UpgradeManagerTest, TheTwelfthCashRowBringsTheListBackAHundredMillionTimesDearer) {
  BuyAllCashBut(0, 11);
  Start();
  // Both prices are copied now, since the purchase below changes them in the manager.
  const std::string last = CashPrice(0, 11);
  const std::string first = CashPrice(0, 0);
  // Cash equal to the price is enough to buy; one less would leave the row covered.
  SetMoney(0, last);
  OpenScreen();
  ASSERT_TRUE(game->Click(RowPath(11, "buy")));
  EXPECT_EQ(GetInt("MoneyUpgradeLayer0"), 1);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(GetInt("MoneyUpgradeUnlockSituation" + std::to_string(i) + "0"), 0) << i;
  EXPECT_EQ(CashPrice(0, 0), first + Zeros(1));
  EXPECT_EQ(CashPrice(0, 11), last + Zeros(1));
  EXPECT_EQ(ShownRows(), 12);
  // The bonus starts at 2, so the row's +1 gives 3. Clearing the bought flags must not take
  // effects back.
  EXPECT_EQ(SaveData::GetAngelMultiple(0), 3) << "the twelfth row's +1% still counts";

  Start();  // the layer survives a restart
  EXPECT_EQ(CashPrice(0, 0), first + Zeros(1));
}

// The digit that ends a layer key is the map. Raising cash on map 1 and angels on map 0 shows that
// neither maps nor currencies mix.
TEST_F(UpgradeManagerTest, LayersOfOneMapRaiseOnlyThatMapsPrices) {
  Start();
  const std::string city = CashPrice(0, 3), town = CashPrice(1, 3);
  const std::string cityAngel = upgrades().angelUpgradeNum[0][2];
  SetInt("MoneyUpgradeLayer1", 1);
  SetInt("AngelUpgradeLayer0", 2);
  Start();
  EXPECT_EQ(CashPrice(0, 3), city);
  EXPECT_EQ(CashPrice(1, 3), town + Zeros(1));
  EXPECT_EQ(upgrades().angelUpgradeNum[0][2], cityAngel + Zeros(2));
  // Unclamped, 2^30 layers would ask for more than eight billion zeros on each price.
  SetInt("MoneyUpgradeLayer1", 1 << 30);
  Start();
  EXPECT_EQ(CashPrice(1, 3).size(), town.size() + 8 * UpgradeManager::kMaxLayers) << "a damaged layer is clamped";
}

// Starts on layer 1 for both currencies, then resets. The table value is not known here, so the
// check adds one layer of zeros to the new price and expects the raised one.
TEST_F(UpgradeManagerTest, AResetBringsThePricesBackToTheTable) {
  SetInt("MoneyUpgradeLayer0", 1);
  SetInt("AngelUpgradeLayer0", 1);
  Start();
  const std::string raised = CashPrice(0, 0);
  const std::string raisedAngel = upgrades().angelUpgradeNum[0][0];
  // What the prestige reset writes for the upgrades, then its call.
  SaveData::SaveMoneyUpgradeLayer(0, 0);
  SaveData::SaveAngelUpgradeLayer(0, 0);
  // Comes after the layers are saved as 0, because the prices it restores depend on them.
  upgrades().ResetBusiness();
  EXPECT_EQ(CashPrice(0, 0) + Zeros(1), raised);
  // Cash is set to the low price exactly, so a scan still using the raised price would return
  // false.
  SetMoney(0, CashPrice(0, 0));
  EXPECT_TRUE(upgrades().MoneyChangeInMainPanel(0)) << "the hint prices the row at its table value";
  EXPECT_EQ(upgrades().angelUpgradeNum[0][0] + Zeros(1), raisedAngel);
}

TEST_F(UpgradeManagerTest, AWholeMapUpgradeIgnoresLockedBusinessesButASingleOneDoesNot) {
  BuyAllCashBut(0, -1);
  // Row 1 belongs to business 1 and row 10 to the whole map. The flags are cleared before Start(),
  // so the game never sees twelve bought rows.
  for (int i : {1, 10}) SetInt("MoneyUpgradeUnlockSituation" + std::to_string(i) + "0", 0);
  Start();
  // More cash than any row costs, so a cover can only come from the lock.
  SetMoney(0, "99999999999999999999999999999999999");
  OpenScreen();
  EXPECT_TRUE(game->IsShown(RowPath(1, "cantBuy"))) << "business 1 is locked";
  EXPECT_FALSE(game->Click(RowPath(1, "buy")));
  EXPECT_FALSE(game->IsShown(RowPath(10, "cantBuy")));
  ASSERT_TRUE(game->Click(RowPath(10, "buy")));
  // Flags written straight to the save bring no multiplier with them, so each business shows just
  // the 3 from row 10.
  for (int b = 0; b < 10; ++b) EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(b), BigInteger(3)) << b;
  EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(10), BigInteger(1)) << "the other map keeps its profit";
}

TEST_F(UpgradeManagerTest, AnAngelBonusRaisesThePercentageAndTheProfits) {
  SetAngels(0, "100");
  Start();
  const std::string before = game->Text("main/list/0/business/0/panel/progress/profit");
  // Changed after `before` was read, so the two labels stand for different angel counts.
  SetAngels(0, "200");
  OpenScreen();
  ASSERT_TRUE(game->Click("upgrade/tabs/angel"));
  const BigInteger left = BigInteger(200) - Big(upgrades().angelUpgradeNum[0][1]);
  // Called directly with the row index; the angel tab opened above decides which table the index
  // refers to.
  upgrades().Upgrade(1);  // 天使加成+2%
  EXPECT_EQ(SaveData::GetAngelMultiple(0), 4);
  EXPECT_EQ(Big(Angels(0)), left);
  // One per cycle at level 1, times (100 + angels × 4) / 100.
  const std::string after = ((BigInteger(100) + left * BigInteger(4)) / BigInteger(100)).ToString();
  EXPECT_EQ(game->Text("main/list/0/business/0/panel/progress/profit"), after);
  // 100 angels at the starting bonus of 2: (100 + 100 × 2) / 100 = 3.
  EXPECT_EQ(before, "3");
}

// Ten free levels take business 0 from 20 to 30. The milestone at 25 lies between the two, so it
// must be awarded although the level never rests on it.
TEST_F(UpgradeManagerTest, FreeLevelsPassMilestonesOnTheWay) {
  SetLevel(0, 20);
  SetAngels(0, "100000000");
  Start();
  OpenScreen();
  ASSERT_TRUE(game->Click("upgrade/tabs/angel"));
  EXPECT_TRUE(game->IsShown(RowPath(4, "buy/angel")));
  EXPECT_FALSE(game->IsShown(RowPath(4, "buy/cash")));
  ASSERT_TRUE(game->Click(RowPath(4, "buy")));  // 快餐厅规模+10
  EXPECT_EQ(Level(0), 30);
  EXPECT_EQ(SaveData::GetBusinessLevelLayer(0), 1) << "the level-25 milestone";
  EXPECT_EQ(game->Text("main/list/0/business/0/panel/levelBadge/level"), "30");
  // The level-up button must already quote the step after the new level, 30 to 31.
  EXPECT_EQ(bm->lvUpMoney[0], bm->PriceFormula(0, 31));
}

TEST_F(UpgradeManagerTest, TheAngelTabShowsItsOwnRowsWithoutTheCashSign) {
  SetAngels(1, "5");
  Start();
  // The shown map has to be switched before the screen opens, as opening picks the map's header
  // and rows.
  SaveData::SaveNowType(1);
  OpenScreen();
  EXPECT_EQ(ShownRows(), 12);
  EXPECT_TRUE(game->IsShown("upgrade/1"));
  EXPECT_FALSE(game->IsShown("upgrade/0"));
  // The "unclicked" picture marks the tab that is not selected, so exactly one of the two is
  // shown.
  EXPECT_FALSE(game->IsShown("upgrade/tabs/cash/unclicked"));
  EXPECT_TRUE(game->IsShown("upgrade/tabs/angel/unclicked"));
  ASSERT_TRUE(game->Click("upgrade/tabs/angel"));
  EXPECT_EQ(upgrades().moneyOrAngel, 1);
  EXPECT_EQ(ShownRows(), 15);
  EXPECT_TRUE(game->IsShown("upgrade/tabs/cash/unclicked"));
  EXPECT_EQ(game->Text(RowPath(0, "buy/angel/price")), upgrades().angelUpgradeNum[1][0]);
  EXPECT_TRUE(game->IsShown(RowPath(0, "cantBuy"))) << "5 angels do not cover " << upgrades().angelUpgradeNum[1][0];
  // Going back to the map with fewer angel rows must hide slots 13 and 14, which the other map had
  // filled.
  SaveData::SaveNowType(0);
  upgrades().ShowAngelUpgradePanel();
  EXPECT_EQ(ShownRows(), 13);
  EXPECT_FLOAT_EQ(ContentHeight(), 14 * UpgradeManager::kRowHeight) << "with the dia row";
}

TEST_F(UpgradeManagerTest, TheDiaUpgradeAtExactlyItsPrice) {
  SetInt("PlayerDia", 150);
  Start();
  OpenScreen();
  // Twelve cash rows and the dia row.
  EXPECT_FLOAT_EQ(ContentHeight(), 13 * UpgradeManager::kRowHeight);
  EXPECT_FALSE(game->IsShown("upgrade/list/content/dia/cantBuy"));
  ASSERT_TRUE(game->Click("upgrade/list/content/dia/buy"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 0);
  EXPECT_EQ(GetInt("DiaUpgradeSituation0"), 1);
  // Business 3 is on the map whose dia upgrade was bought, business 13 on the other, which keeps
  // its factor of 1.
  EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(3), BigInteger(27));
  EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(13), BigInteger(1));
  EXPECT_FALSE(game->IsShown("upgrade/list/content/dia"));
  // A refresh that took the dia row's height off the current value would shrink the list each
  // time; the height must be worked out anew.
  for (int i = 0; i < 3; ++i) upgrades().ShowDiaUpgrade();
  EXPECT_FLOAT_EQ(ContentHeight(), 12 * UpgradeManager::kRowHeight) << "the rows alone, however often refreshed";
  upgrades().ShowMoneyUpgradePanel();
  EXPECT_FLOAT_EQ(ContentHeight(), 12 * UpgradeManager::kRowHeight);
}

// Unlike a covered cash row, the covered dia row still takes the click and answers with the toast
// and the dia window, without touching balance or flag.
TEST_F(UpgradeManagerTest, TheDiaUpgradeOneShortShowsTheWayToMoreDia) {
  SetInt("PlayerDia", 149);
  Start();
  OpenScreen();
  EXPECT_TRUE(game->IsShown("upgrade/list/content/dia/cantBuy"));
  ASSERT_TRUE(game->Click("upgrade/list/content/dia/buy")) << "the button still answers";
  EXPECT_EQ(SaveData::GetPlayerDia(), 149);
  EXPECT_EQ(GetInt("DiaUpgradeSituation0"), 0);
  EXPECT_TRUE(game->IsShown("toast"));
  EXPECT_EQ(game->Text("toast/text"), "您的钻石不够，欢迎购买");
  EXPECT_TRUE(game->IsShown("getDia"));
}

// ---- Hint scans ----

TEST_F(UpgradeManagerTest, CashScanWalksPastWholeMapRowsAndStopsAtALockedBusiness) {
  BuyAllCashBut(0, -1);
  // Leaves row 0 (business 0) and the two whole-map rows to buy. The scan result is one past the
  // last row it could offer, so reaching row 11 gives 12.
  for (int i : {0, 10, 11}) SetInt("MoneyUpgradeUnlockSituation" + std::to_string(i) + "0", 0);
  Start();
  SetMoney(0, "99999999999999999999999999999999999");
  EXPECT_TRUE(upgrades().MoneyChangeInMainPanel(0));
  EXPECT_EQ(upgrades().moneyUpgradeTipsSituationTemp, 12);
  // Row 0 can be bought and row 1 stops the scan, so the result is 1 although rows 10 and 11 are
  // affordable.
  SetInt("MoneyUpgradeUnlockSituation10", 0);  // row 1: business 1, locked
  Start();
  SetMoney(0, "99999999999999999999999999999999999");
  EXPECT_TRUE(upgrades().MoneyChangeInMainPanel(0));
  EXPECT_EQ(upgrades().moneyUpgradeTipsSituationTemp, 1);
}

TEST_F(UpgradeManagerTest, OpeningTheScreenMarksTheHintsSeen) {
  Start();
  SetMoney(0, CashPrice(0, 0));
  ASSERT_TRUE(upgrades().MoneyChangeInMainPanel(0));
  OpenScreen();
  // The scan result of 1 is stored as the seen marker; later scans hint only at rows from there
  // on.
  EXPECT_EQ(GetInt("UpgradeTipsSituationMoney0"), 1);
  EXPECT_FALSE(upgrades().MoneyChangeInMainPanel(0));
  SetInt("UpgradeTipsSituationMoney0", 12);
  // Makes the manager take up the marker written to the save just above. Twelve is past the last
  // row, so nothing is left to hint.
  upgrades().SwichTheme(0);
  EXPECT_FALSE(upgrades().MoneyChangeInMainPanel(0));
}

// The scan before the purchase left 12, which would silence all hints of the new layer if it
// stayed or were written back on closing.
TEST_F(UpgradeManagerTest, AfterALayerTheCashHintsStartOver) {
  BuyAllCashBut(0, 11);
  Start();
  SetMoney(0, CashPrice(0, 11));
  ASSERT_TRUE(upgrades().MoneyChangeInMainPanel(0));
  ASSERT_EQ(upgrades().moneyUpgradeTipsSituationTemp, 12);
  OpenScreen();
  ASSERT_TRUE(game->Click(RowPath(11, "buy")));
  ASSERT_TRUE(game->Click("upgrade/back"));
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(GetInt("UpgradeTipsSituationMoney0", -1), 0);
  SetMoney(0, CashPrice(0, 0));
  EXPECT_TRUE(upgrades().MoneyChangeInMainPanel(0)) << "the first row of the new layer is hinted";
}

// Writing the angel count directly tests the scan alone; CalculateAngel below also lights the dots
// on the upgrade and menu buttons.
TEST_F(UpgradeManagerTest, AngelScanFollowsTheAngels) {
  Start();
  SetAngels(0, upgrades().angelUpgradeNum[0][1]);
  EXPECT_TRUE(upgrades().AngelChangeInMainPanel(0));
  EXPECT_EQ(upgrades().angelUpgradeTipsSituationTemp, 2);
  SetAngels(0, "0");
  EXPECT_FALSE(upgrades().AngelChangeInMainPanel(0));
  CalculationManager::instance->CalculateAngel(Big(upgrades().angelUpgradeNum[0][0]), 0);
  EXPECT_TRUE(game->IsShown("main/bottom/upgrade/tips0"));
  EXPECT_TRUE(game->IsShown("main/bottom/menu/tips0"));
}

// The hint appears as the balance goes from 149 to 150. A flag for each map then keeps it from
// coming back, so the other map can still raise its own.
TEST_F(UpgradeManagerTest, TheDiaHintIsRaisedOncePerMap) {
  Start();
  EXPECT_FALSE(game->IsShown("main/bottom/upgrade/tips0"));
  CalculationManager::instance->CalculateDia(149);
  EXPECT_FALSE(game->IsShown("main/bottom/upgrade/tips0"));
  CalculationManager::instance->CalculateDia(1);
  EXPECT_TRUE(game->IsShown("main/bottom/upgrade/tips0"));
  EXPECT_EQ(GetInt("UpgradeTipsSituationDia0"), 1);
  EXPECT_FALSE(upgrades().DiaChangeInMainPanel());
  SaveData::SaveNowType(1);
  EXPECT_TRUE(upgrades().DiaChangeInMainPanel()) << "the old town's hint is its own";
}

TEST_F(UpgradeManagerTest, TheOpenCashTabFollowsTheCash) {
  Start();
  SetMoney(0, "0");
  OpenScreen();
  EXPECT_TRUE(game->IsShown(RowPath(0, "cantBuy")));
  // Adds exactly the first price to an empty balance while the tab is open; cover and cash label
  // must follow without reopening.
  CalculationManager::instance->CalculateMoney(Big(CashPrice(0, 0)), 0);
  EXPECT_FALSE(game->IsShown(RowPath(0, "cantBuy")));
  EXPECT_EQ(game->Text("upgrade/0/top/money/value"), NumberManager::SwitchNum(CashPrice(0, 0)));
  ASSERT_TRUE(game->Click("upgrade/tabs/angel"));
  // Cash now covers cash row 0, so a refresh that treated the shown angel row as a cash row would
  // wrongly lift its cover.
  CalculationManager::instance->CalculateMoney(BigInteger(1), 0);
  EXPECT_TRUE(game->IsShown(RowPath(0, "cantBuy"))) << "the angel rows keep their own covers";
}

}  // namespace
