/*
 * Drives the prize wheel through its buttons and through direct calls on its manager, then checks
 * the saved balances, the pending prize and the panels. A spin draws its sector at once and stores
 * it as a pending prize; the animation only delays the result panel, and the payment waits for
 * collection, for the next video spin or for the next start. A dia spin costs five, while a video
 * spin starts a ten hour wait that is kept in the save. Tests that need a certain prize overwrite
 * the drawn sector between the draw and the collection.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "boosters/TurnTableManager.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

class TurnTableTest : public GameFixture {
 protected:
  void SetUp() override { IntroduceFeatures(); }
  TurnTableManager& Wheel() { return *TurnTableManager::instance; }
  // Lets a spin run out, so the result panel shows.
  void FinishSpin() { game->Advance(TurnTableManager::kSpinSeconds + 0.5); }
  // Writes the key straight into the store, past the manager. The tests call it before Start, so
  // the game comes up with this balance.
  void SetDia(int dia) { store->SetInt("PlayerDia", dia); }
};

TEST_F(TurnTableTest, MainScreenEntryOpensTheWheelAndItsCloseButtonLeadsBack) {
  Start();
  ASSERT_TRUE(game->IsShown("main/side/turntable"));
  ASSERT_TRUE(game->Click("main/side/turntable"));
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::turntable);
  EXPECT_TRUE(game->IsShown("turntable/card/wheel"));
  EXPECT_FALSE(game->IsShown("turntable/card/cooling")) << "the first video spin is free at once";
  EXPECT_FALSE(game->IsShown("turntable/card/lastTime"));
  ASSERT_TRUE(game->Click("turntable/card/close"));
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::main);
  EXPECT_TRUE(game->IsShown("main"));
}

TEST_F(TurnTableTest, SectorsFollowTheFixedTableOverManySeededSpins) {
  Start();
  std::array<int, TurnTableManager::kSectorCount> hits{};
  constexpr int kSpins = 6000;
  for (int i = 0; i < kSpins; ++i) {
    Wheel().PlayTurnTable();
    ++hits[static_cast<std::size_t>(Wheel().turnTableIndex)];
    // Each prize is collected before the next draw, so no spin starts with one still pending.
    Wheel().GetTurnTableGift();
  }
  // 4 dia, gold, money box, an hour of income, 2 dia, 3 dia.
  constexpr std::array<double, TurnTableManager::kSectorCount> kShare{0.1, 0.3, 0.1, 0.1, 0.3, 0.1};
  // At 6000 spins a share of 0.3 has a standard deviation of about 0.006, so the tolerance of
  // 0.025 is some four deviations wide: 1650 to 1950 hits pass. A sector whose share moved by a
  // whole tenth would fail.
  for (std::size_t s = 0; s < hits.size(); ++s)
    EXPECT_NEAR(static_cast<double>(hits[s]) / kSpins, kShare[s], 0.025) << "sector " << s;
}

TEST_F(TurnTableTest, DrawsMapToSectors) {
  // Entry a - 1 is the sector for draw a. Draws 2 to 4 share sector 1 and draws 7 to 9 share
  // sector 4, which gives those two a share of 0.3 each when the ten draws are equally likely.
  const int expected[] = {0, 1, 1, 1, 2, 3, 4, 4, 4, 5};
  for (int a = 1; a <= 10; ++a) EXPECT_EQ(TurnTableManager::SectorOf(a), expected[a - 1]) << "a = " << a;
}

TEST_F(TurnTableTest, DiaSpinAtExactlyFiveLeavesNoneAndPaysOnlyWhenCollected) {
  // Five is exactly the price, so this is the smallest balance that can still spin.
  SetDia(5);
  Start();
  Wheel().ShowTurnTable();
  ASSERT_TRUE(game->Click("turntable/card/diaSpin"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 0);
  EXPECT_TRUE(Wheel().turnTableAnimOn);
  // The animation must already head for the drawn sector, or the wheel would stop on a different
  // prize from the one paid.
  EXPECT_EQ(game->Find("turntable/card/wheel")->animator()->state, TurnTableManager::SpinState(Wheel().turnTableIndex));
  EXPECT_FALSE(game->IsShown("turntable/result")) << "the result waits for the wheel to stop";
  FinishSpin();
  ASSERT_TRUE(game->IsShown("turntable/result"));
  const int sector = Wheel().turnTableIndex;
  // The balances are read after the wheel has stopped and before the collect click, so the
  // differences below come from the collection alone.
  const int diaBefore = SaveData::GetPlayerDia();
  const int goldBefore = SaveData::GetPlayerGold();
  const int boxesBefore = SaveData::GetPlayerMoneyBox();
  ASSERT_TRUE(game->Click("turntable/result/card/collect"));
  // Indexed by sector. Sectors 1 and 2 pay into the gold and money box counters, and sector 3 pays
  // money, which none of these three counters shows.
  const int diaPrize[] = {4, 0, 0, 0, 2, 3};
  EXPECT_EQ(SaveData::GetPlayerDia() - diaBefore, diaPrize[sector]);
  EXPECT_EQ(SaveData::GetPlayerGold() - goldBefore, sector == 1 ? 1 : 0);
  EXPECT_EQ(SaveData::GetPlayerMoneyBox() - boxesBefore, sector == 2 ? 1 : 0);
  EXPECT_FALSE(game->IsShown("turntable/result"));
  EXPECT_FALSE(Wheel().turnTableAnimOn);
  // Minus one means that no prize is pending. A sector left here would be paid again at the next
  // start.
  EXPECT_EQ(SaveData::GetTurnTablePrize(), -1);
}

TEST_F(TurnTableTest, EachSectorPaysIntoItsOwnStoreKey) {
  struct Case {
    int sector;
    const char* key;
    int amount;
    const char* label;
  };
  // Sector 3 is missing because it pays an hour of income, whose amount depends on the businesses;
  // it has tests of its own.
  const Case cases[] = {{0, "PlayerDia", 4, "x4"},
                        {1, "PlayerGold", 1, "x1"},
                        {2, "PlayerMoneyBox", 1, "x1"},
                        {4, "PlayerDia", 2, "x2"},
                        {5, "PlayerDia", 3, "x3"}};
  Start();
  for (const Case& c : cases) {
    Wheel().PlayTurnTable();
    // Collection pays by the index as it stands at that moment, so replacing the draw is enough to
    // choose the prize.
    Wheel().turnTableIndex = c.sector;
    const int before = store->GetInt(c.key, 0);
    Wheel().GetTurnTableGift();
    EXPECT_EQ(store->GetInt(c.key, 0) - before, c.amount) << "sector " << c.sector;
  }
}

TEST_F(TurnTableTest, PrizeLabelsAndPicturesMatchTheSector) {
  Start();
  // A sector with a share of 0.1 is missed by all 200 spins with a chance of 0.9 to the power 200,
  // below one in a billion, so in practice each label and picture gets checked.
  for (int i = 0; i < 200; ++i) {
    Wheel().PlayTurnTable();
    const int s = Wheel().turnTableIndex;
    const char* labels[] = {"x4", "x1", "x1", "x1小时", "x2", "x3"};
    // No time passes between the draw and this read: the result card is filled in when the spin
    // begins, not when the panel appears.
    EXPECT_EQ(game->Text("turntable/result/card/amount"), labels[s]);
    const std::string& sprite = game->Find("turntable/result/card/prize")->image()->sprite;
    // Sectors 0, 4 and 5 differ only in their amount and share the dia picture.
    const platform::Image* pictures[] = {&Wheel().dia,       &Wheel().gold, &Wheel().moneyBox,
                                         &Wheel().timeMoney, &Wheel().dia,  &Wheel().dia};
    EXPECT_EQ(sprite, pictures[s]->sprite) << "sector " << s;
    Wheel().GetTurnTableGift();
  }
}

TEST_F(TurnTableTest, TheHourOfIncomeIsWrittenInThePlayersLanguage) {
  options.systemLanguage = "English";
  Start();
  // The loop ends on sector 3 and leaves that prize uncollected, so its label is still on the card
  // when it is read below.
  for (int i = 0; i < 200 && Wheel().turnTableIndex != 3; ++i) {
    Wheel().PlayTurnTable();
    if (Wheel().turnTableIndex != 3) Wheel().GetTurnTableGift();
  }
  // The loop may also end by running out of spins; the label check would then be about another
  // prize.
  ASSERT_EQ(Wheel().turnTableIndex, 3);
  EXPECT_EQ(game->Text("turntable/result/card/amount"), "x1 hour");
}

TEST_F(TurnTableTest, HourOfIncomePaysTheThemeCurrentAtCollection) {
  // Automated first businesses in both maps, so each theme earns an hour of income.
  store->SetInt("business0id0", 1);
  store->SetInt("business10id0", 1);
  Start();
  Wheel().PlayTurnTable();
  Wheel().turnTableIndex = 3;
  // The map changes between the draw and the collection, so a prize fixed to the map of the spin
  // would land in theme 0 and fail.
  SaveData::SaveNowType(1);
  // The expected sum is asked for before collecting. The exact match below also shows that theme 1
  // began with no money and that asking for the sum paid nothing.
  const platform::BigInteger hour = BusinessManager::instance->TimeTravel(3600);
  ASSERT_GT(hour, platform::BigInteger(0));
  const std::string before0 = SaveData::GetPlayerMoney(0);
  Wheel().GetTurnTableGift();
  EXPECT_EQ(SaveData::GetPlayerMoney(1), hour.ToString());
  EXPECT_EQ(SaveData::GetPlayerMoney(0), before0);
}

TEST_F(TurnTableTest, HourOfIncomeBeforeAnyManagerPaysAnHourOfTheOpenedBusinesses) {
  // A fresh game: the fast-food stand opened at level 1 (1 per one-second cycle), no manager.
  Start();
  Wheel().PlayTurnTable();
  Wheel().turnTableIndex = 3;
  Wheel().GetTurnTableGift();
  // 3600 cycles of one second at 1 each.
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "3600");
}

TEST_F(TurnTableTest, TooLittleDiaShowsTheToastAndTheDiaPanelAndSpendsNothing) {
  // One below the price of five.
  SetDia(4);
  Start();
  Wheel().ShowTurnTable();
  ASSERT_TRUE(game->Click("turntable/card/diaSpin"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 4);
  EXPECT_FALSE(Wheel().turnTableAnimOn);
  EXPECT_TRUE(game->IsShown("toast"));
  EXPECT_EQ(game->Text("toast/text"), "您的钻石不够，欢迎购买");
  EXPECT_TRUE(game->IsShown("getDia"));
}

TEST_F(TurnTableTest, DiaSpinDuringASpinIsIgnored) {
  SetDia(20);
  Start();
  Wheel().ShowTurnTable();
  ASSERT_TRUE(game->Click("turntable/card/diaSpin"));
  const int sector = Wheel().turnTableIndex;
  // The button can still be clicked, so it is the handler that has to refuse. A second charge
  // would leave 10 instead of 15, and a second draw could change the sector.
  ASSERT_TRUE(game->Click("turntable/card/diaSpin"));
  EXPECT_EQ(SaveData::GetPlayerDia(), 15);
  EXPECT_EQ(Wheel().turnTableIndex, sector);
}

TEST_F(TurnTableTest, DiaSpinIsOneFlush) {
  SetDia(9);
  Start();
  Wheel().ShowTurnTable();
  // Counted after the wheel has opened, so that saves made while opening are left out.
  const int before = store->saves();
  ASSERT_TRUE(game->Click("turntable/card/diaSpin"));
  // With two flushes, a process ending between them could keep the payment and lose the prize.
  EXPECT_EQ(store->saves(), before + 1) << "the spent dia and the drawn prize reach the store together";
  EXPECT_EQ(store->unflushedWrites(), 0);
}

TEST_F(TurnTableTest, VideoSpinCoolsDownTenHoursAcrossARestart) {
  Start();
  Wheel().ShowTurnTable();
  // Called directly, as the end of the video would call it.
  Wheel().ADOver();
  EXPECT_TRUE(Wheel().turnTableAnimOn);
  const platform::LocalDateTime next = SaveData::GetTurnTableOverTime();
  EXPECT_EQ(platform::SecondsBetween(clock->Now(), next), 36000);
  EXPECT_TRUE(game->IsShown("turntable/card/cooling"));
  EXPECT_EQ(game->Text("turntable/card/lastTime"), "下一次免费时间：10:00:00");

  clock->Advance(3 * 3600);
  // Ten hours less three leaves seven. The remaining time has to come from the saved end time,
  // since the manager that started the wait is gone.
  Restart();
  Wheel().ShowTurnTable();
  EXPECT_TRUE(game->IsShown("turntable/card/cooling"));
  EXPECT_TRUE(game->IsShown("turntable/card/lastTime"));
  EXPECT_EQ(game->Text("turntable/card/lastTime"), "下一次免费时间：07:00:00");

  // The clock now stands exactly on the end time, and that already counts as ready.
  clock->Advance(7 * 3600);
  Restart();
  Wheel().ShowTurnTable();
  EXPECT_FALSE(game->IsShown("turntable/card/cooling"));
  EXPECT_FALSE(game->IsShown("turntable/card/lastTime"));
}

TEST_F(TurnTableTest, CountdownEndingWhileTheWheelIsOpenShowsTheVideoSpinReady) {
  // The free spin returns in two seconds; the wheel stays open past that moment.
  Start();
  SaveData::SaveTurnTableOverTime(platform::ToArray(platform::AddSeconds(clock->Now(), 2)));
  Wheel().ShowTurnTable();
  EXPECT_EQ(game->Text("turntable/card/lastTime"), "下一次免费时间：00:00:02");
  game->Advance(1.5);
  // After 1.5 of the 2 seconds the text still shows one second, so zero is not shown early.
  EXPECT_EQ(game->Text("turntable/card/lastTime"), "下一次免费时间：00:00:01");
  EXPECT_TRUE(game->IsShown("turntable/card/cooling"));
  // Three seconds have now passed, one more than the wait. The panel must update by itself, as
  // nothing reopens it.
  game->Advance(1.5);
  EXPECT_FALSE(game->IsShown("turntable/card/lastTime")) << "no negative or stale countdown stays up";
  EXPECT_FALSE(game->IsShown("turntable/card/cooling")) << "the video spin is ready";
  game->Advance(5);
  EXPECT_FALSE(game->IsShown("turntable/card/lastTime"));
}

TEST_F(TurnTableTest, SpinClosedMidwayPaysItsPrizeOnceAtTheNextStart) {
  SetDia(5);
  Start();
  Wheel().ShowTurnTable();
  ASSERT_TRUE(game->Click("turntable/card/diaSpin"));
  const int sector = Wheel().turnTableIndex;
  // Sector 3 pays money, which the checks below do not read, so the test needs a seed that draws
  // another sector.
  ASSERT_NE(sector, 3) << "this seed draws a prize the store shows";
  game->Advance(1);  // still spinning when the process dies
  const int diaPrize[] = {4, 0, 0, 0, 2, 3};

  Restart();
  // The spin used up all five dia, so the balance after the restart is the prize alone.
  EXPECT_EQ(SaveData::GetPlayerDia(), diaPrize[sector]);
  EXPECT_EQ(SaveData::GetPlayerGold(), sector == 1 ? 1 : 0);
  EXPECT_EQ(SaveData::GetPlayerMoneyBox(), sector == 2 ? 1 : 0);
  EXPECT_EQ(SaveData::GetTurnTablePrize(), -1);
  EXPECT_TRUE(game->IsShown("toast"));

  // Had the first start paid without clearing the stored prize, this one would pay it a second
  // time.
  Restart();
  EXPECT_EQ(SaveData::GetPlayerDia(), diaPrize[sector]) << "paid once, not at every start";
  EXPECT_EQ(SaveData::GetPlayerGold(), sector == 1 ? 1 : 0);
}

TEST_F(TurnTableTest, TwoVideoCompletionsPayTwoSpins) {
  Start();
  Wheel().ShowTurnTable();
  Wheel().ADOver();
  // Fixes the first spin's prize, so the balance after the second completion is known: 0 + 4.
  Wheel().turnTableIndex = 0;  // 4 dia
  Wheel().ADOver();
  EXPECT_EQ(SaveData::GetPlayerDia(), 4) << "the first spin's prize is paid before the second draws";
  FinishSpin();
  const int sector = Wheel().turnTableIndex;
  Wheel().GetTurnTableGift();
  const int diaPrize[] = {4, 0, 0, 0, 2, 3};
  EXPECT_EQ(SaveData::GetPlayerDia(), 4 + diaPrize[sector]);
}

TEST_F(TurnTableTest, StoredPrizeOutOfRangeReadsAsNone) {
  // Valid sectors run from 0 to 5. A 9 taken at its word would index past the prizes when the
  // start pays what is pending.
  store->SetInt("TurnTablePrize", 9);
  Start();
  EXPECT_EQ(SaveData::GetTurnTablePrize(), -1);
  EXPECT_EQ(SaveData::GetPlayerDia(), 0);
}

}  // namespace

namespace {

TEST_F(TurnTableTest, VideoButtonSpinsAtOnceOnTheDesktopHostAndCoolsDown) {
  Start();
  ASSERT_TRUE(game->Click("main/side/turntable"));
  ASSERT_TRUE(game->Click("turntable/card/videoSpin"));
  EXPECT_TRUE(Wheel().turnTableAnimOn) << "the host's video completes at once";
  EXPECT_TRUE(game->IsShown("turntable/card/cooling"));
  EXPECT_EQ(platform::SecondsBetween(clock->Now(), SaveData::GetTurnTableOverTime()), 36000);
  FinishSpin();
  ASSERT_TRUE(game->Click("turntable/result/card/collect"));
  EXPECT_TRUE(game->IsShown("turntable/card/cooling")) << "the free spin waits ten hours";
  // The click's own result is left open; what counts is that no spin starts and the toast appears.
  game->Click("turntable/card/videoSpin");
  EXPECT_FALSE(Wheel().turnTableAnimOn) << "no second free spin while it cools down";
  EXPECT_TRUE(game->IsShown("toast"));
}

}  // namespace

namespace {

TEST_F(TurnTableTest, FreeSpinCooldownRunsAcrossMidnight) {
  clock->Set({2026, 3, 1, 20, 15, 0});
  Start();
  Wheel().ADOver();
  // 20:15 plus ten hours is 06:15 on the next day, so the date has to be carried over along with
  // the hour.
  EXPECT_EQ(SaveData::GetTurnTableOverTime(), (platform::LocalDateTime{2026, 3, 2, 6, 15, 0}));
  clock->Set({2026, 3, 2, 1, 0, 0});
  Restart();
  Wheel().ShowTurnTable();
  // From 01:00 to 06:15 is five hours and a quarter. Comparing times of day without the date would
  // go wrong here.
  EXPECT_EQ(game->Text("turntable/card/lastTime"), "下一次免费时间：05:15:00");
  clock->Set({2026, 3, 2, 6, 15, 0});
  Restart();
  Wheel().ShowTurnTable();
  EXPECT_FALSE(game->IsShown("turntable/card/cooling"));
}

}  // namespace
