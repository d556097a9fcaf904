#include <gtest/gtest.h>

#include "economy/BusinessManager.h"
#include "economy/GameManager.h"
#include "economy/NumberManager.h"
#include "economy/OffLineManager.h"
#include "persistence/DateTimeScript.h"
#include "persistence/SaveData.h"
#include "support/GameFixture.h"

using platform::BigInteger;

namespace {

// Business 1 (3 s cycles, 60 per level) automated at level 5: one cycle pays 300.
constexpr int kAuto = 1;
constexpr int64_t kCycleProfit = 300;

class Offline : public GameFixture {
 protected:
  // Level 5 and an owned manager, written as raw keys; the manager is what lets the business go on
  // earning while the player is away.
  void AutomateBusiness1() {
    store->SetInt("business1", 5);
    store->SetInt("business1id0", 1);
  }
  // Stores the moment as six separate numbers, one key per date part. A negative argument puts it
  // in the future.
  void LeftSecondsAgo(int seconds) {
    const auto left = platform::AddSeconds(clock->Now(), -seconds);
    const platform::DateArray a = platform::ToArray(left);
    for (int i = 0; i < 6; ++i) store->SetInt(std::string("GatherNameStr") + std::string(SaveData::datetime[i]), a[i]);
  }
  BusinessManager& businesses() { return *BusinessManager::instance; }
  OffLineManager& offline() { return *OffLineManager::instance; }
  // Returns a reference to the running game's countdown, so a test can set it as well as read it.
  float& countdown(int b) { return businesses().businessProductLastTime[b]; }
  // Boosts are stored as the moments at which they end, counted from now; 0 seconds means that the
  // boost is already over.
  void BoostsFor(int doubleProfitSeconds, int rocketSeconds) {
    SaveData::SaveBusinessProfitTime(DateTimeScript::GetNewDateTime(0, 0, 0, 0, 0, doubleProfitSeconds), 0);
    SaveData::SaveBusinessSpeedTime(DateTimeScript::GetNewDateTime(0, 0, 0, 0, 0, rocketSeconds), 0);
  }
};

}  // namespace

TEST_F(Offline, AutomatedBusinessAcrossTheBoostCases) {
  struct Case {
    const char* what;
    int doubleProfit;  // seconds still to run, 0: not running
    int rocket;
    float away;
    int64_t cycles;  // in plain cycles' profit
    float countdownAfter;
  };
  // Whatever boost runs, the countdown (1.5 s) goes on by the part of the absence that made no
  // whole cycle, at the speed the absence ends with; a cycle that part completes ends at 0, paid
  // on the first frame.
  const Case cases[] = {
      {"no boosts", 0, 0, 10000, 3333, 0.5f},
      {"double profit outlasting the absence", 20000, 0, 10000, 2 * 3333, 0.5f},
      {"rocket ending during the absence", 0, 4000, 10000, 2 * 1333 + 2000, 0.5f},
      {"double profit ending during the absence", 4000, 0, 10000, 2 * 1333 + 2000, 0.5f},
      {"rocket outlasting the absence", 0, 20000, 10001, 2 * 3333, 1},
      {"both outlasting the absence", 20000, 20000, 10001, 4 * 3333, 1},
      {"double profit ends first", 4000, 20000, 10001, 4 * 1333 + 2 * 2000, 1},
      {"rocket ends first", 20000, 4000, 10001, 4 * 1333 + 2 * 2000, 0},
      {"both end during the absence", 4000, 5000, 10001, 4 * 1333 + 2 * 333 + 1667, 0},
      {"absence exactly as long as a boost", 10001, 0, 10001, 0, 1.5f},
  };
  AutomateBusiness1();
  Start();
  for (const Case& c : cases) {
    BoostsFor(c.doubleProfit, c.rocket);
    SaveData::SaveBusinessProductLastTime(kAuto, 1.5f);
    EXPECT_EQ(businesses().GetOffLineMoney(c.away, 0), BigInteger(c.cycles * kCycleProfit)) << c.what;
    EXPECT_FLOAT_EQ(countdown(kAuto), c.countdownAfter) << c.what;
  }
}

TEST_F(Offline, TappedBusinessFinishesItsRunningCycleOnce) {
  store->SetFloat("BusinessProductLastTime0", 5);
  Start();
  countdown(0) = 5;
  // 3 of the 5 seconds have passed, so nothing is paid yet and 2 remain.
  EXPECT_EQ(businesses().GetOffLineMoney(3, 0), BigInteger(0));
  EXPECT_FLOAT_EQ(countdown(0), 2);
  SaveData::SaveBusinessProductLastTime(0, 5);
  // However long the absence, a business without a manager ends only the cycle already running: 60
  // seconds pay once, and the countdown stays at 0 instead of starting over.
  EXPECT_EQ(businesses().GetOffLineMoney(60, 0), BigInteger(1));  // level 1, 1 per cycle
  EXPECT_FLOAT_EQ(countdown(0), 0);
  // A tapped business with nothing running earns nothing.
  EXPECT_EQ(businesses().GetOffLineMoney(60, 0), BigInteger(0));
}

TEST_F(Offline, AngelsRaiseOfflineProfitPerBusiness) {
  AutomateBusiness1();
  store->SetString("PlayerAngel0", "50");  // +2 % each: × 200 / 100
  Start();
  // 50 angels at 2 % each add 100 %, a factor of 200 / 100 = 2. 30 seconds are 10 cycles, so the
  // sum is 10 × 300 × 2 = 6000.
  EXPECT_EQ(businesses().GetOffLineMoney(30, 0), BigInteger(10 * kCycleProfit * 2));
}

TEST_F(Offline, TimeTravelIgnoresBoostsAndCountsTappedBusinessesAsRunning) {
  AutomateBusiness1();
  Start();
  BoostsFor(20000, 20000);
  countdown(0) = 0.5f;
  // Business 0 (level 1, 1 per 1 s cycle) is tapped, not automated: it still counts.
  EXPECT_EQ(businesses().TimeTravel(3600).ToString(), BigInteger(1200 * kCycleProfit + 3600).ToString());
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "0");  // credits nothing by itself
}

TEST_F(Offline, AnHourOfIncomeIsWorthSomethingBeforeAnyAutomation) {
  store->SetInt("business1", 5);  // opened, never automated
  Start();
  EXPECT_EQ(businesses().TimeTravel(3600).ToString(), BigInteger(3600 + 1200 * kCycleProfit).ToString());
  // Locked businesses earn nothing; the offline earnings still count only automated ones.
  EXPECT_EQ(businesses().GetOffLineMoney(3600, 0), BigInteger(0));
}

TEST_F(Offline, CollectingSendsCoinsToTheCounterWhichCountsUpToTheNewCash) {
  AutomateBusiness1();
  store->SetString("PlayerMoney0", "100");
  // Past the managers' tutorial step, which the first affordable manager would open over the coins.
  store->SetInt("GuideStepSituation5", 1);
  LeftSecondsAgo(10000);
  Start();
  ASSERT_TRUE(game->IsShown("offline"));
  EXPECT_EQ(game->Text("main/top0/money"), "100");
  ASSERT_TRUE(game->Click("offline/card/collect"));
  // The cash is stored in full at the click; the coins and the label are only the show that
  // follows, hence the mismatch expected one frame later.
  const std::string stored = SaveData::GetPlayerMoney(0);
  game->Frame(1.0f / 60);
  EXPECT_TRUE(game->IsShown("main/coins"));
  EXPECT_TRUE(game->IsShown("collected"));
  EXPECT_NE(game->Text("main/top0/money"), NumberManager::SwitchNum(stored));
  for (int f = 0; f < 120; ++f) game->Frame(1.0f / 60);
  EXPECT_FALSE(game->IsShown("main/coins"));
  // Reads the cash again instead of using stored, because the automated business can complete a
  // cycle during these two seconds.
  EXPECT_EQ(game->Text("main/top0/money"), NumberManager::SwitchNum(SaveData::GetPlayerMoney(0)));
}

TEST_F(Offline, StartOffersTheAbsenceInThePanel) {
  AutomateBusiness1();
  store->SetFloat("BusinessProductLastTime1", 1.5f);
  LeftSecondsAgo(10000);
  options.systemLanguage = "English";
  Start();
  ASSERT_TRUE(game->IsShown("offline"));
  // The amount stands beside the game's cash icon, as on the counter.
  EXPECT_EQ(game->Text("offline/card/money"), "999900");
  EXPECT_EQ(game->Find("offline/card/cash")->image()->sprite, game->Find("main/top0/cashIcon")->image()->sprite);
  EXPECT_EQ(game->Text("offline/card/time"), "You were away for 02:46:40");
  // The second left over from 3333 whole cycles moved the running one on.
  EXPECT_FLOAT_EQ(countdown(kAuto), 0.5f);
  ASSERT_TRUE(game->Click("offline/card/collect"));
  EXPECT_FALSE(game->IsShown("offline"));
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "999900");
  EXPECT_TRUE(game->IsShown("collected"));
  game->Advance(1.5);
  EXPECT_FALSE(game->IsShown("collected"));
}

TEST_F(Offline, ShortAbsenceOffersNothing) {
  AutomateBusiness1();
  // Two seconds are less than one cycle of 3, so there is nothing to offer and no panel opens.
  LeftSecondsAgo(2);
  Start();
  EXPECT_FALSE(game->IsShown("offline"));
}

TEST_F(Offline, DoubleForDiaNeedsTenDia) {
  AutomateBusiness1();
  LeftSecondsAgo(30);
  store->SetInt("PlayerDia", 9);
  Start();
  ASSERT_TRUE(game->Click("offline/card/payDia"));
  // One dia short: the offer stays open, nothing is taken, and a toast and the getDia panel
  // appear.
  EXPECT_TRUE(game->IsShown("offline"));
  EXPECT_TRUE(game->IsShown("getDia"));
  EXPECT_TRUE(game->IsShown("toast"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 9);
  // Exactly the price is enough. 30 seconds are 10 cycles or 3000, paid twice as 6000, and the dia
  // drop to 0.
  SaveData::SavePlayerDia(10);
  ASSERT_TRUE(game->Click("offline/card/payDia"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 0);
  EXPECT_EQ(SaveData::GetPlayerMoney(0), std::to_string(2 * 10 * kCycleProfit));
  EXPECT_FALSE(game->IsShown("offline"));
}

TEST_F(Offline, PauseStoresTheLeaveMomentAndCountdowns) {
  Start();
  ASSERT_TRUE(game->Click("main/list/0/business/0/tap"));
  // Well inside the tapped cycle, so a countdown is still running when the pause stores it.
  game->Advance(0.2);
  game->Pause();
  // Must equal the current moment exactly; a record left over from before the pause would not do.
  EXPECT_EQ(SaveData::GetGatherTime(), clock->Now());
  EXPECT_GT(SaveData::GetBusinessProductLastTime(0), 0.f);
  EXPECT_TRUE(GameManager::instance->isFocus);
}

TEST_F(Offline, ReturnInTheOtherThemeBanksThisThemesEarnings) {
  SkipWelcome();
  AutomateBusiness1();
  Start();
  // Changes the stored theme alone, so that the return settles with theme 1 current while theme 0
  // holds the automated business.
  SaveData::SaveNowType(1);
  game->Pause();
  clock->Advance(3000);
  game->Resume();
  // Theme 1's own businesses earned nothing automated; theme 0's share waits.
  EXPECT_FALSE(game->IsShown("offline"));
  EXPECT_EQ(SaveData::GetOffLineMoney(0), std::to_string(1000 * kCycleProfit));
  // The length of the absence is banked beside the money, since the panel shown later needs both:
  // 3000 seconds become the 00:50:00 below.
  EXPECT_FLOAT_EQ(SaveData::GetOffLineTime(0), 3000);
  SaveData::SaveNowType(0);
  // Called directly, after putting the theme back, to offer what theme 0 has banked.
  offline().ShowSwitchThemeGatherUI();
  ASSERT_TRUE(game->IsShown("offline"));
  EXPECT_EQ(offline().gatherMoney, BigInteger(1000 * kCycleProfit));
  EXPECT_NE(game->Text("offline/card/time").find("00:50:00"), std::string::npos);
  // Offered, not yet collected: still banked.
  EXPECT_FLOAT_EQ(SaveData::GetOffLineTime(0), 3000);
  // Collecting is what empties the bank: time and money both go to zero, and the cash receives the
  // sum once.
  game->Click("offline/card/collect");
  EXPECT_FLOAT_EQ(SaveData::GetOffLineTime(0), 0);
  EXPECT_EQ(SaveData::GetOffLineMoney(0), "0");
  EXPECT_EQ(SaveData::GetPlayerMoney(0), std::to_string(1000 * kCycleProfit));
}

TEST_F(Offline, ClockSetBackwardsPaysNothingAndKeepsTheLeaveMoment) {
  AutomateBusiness1();
  LeftSecondsAgo(-3600);  // the stored leave moment lies an hour ahead
  const auto stored = platform::AddSeconds(clock->Now(), 3600);
  store->SetFloat("BusinessProductLastTime1", 1.5f);
  Start();
  EXPECT_FALSE(game->IsShown("offline"));
  // An absence of negative length must not move the countdown either.
  EXPECT_FLOAT_EQ(countdown(kAuto), 1.5f);
  game->Pause();
  // The later moment is kept. Replacing it with the present one would let the hour up to it count
  // as an absence once more.
  EXPECT_EQ(SaveData::GetGatherTime(), stored);
}

TEST_F(Offline, EachSecondIsPaidOnceEvenWithoutAQuitHook) {
  SkipWelcome();
  AutomateBusiness1();
  Start();
  game->Advance(30);
  game->Pause();
  clock->Advance(1000);
  game->Resume();
  ASSERT_TRUE(game->IsShown("offline"));
  // 1000 seconds hold 333 full cycles; the last second is not paid.
  EXPECT_EQ(offline().gatherMoney, BigInteger(333 * kCycleProfit));
  game->Click("offline/card/collect");
  // Two minutes of play that were paid as they happened. If they counted as absence too, the next
  // offer would hold 640 cycles instead of about 600.
  game->Advance(120);
  // The process dies here: no pause, no quit. Half an hour later it starts again.
  clock->Advance(1800);
  Restart();
  ASSERT_TRUE(game->IsShown("offline"));
  // Only the time really away is paid, give or take the one second between records.
  EXPECT_GE(offline().gatherMoney, BigInteger(600 * kCycleProfit));
  // The last record can be up to a second older than the end of play, which adds one cycle at
  // most.
  EXPECT_LE(offline().gatherMoney, BigInteger(601 * kCycleProfit));
}

TEST_F(Offline, FirstSessionEndedWithoutHooksIsSettledOnTheNextStart) {
  AutomateBusiness1();
  Start();
  game->Advance(10);
  // No pause or quit came before this, so the leave moment must have been recorded during play.
  // Counting from the start instead would give 310 seconds or 103 cycles, above the limit of 101.
  clock->Advance(300);
  Restart();
  ASSERT_TRUE(game->IsShown("offline"));
  EXPECT_GE(offline().gatherMoney, BigInteger(100 * kCycleProfit));
  EXPECT_LE(offline().gatherMoney, BigInteger(101 * kCycleProfit));
}

TEST_F(Offline, QuitHookRecordsTheMomentForTheNextStart) {
  AutomateBusiness1();
  Start();
  game->Advance(5);
  game->Quit();
  clock->Advance(600);
  Restart();
  ASSERT_TRUE(game->IsShown("offline"));
  // Exactly 600 / 3 = 200 cycles, with no tolerance, since the quit stores the very moment of
  // leaving.
  EXPECT_EQ(offline().gatherMoney, BigInteger(200 * kCycleProfit));
}

// Starting again and again while a boost runs pays what one session of the same length pays:
// every countdown goes on from where it stood.
TEST_F(Offline, RestartsWhileABoostRunsPayWhatOneSessionPays) {
  struct Case {
    const char* what;
    int doubleProfit, rocket;  // seconds still to run
  };
  const Case cases[] = {{"double profit", 3600, 0}, {"rocket", 0, 3600}, {"both", 3600, 3600}};
  for (const Case& c : cases) {
    const auto play = [&](int sessions, double seconds) {
      game.reset();
      store = std::make_shared<platform::MemoryPreferenceStore>();
      clock = std::make_shared<platform::ManualClock>(kStart);
      SkipWelcome();
      AutomateBusiness1();
      store->SetInt("business3", 1);  // 12 s cycles
      store->SetInt("business3id0", 1);
      Start();
      BoostsFor(c.doubleProfit, c.rocket);
      for (int i = 0; i < sessions; ++i) {
        if (i > 0) Restart();
        game->Advance(seconds);
        game->Quit();
      }
      return SaveData::GetPlayerMoneyValue(0) + BigInteger::Parse(SaveData::GetOffLineMoney(0)).value_or(BigInteger());
    };
    const BigInteger once = play(1, 10);
    const BigInteger fiveTimes = play(5, 2);
    EXPECT_GT(once, BigInteger(0)) << c.what;
    EXPECT_EQ(fiveTimes.ToString(), once.ToString()) << c.what;
  }
}
