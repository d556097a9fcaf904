/*
 * Checks the manager screen through a running game: loading the 50-row table, hiring with cash or
 * angels, the price cuts that hiring brings to the business code, the list layout, and the scans
 * behind the hint dots. Tests write save keys or a replacement table, call Start() to load them,
 * then click or call the manager and read back keys, nodes and prices. Rows 0 to 29 belong to the
 * city and 30 to 49 to the old town. Within the city, rows 10 to 19 cost angels and lie between
 * two blocks of cash rows, which shapes many of the scan cases.
 */
#include <map>
#include <set>
#include <string>

#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "platform/TextResources.h"
#include "progression/ProgressionFixture.h"
#include "progression/WorkerManager.h"
#include "shell/UIManager.h"
#include "support/ManagerTable.h"

namespace {

using platform::BigInteger;

// Rows are numbered across both maps while each map has its own list, so row 33 is
// "manager/1/list/content/33". Any row from 30 on goes to the old town's list.
std::string RowPath(int row, const std::string& child = {}) {
  std::string path = "manager/" + std::to_string(row < 30 ? 0 : 1) + "/list/content/" + std::to_string(row);
  return child.empty() ? path : path + "/" + child;
}

class WorkerManagerTest : public ProgressionTest {
 protected:
  WorkerManager& workers() { return *WorkerManager::instance; }
  // ASSERT_TRUE needs a void function, and a failure returns from this helper only.
  void OpenScreen() { ASSERT_TRUE(game->Click("main/bottom/manager")); }
  // Tests divide the expected height into rows of kRowHeight; hired rows must not take up space in
  // it.
  float ContentHeight(int theme) {
    return game->Find("manager/" + std::to_string(theme) + "/list")->scrollView()->contentHeight;
  }
};

// Checks the rules that the rest of the code relies on when it turns a row number into a map, a
// currency and a kind of manager.
TEST_F(WorkerManagerTest, ShippedTableGivesEachBusinessOneManagerOfEachCode) {
  Start();
  const WorkerManager& m = workers();
  ASSERT_EQ(m.function.size(), 50u);
  std::set<std::pair<int, int>> pairs;
  for (int row = 0; row < 50; ++row) {
    const std::size_t i = static_cast<std::size_t>(row);
    SCOPED_TRACE(row);
    const int theme = row < 30 ? 0 : 1;
    // Businesses 0 to 9 give 0 for the city and 10 to 19 give 1 for the old town.
    EXPECT_EQ(m.business[i] / 10, theme);
    // The city has functions 0 to 2, the old town only 0 and 1.
    EXPECT_LE(m.function[i], theme == 0 ? 2 : 1);
    EXPECT_EQ(m.moneyOrAngel[i] != 0, theme == 0 && row >= 10 && row < 20);
    if (theme == 0) {
      EXPECT_EQ(m.function[i], row / 10) << "automation, then the angel cut, then the deep cut";
    }
    EXPECT_TRUE(BigInteger::Parse(m.num[i]).has_value()) << m.num[i];
    pairs.emplace(m.business[i], m.function[i]);
  }
  // Ten city businesses with three functions and ten old-town ones with two make 50 pairs. A set
  // drops duplicates, so 50 entries from 50 rows means that none repeats.
  EXPECT_EQ(pairs.size(), 50u) << "each (business, function) pair once";
}

// `text` stands in for the whole manager table, and `message` is a fragment expected in the error.
struct BadTable {
  const char* name;
  std::string text;
  const char* message;
  friend void PrintTo(const BadTable& t, std::ostream* os) { *os << t.name; }
};

class WorkerTableErrors : public ProgressionTest, public ::testing::WithParamInterface<BadTable> {};

// The table is written before Start(), which must refuse it with an error that gives both the path
// and the line.
TEST_P(WorkerTableErrors, StopStartUpNamingFileAndLine) {
  WriteResource("Scripts/Data/manager", GetParam().text);
  try {
    Start();
    FAIL() << "started with a broken manager table";
  } catch (const platform::ResourceError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Scripts/Data/manager"), std::string::npos) << what;
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
  }
}

// Changes the first match only. `from` must occur in the text: otherwise find returns npos and
// replace throws std::out_of_range.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    All, WorkerTableErrors,
    ::testing::Values(
        BadTable{"trailingLineFeed", ManagerTable() + "\n", "line 51"},
        BadTable{"tooFewRows", ManagerTable().substr(0, ManagerTable().rfind('\n')),
                 "line 49: the table needs exactly 50"},
        BadTable{"shortLine", Replace(ManagerTable(), "0=1=0=1000", "0=1=0"), "line 2: a row needs"},
        BadTable{"functionNotANumber", Replace(ManagerTable(), "0=1=0=1000", "x=1=0=1000"), "line 2: function"},
        BadTable{"priceNotANumber", Replace(ManagerTable(), "0=1=0=1000", "0=1=0=1k"), "line 2: price"},
        BadTable{"angelRowInCash", Replace(ManagerTable(), "1=0=1=1000", "1=0=0=1000"), "line 11"},
        BadTable{"wrongBusiness", Replace(ManagerTable(), "0=1=0=1000", "0=11=0=1000"), "line 2"},
        BadTable{"pairTwice", Replace(ManagerTable(), "0=1=0=1000", "0=0=0=1000"), "line 2: this business already"},
        BadTable{"deepCutInOldTown", Replace(ManagerTable(), "1=19=0=1000", "2=19=0=1000"), "line 50"}),
    [](const auto& p) { return std::string(p.param.name); });

// The blanks and the carriage return must be gone from the stored price as well, since it is kept
// as text and compared as "1500".
TEST_F(WorkerManagerTest, SpacesAndCarriageReturnsAroundFieldsAreRead) {
  WriteResource("Scripts/Data/manager", Replace(ManagerTable(), "0=1=0=1000", " 0 = 1 =0= 1500 \r"));
  Start();
  EXPECT_EQ(workers().business[1], 1);
  EXPECT_EQ(workers().num[1], "1500");
}

TEST_F(WorkerManagerTest, HiringAutomationWithCashRunsTheBusinessWithoutTaps) {
  Start();
  // Exactly the price of row 0, so the balance after hiring is 0.
  SetMoney(0, "1000");
  OpenScreen();
  EXPECT_TRUE(game->IsShown("manager/0"));
  EXPECT_FALSE(game->IsShown("manager/1"));
  EXPECT_EQ(game->Text(RowPath(0, "cash/price")), "$1000");
  EXPECT_FALSE(game->IsShown(RowPath(0, "cantBuy")));
  EXPECT_TRUE(bm->clickIma[0]->activeSelf());

  ASSERT_TRUE(game->Click(RowPath(0, "cash")));
  EXPECT_TRUE(Hired(0, 0));
  EXPECT_EQ(Money(0), "0");
  // The row says "hired" for a moment before it leaves the list.
  EXPECT_TRUE(game->IsShown(RowPath(0, "bought")));
  EXPECT_EQ(game->Text(RowPath(0, "bought/label")), "已雇佣");
  // The result is ignored on purpose: whether the button still answers while "hired" is showing
  // does not matter, only that the balance stays put.
  game->Click(RowPath(0, "cash"));
  EXPECT_EQ(Money(0), "0") << "a manager is hired once";
  game->Advance(WorkerManager::kBoughtSeconds + 0.05);
  EXPECT_FALSE(game->IsShown(RowPath(0)));
  // One of the city's thirty rows is gone, and the list closes up behind it.
  EXPECT_FLOAT_EQ(ContentHeight(0), 29 * WorkerManager::kRowHeight);
  EXPECT_FALSE(bm->clickIma[0]->activeSelf()) << "the tap prompt goes";
  EXPECT_GT(bm->businessProductLastTime[0], 0) << "the first cycle starts at once";

  ASSERT_TRUE(game->Click("manager/back"));
  // Ten seconds could bring about ten cycles; the check asks for 8 to leave room for the start and
  // end of a cycle.
  game->Advance(10);
  EXPECT_GE(Big(Money(0)), BigInteger(8)) << "about one per second from business 0, no taps";
  EXPECT_FALSE(bm->clickIma[0]->activeSelf());
}

TEST_F(WorkerManagerTest, AnAngelRowCostsAngelsNotCash) {
  Start();
  // Cash is given as well, so that a payment from the wrong balance would show.
  SetMoney(0, "5");
  SetAngels(0, "30");
  // Opens business 1; a row whose business is locked is covered and cannot be clicked.
  SetLevel(1, 1);
  OpenScreen();
  const int row = 11;  // price cut of business 1, priced in angels
  const std::string price = workers().num[row];
  EXPECT_TRUE(game->IsShown(RowPath(row, "angel")));
  EXPECT_FALSE(game->IsShown(RowPath(row, "cash")));
  EXPECT_EQ(game->Text(RowPath(row, "angel/price")), price);
  ASSERT_TRUE(game->Click(RowPath(row, "angel")));
  EXPECT_TRUE(Hired(1, 1));
  EXPECT_EQ(Money(0), "5");
  EXPECT_EQ(Big(Angels(0)), BigInteger(30) - Big(price));
}

// Payment and hired flag must be stored together. Two saves would leave a moment where the cash is
// gone and the manager not yet hired.
TEST_F(WorkerManagerTest, APurchaseReachesTheStoreInOneFlush) {
  Start();
  SetMoney(0, "2000");
  OpenScreen();
  // Taken after opening the screen, which saves the hint markers.
  const int before = store->saves();
  ASSERT_TRUE(game->Click(RowPath(0, "cash")));
  EXPECT_EQ(store->saves(), before + 1);
  EXPECT_EQ(store->unflushedWrites(), 0) << "the cash spent rides in the same commit";
}

// Calls BuyManager directly, past the covers and hidden rows of the screen, so its own checks must
// turn away a hired row, a row of the other map, and the indexes just outside 0 to 49.
TEST_F(WorkerManagerTest, HiredRowsOfOtherMapsOrTwiceAreNotSold) {
  Start();
  SetMoney(0, "100000");
  SetMoney(1, "100000");
  Hire(0, 0);
  workers().BuyManager(0);
  workers().BuyManager(35);  // an old-town row while the city is shown
  workers().BuyManager(50);
  workers().BuyManager(-1);
  EXPECT_EQ(Money(0), "100000");
  EXPECT_EQ(Money(1), "100000");
  EXPECT_FALSE(Hired(15, 0));
}

// The business code applies the cuts; hiring must bring the level-up button's price (which a
// click pays) up to date at once.
struct CutCase {
  // The level-up price after hiring `row` is the full price times numerator / denominator.
  const char* name;
  int theme;
  int row;
  int business;
  int numerator, denominator;
  friend void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }
};

class WorkerPriceCuts : public WorkerManagerTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(WorkerPriceCuts, TheNextLevelUpCostsTheCutPrice) {
  const CutCase& c = GetParam();
  // Replaces the table with one whose rows cost 10, so that both the angel and the cash rows are
  // affordable with the balances below.
  WriteResource("Scripts/Data/manager", ManagerTable({}, "10"));
  SetLevel(c.business, 20);
  SetMoney(c.theme, "1000000000");
  SetAngels(c.theme, "1000");
  Start();
  // BuyManager refuses rows of a map that is not shown, so the old town must be on screen first.
  if (c.theme == 1) {
    SaveData::SaveNowType(1);
    bm->ShowBusinessUI();
  }
  const BigInteger full = bm->PriceFormula(c.business, 21);
  // Confirms that no cut applies yet; otherwise the comparison after hiring would prove nothing.
  ASSERT_EQ(bm->lvUpMoney[static_cast<std::size_t>(c.business)], full);
  workers().BuyManager(c.row);
  // Multiplies before dividing, since whole-number division drops the remainder: 15 × 9 / 10 is
  // 13, while 15 / 10 × 9 would be 9.
  const BigInteger cut = full * BigInteger(c.numerator) / BigInteger(c.denominator);
  EXPECT_EQ(bm->lvUpMoney[static_cast<std::size_t>(c.business)], cut);
  // Read after hiring, because a row priced in cash has already taken its 10 from this balance.
  const BigInteger before = Big(Money(c.theme));
  bm->BusinessLvUpClick(c.business);
  EXPECT_EQ(Money(c.theme), (before - cut).ToString());
}

// Row 12 is the angel cut and row 22 the deep cut of business 2; row 42 is the old town's cut for
// business 12.
INSTANTIATE_TEST_SUITE_P(All, WorkerPriceCuts,
                         ::testing::Values(CutCase{"cityNineTenths", 0, 12, 2, 9, 10},
                                           CutCase{"cityTenth", 0, 22, 2, 1, 10},
                                           CutCase{"oldTownThreeQuarters", 1, 42, 12, 3, 4}),
                         [](const auto& p) { return std::string(p.param.name); });

// Max mode keeps prices worked out in advance, so hiring must refresh those along with the
// single-level price.
TEST_F(WorkerManagerTest, BothCityCutsTogetherAndTheMaxModeCacheFollows) {
  WriteResource("Scripts/Data/manager", ManagerTable({}, "10"));
  SetLevel(3, 40);
  SetMoney(0, "1000");
  SetAngels(0, "1000");
  Start();
  // Each click moves to the next buying mode; three from the start end at mode 3.
  for (int i = 0; i < 3; ++i) bm->SwichiLvUpTypeClick();  // Max
  ASSERT_EQ(bm->LvUpType(), 3);
  const BigInteger hundred = bm->LvUp100Money[3];
  // With a price of zero the comparisons below would hold whether or not a cut was applied.
  ASSERT_FALSE(hundred.IsZero());
  workers().BuyManager(13);
  EXPECT_EQ(bm->LvUp100Money[3], hundred * BigInteger(9) / BigInteger(10));
  workers().BuyManager(23);
  // The cuts are applied one after the other, each rounding down: 95 becomes 85 and then 8. The
  // expected value has to divide in the same order.
  EXPECT_EQ(bm->LvUp100Money[3], hundred * BigInteger(9) / BigInteger(10) / BigInteger(10));
  EXPECT_EQ(bm->ShowBusinessLvUpPrice(3, 1), bm->PriceFormula(3, 41) * BigInteger(9) / BigInteger(10) / BigInteger(10));
}

// Hires all thirty city managers before the start. The list must shrink to nothing and give way to
// its message.
TEST_F(WorkerManagerTest, AllRowsHiredLeaveAnEmptyListWithItsMessage) {
  for (int b = 0; b < 10; ++b)
    for (int f = 0; f < 3; ++f) Hire(b, f);
  Start();
  OpenScreen();
  EXPECT_FLOAT_EQ(ContentHeight(0), 0);
  EXPECT_TRUE(game->IsShown("manager/0/allHired"));
  for (int row = 0; row < 30; ++row) EXPECT_FALSE(game->IsShown(RowPath(row)));
}

TEST_F(WorkerManagerTest, ShownRowsStackWithoutGaps) {
  // Removes rows 0 and 1, so row 2 has to move up to the top.
  Hire(0, 0);
  Hire(1, 0);
  Start();
  OpenScreen();
  EXPECT_FLOAT_EQ(ContentHeight(0), 28 * WorkerManager::kRowHeight);
  const float top = game->Find(RowPath(2))->position.y;
  EXPECT_FLOAT_EQ(game->Find(RowPath(3))->position.y - top, WorkerManager::kRowHeight);
  // Positions are row centres measured from the middle of the content, growing downwards. With 28
  // rows the first centre is at -14 + 0.5 = -13.5 row heights.
  EXPECT_FLOAT_EQ(top, -ContentHeight(0) / 2 + WorkerManager::kRowHeight / 2);
}

TEST_F(WorkerManagerTest, OldTownShowsItsOwnTwentyCashRows) {
  SetMoney(1, "999999999999999999999");
  // Opens business 13, which rows 33 and 43 belong to. Business 14 stays locked, so with this much
  // cash only the lock can cover row 34.
  SetLevel(13, 1);
  Start();
  SaveData::SaveNowType(1);
  OpenScreen();
  EXPECT_FALSE(game->IsShown("manager/0"));
  EXPECT_TRUE(game->IsShown("manager/1"));
  EXPECT_FLOAT_EQ(ContentHeight(1), 20 * WorkerManager::kRowHeight);
  EXPECT_TRUE(game->IsShown(RowPath(33, "cash")));
  EXPECT_FALSE(game->IsShown(RowPath(33, "cantBuy")));
  EXPECT_TRUE(game->IsShown(RowPath(34, "cantBuy"))) << "business 14 is still locked";
  ASSERT_TRUE(game->Click(RowPath(43, "cash")));
  EXPECT_TRUE(Hired(13, 1));
}

// The cover is set in two places, on opening and by MoneyChange. Both must count cash equal to the
// price as enough, and one less as too little.
TEST_F(WorkerManagerTest, AtCashEqualToThePriceOpeningAndTheLiveRefreshBothAllow) {
  Start();
  SetMoney(0, workers().num[0]);
  OpenScreen();
  EXPECT_FALSE(game->IsShown(RowPath(0, "cantBuy")));
  workers().MoneyChange(0);
  EXPECT_FALSE(game->IsShown(RowPath(0, "cantBuy"))) << "the price is exactly covered";
  // One below the price, the largest balance that must still be refused.
  SetMoney(0, (Big(workers().num[0]) - BigInteger(1)).ToString());
  workers().MoneyChange(0);
  EXPECT_TRUE(game->IsShown(RowPath(0, "cantBuy")));
  EXPECT_FALSE(game->Click(RowPath(0, "cash"))) << "the cover blocks the button";
  SetMoney(0, workers().num[0]);
  workers().MoneyChange(0);
  EXPECT_FALSE(game->IsShown(RowPath(0, "cantBuy")));
  ASSERT_TRUE(game->Click(RowPath(0, "cash")));
  EXPECT_EQ(Money(0), "0");
  EXPECT_EQ(game->Text("manager/0/top/money/value"), NumberManager::SwitchNum(Money(0))) << "the bar follows the cash";
}

// ---- Hint scans ----

TEST_F(WorkerManagerTest, CashScanCarriesPastHiredAutomationIntoTheDeepCuts) {
  // Row 20 costs 100 and row 21 costs 1000000. With 1000 cash the scan passes the hired block and
  // the angel rows, takes row 20 and stops at row 21.
  WriteResource("Scripts/Data/manager", ManagerTable({{20, "100"}, {21, "1000000"}}));
  for (int b = 0; b < 10; ++b) Hire(b, 0);
  // Business 1 is open, so it is the price of row 21 that ends the scan and not a lock.
  SetLevel(1, 1);
  Start();
  SetMoney(0, "1000");
  EXPECT_TRUE(workers().MoneyChangeInMainPanel(0));
  EXPECT_EQ(workers().moneyManagerTipsSituationTemp, 21);
}

// Markers 10, 15 and 19 fall among the angel rows and 30 is past the last city row. Even with
// everything open and affordable, a cash scan from there must report nothing.
TEST_F(WorkerManagerTest, CityCashMarkersBetweenTheTwoCashBlocksNeverHint) {
  for (int b = 0; b < 10; ++b) SetLevel(b, 1);
  for (int marker : {10, 15, 19, 30}) {
    SCOPED_TRACE(marker);
    SetInt("ManagerTipsSituationMoney0", marker);
    Start();
    SetMoney(0, "999999999999999999999999999");
    EXPECT_FALSE(workers().MoneyChangeInMainPanel(0));
  }
}

TEST_F(WorkerManagerTest, AngelScanStopsAtTheFirstRowTheAngelsDoNotCover) {
  WriteResource("Scripts/Data/manager", ManagerTable({{10, "100"}, {11, "10000"}}));
  // Opens the business of row 11, which leaves its price of 10000 as the reason to stop at 5000
  // angels.
  SetLevel(1, 1);
  Start();
  SetAngels(0, "5000");
  EXPECT_TRUE(workers().AngelChangeInMainPanel(0));
  EXPECT_EQ(workers().angelManagerTipsSituationTemp, 11);
  EXPECT_FALSE(workers().AngelChangeInMainPanel(1)) << "the old town has no angel managers";
}

TEST_F(WorkerManagerTest, OpeningTheScreenMarksTheHintsSeen) {
  SetLevel(1, 1);
  Start();
  SetMoney(0, "1000");
  ASSERT_TRUE(workers().MoneyChangeInMainPanel(0));
  // Results are one past the last row offered: row 0 gives 1.
  EXPECT_EQ(workers().moneyManagerTipsSituationTemp, 1);
  OpenScreen();
  EXPECT_EQ(GetInt("ManagerTipsSituationMoney0"), 1);
  // The angel marker starts at 10, the first angel row, and opening the screen without any angel
  // hint leaves it there.
  EXPECT_EQ(GetInt("ManagerTipsSituationAngel0", -1), 10);
  EXPECT_FALSE(workers().MoneyChangeInMainPanel(0)) << "nothing new beyond the seen marker";
  SetMoney(0, workers().num[1]);
  EXPECT_TRUE(workers().MoneyChangeInMainPanel(0)) << "business 1's manager became affordable";
  EXPECT_EQ(workers().moneyManagerTipsSituationTemp, 2);
}

// Old-town results count from the top of that map's list, so row 30 is 0. Business 12 is locked
// and ends the scan after two rows.
TEST_F(WorkerManagerTest, OldTownCashScanCountsListRows) {
  SetLevel(11, 1);
  Start();
  SaveData::SaveNowType(1);
  SetMoney(1, "1000000");
  EXPECT_TRUE(workers().MoneyChangeInMainPanel(1));
  EXPECT_EQ(workers().moneyManagerTipsSituationTemp, 2) << "rows 30 and 31 are list rows 0 and 1";
  // Twenty is past the old town's last list row, so after the reload nothing is left to hint.
  SetInt("ManagerTipsSituationMoney1", 20);
  workers().WorkerSwitchTheme(1);
  EXPECT_FALSE(workers().MoneyChangeInMainPanel(1));
}

// A marker outside its block must be brought back into it: -7 counts as 0 for cash, and 2 counts
// as 10 for angels.
TEST_F(WorkerManagerTest, DamagedMarkersStayInsideTheirRows) {
  WriteResource("Scripts/Data/manager", ManagerTable({{10, "1"}}));
  SetInt("ManagerTipsSituationMoney0", -7);
  SetInt("ManagerTipsSituationAngel0", 2);
  Start();
  SetMoney(0, "1000");
  SetAngels(0, "1000");
  EXPECT_TRUE(workers().MoneyChangeInMainPanel(0));
  // Row 0 is offered, and so is row 20, which costs the 1000 at hand; one past row 20 is 21.
  EXPECT_EQ(workers().moneyManagerTipsSituationTemp, 21) << "business 0's automation and deep cut";
  ASSERT_TRUE(workers().AngelChangeInMainPanel(0));
  EXPECT_EQ(workers().angelManagerTipsSituationTemp, 11) << "angel rows start at 10";
  SetInt("ManagerTipsSituationMoney0", 1 << 30);
  // Reloads the marker just written. A huge value must end up past the last row and not be used as
  // an index.
  workers().WorkerSwitchTheme(0);
  EXPECT_FALSE(workers().MoneyChangeInMainPanel(0));
}

// The scan leaves 2 in memory, and opening the screen stores such a result as seen. Unless the
// reset drops it, the fresh run would begin with two rows already marked.
TEST_F(WorkerManagerTest, AResetDropsScanResultsTakenBeforeIt) {
  SetLevel(1, 1);
  Start();
  SetMoney(0, "1000000");
  ASSERT_TRUE(workers().MoneyChangeInMainPanel(0));
  ASSERT_EQ(workers().moneyManagerTipsSituationTemp, 2);
  // What the prestige reset does to the managers' keys, then its call.
  for (int b = 0; b < 10; ++b)
    for (int f = 0; f < 3; ++f) SaveData::SaveManagerState(b, f, 0);
  SaveData::SaveManagerTipsSituationMoney(0, 0);
  SaveData::SaveManagerTipsSituationAngel(10, 0);
  SaveData::SavePlayerMoney("0", 0);
  // Called after the keys are written, so that the manager takes up the cleared state.
  workers().ResetBusiness();
  OpenScreen();
  EXPECT_EQ(GetInt("ManagerTipsSituationMoney0", -1), 0) << "the hints of the fresh run stay unseen";
  SetMoney(0, "1000");
  EXPECT_TRUE(workers().MoneyChangeInMainPanel(0));
}

TEST_F(WorkerManagerTest, GainingAngelsLightsTheManagerDot) {
  WriteResource("Scripts/Data/manager", ManagerTable({{10, "100"}}));
  Start();
  EXPECT_FALSE(game->IsShown("main/bottom/manager/tips0"));
  // Goes through CalculateAngel instead of setting the count, because the dots are refreshed when
  // the balance changes there.
  CalculationManager::instance->CalculateAngel(BigInteger(500), 0);
  EXPECT_TRUE(game->IsShown("main/bottom/manager/tips0"));
  EXPECT_TRUE(game->IsShown("main/bottom/menu/tips0"));
}

// A hired angel manager has nothing left to offer: it neither lights the hint nor stops the
// scan before the rows still for hire.
TEST_F(WorkerManagerTest, HiredAngelRowsDoNotLightTheHint) {
  // Rows 10 and 11 cost 100 and row 12 costs 1000000, so 500 angels cover the first two only.
  WriteResource("Scripts/Data/manager", ManagerTable({{10, "100"}, {11, "100"}, {12, "1000000"}}));
  Hire(0, 1);
  Start();
  CalculationManager::instance->CalculateAngel(BigInteger(500), 0);
  EXPECT_FALSE(game->IsShown("main/bottom/manager/tips0")) << "row 10 is hired, row 11's business is locked";
  EXPECT_FALSE(workers().AngelChangeInMainPanel(0));
  // Opening business 1 makes row 11 the one row to offer; the scan has to step over hired row 10
  // to find it.
  SetLevel(1, 1);
  Start();
  ASSERT_TRUE(workers().AngelChangeInMainPanel(0));
  EXPECT_EQ(workers().angelManagerTipsSituationTemp, 12) << "past the hired row to row 11";
}

// The query looks at the next row still to hire: first the automation block, then the angel rows,
// each against its own currency.
TEST_F(WorkerManagerTest, NextManagerQueryFollowsTheRowOrder) {
  Start();
  SetMoney(0, (Big(workers().num[0]) - BigInteger(1)).ToString());
  EXPECT_FALSE(workers().CanBuyManager());
  SetMoney(0, workers().num[0]);
  EXPECT_TRUE(workers().CanBuyManager());
  for (int b = 0; b < 10; ++b) SaveData::SaveManagerState(b, 0, 1);
  // With no cash left, a true result can only come from the angel balance.
  SetMoney(0, "0");
  SetAngels(0, workers().num[10]);
  EXPECT_TRUE(workers().CanBuyManager()) << "then the angel rows";
  // Marks the two remaining functions of each city business, which leaves no row to ask about.
  for (int b = 0; b < 10; ++b)
    for (int f = 1; f < 3; ++f) SaveData::SaveManagerState(b, f, 1);
  EXPECT_FALSE(workers().CanBuyManager()) << "everything hired";
}

}  // namespace
