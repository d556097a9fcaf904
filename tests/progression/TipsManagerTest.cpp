/*
 * Checks the hint dots on the bottom bar, the menu button and the wheel. A hint has two sides that
 * can differ: a stored state per map, which survives switches and restarts, and a dot that is lit
 * only while its map is the one shown. Some tests light and close hints through the manager
 * directly; others change the cash and let the wallet's refresh decide the manager and upgrade
 * hints. Counting the store's saves shows that repeated calls write nothing new.
 */
#include <gtest/gtest.h>

#include "economy/CalculationManager.h"
#include "persistence/SaveData.h"
#include "progression/TipsManager.h"
#include "support/GameFixture.h"

namespace {

class Hints : public GameFixture {
 protected:
  void SetUp() override { IntroduceFeatures(); }
  TipsManager& tips() { return *TipsManager::instance; }
  // Reads the node's own flag, so a dot counts as lit even if its slot is hidden. A path that
  // finds no node reads as unlit, so a misspelt one would satisfy EXPECT_FALSE.
  bool Lit(const std::string& path) const { return game->Find(path) && game->Find(path)->activeSelf(); }
  static std::string Dot(const char* slot, int t) {
    return std::string("main/bottom/") + slot + "/tips" + std::to_string(t);
  }
  static std::string Menu(int t) { return "main/bottom/menu/tips" + std::to_string(t); }
  // Lit on the map shown; the slot itself may still wait for its feature.
  bool OnMap(const char* slot, int t) const { return Lit(Dot(slot, t)); }
  void Switch(int theme) {
    ASSERT_TRUE(game->Click("main/bottom/theme"));
    ASSERT_TRUE(game->Click("theme/card" + std::to_string(theme)));
  }
};

// Both states are saved as lit, yet a run starts on map 0, so map 1's dot has to stay dark.
TEST_F(Hints, StartRestoresOnlyTheFirstMapsHints) {
  store->SetInt("TaskTipsState0", 1);
  store->SetInt("TaskTipsState1", 1);
  Start();
  EXPECT_TRUE(Lit(Dot("task", 0)));
  EXPECT_TRUE(OnMap("task", 0));
  EXPECT_FALSE(Lit(Dot("task", 1))) << "the other map's hints wait for its switch";
}

// Separates hiding from closing. Leaving a map darkens its dot but keeps its state at 1, so it
// returns with the map; CloseTaskTable(1) ends the hint itself, so the next visit to map 1 finds
// it dark.
TEST_F(Hints, SwitchRestoresTheNewMapsHintsAndHidesTheOldOnes) {
  store->SetInt("TaskTipsState0", 1);
  store->SetInt("TaskTipsState1", 1);
  Start();
  Switch(1);
  EXPECT_TRUE(Lit(Dot("task", 1)));
  EXPECT_TRUE(OnMap("task", 1));
  EXPECT_FALSE(OnMap("task", 0)) << "the first map's dots go with its buttons";
  EXPECT_EQ(SaveData::GetTaskTipsState(0), 1) << "still lit for when the player returns";
  tips().CloseTaskTable(1);

  Switch(0);
  EXPECT_TRUE(OnMap("task", 0));
  EXPECT_FALSE(OnMap("task", 1));
  Switch(1);
  EXPECT_FALSE(Lit(Dot("task", 1))) << "put out on its own map, it stays out";
}

// Uses the task hint because the cash refresh does not decide it again, as it does for managers
// and upgrades; what was stored is what comes back.
TEST_F(Hints, LitHintsComeBackAfterARestart) {
  Start();
  tips().ShowTaskTable(0);
  Restart();
  EXPECT_TRUE(Lit(Dot("task", 0)));
  tips().CloseTaskTable(0);
  Restart();
  EXPECT_FALSE(Lit(Dot("task", 0)));
}

TEST_F(Hints, StoredManagerAndUpgradeHintsAreDecidedAgainByTheWallet) {
  // Restored first, then the cash refresh asks the managers and upgrades: with nothing to
  // hire or buy the dots go out and the states are stored as out.
  store->SetInt("ManagerTipsState0", 1);
  // The two hints sit on different maps on purpose: the manager's is decided again at start, the
  // upgrade's not until the switch to map 1.
  store->SetInt("UpgradeTipsState1", 1);
  Start();
  EXPECT_FALSE(Lit(Dot("manager", 0)));
  EXPECT_EQ(SaveData::GetManagerTipsState(0), 0);
  Switch(1);
  EXPECT_FALSE(Lit(Dot("upgrade", 1)));
  EXPECT_EQ(SaveData::GetUpgradeTipsState(1), 0);
  EXPECT_FALSE(game->IsShown(Menu(1)));
}

TEST_F(Hints, AManagerWithinReachLightsItsMapsDotsAcrossSwitchesAndRestarts) {
  // 10^30 on map 1 alone: the manager hint there can light once that map is entered, while map 0
  // has nothing to spend.
  store->SetString("PlayerMoney1", "1" + std::string(30, '0'));
  Start();
  EXPECT_FALSE(Lit(Dot("manager", 0)));
  Switch(1);
  EXPECT_TRUE(Lit(Dot("manager", 1)));
  EXPECT_TRUE(game->IsShown(Menu(1)));
  EXPECT_EQ(SaveData::GetManagerTipsState(1), 1);
  Switch(0);
  EXPECT_FALSE(Lit(Dot("manager", 1))) << "the other map's dot goes with it";
  EXPECT_FALSE(game->IsShown(Menu(1)));
  // Still 1 although the dot is dark: cash on map 1 has not changed, only the map shown.
  EXPECT_EQ(SaveData::GetManagerTipsState(1), 1);
  Restart();
  EXPECT_FALSE(Lit(Dot("manager", 1)));
  Switch(1);
  EXPECT_TRUE(Lit(Dot("manager", 1)));
  EXPECT_TRUE(game->IsShown(Menu(1)));
}

TEST_F(Hints, MenuDotFollowsTheMapThatLitIt) {
  Start();
  // Lit directly, with no cash change afterwards that would have the wallet decide it again.
  tips().ShowUpgradeTips(0);
  EXPECT_TRUE(game->IsShown(Menu(0)));
  EXPECT_TRUE(OnMap("upgrade", 0));
}

// Closing a hint that is not lit must return before any write: no save is counted and the key is
// not even created with a 0.
TEST_F(Hints, ClosingAnUnlitHintChangesNothing) {
  Start();
  const int flushes = store->saves();
  tips().CloseManagerTips(0);
  tips().CloseUpgradeTips(1);
  EXPECT_EQ(store->saves(), flushes);
  EXPECT_FALSE(store->HasKey("ManagerTipsState0"));
}

// The menu dot stands for the manager and upgrade hints together, so closing one must check the
// other before putting it out.
TEST_F(Hints, MenuDotStaysWhileEitherOfItsHintsIsLit) {
  Start();
  tips().ShowUpgradeTips(0);
  tips().ShowManagerTips(0);
  tips().CloseManagerTips(0);
  EXPECT_TRUE(Lit(Menu(0)));
  EXPECT_EQ(SaveData::GetManagerTipsState(0), 0);
  tips().CloseUpgradeTips(0);
  EXPECT_FALSE(Lit(Menu(0)));
  EXPECT_EQ(SaveData::GetUpgradeTipsState(0), 0);
}

TEST_F(Hints, ALitHintRefreshedEveryTickWritesOnce) {
  Start();
  tips().ShowManagerTips(0);
  // Taken after the first call, which is the one allowed to write; the twenty repeats must add no
  // save.
  const int flushes = store->saves();
  for (int i = 0; i < 20; ++i) tips().ShowManagerTips(0);
  EXPECT_EQ(store->saves(), flushes);
  EXPECT_EQ(SaveData::GetManagerTipsState(0), 1);
}

// The wheel's calls and its dot carry no map number, unlike the other hints.
TEST_F(Hints, WheelDotIsOneForBothMaps) {
  Start();
  tips().ShowTurnTable();
  EXPECT_TRUE(Lit("main/side/turntable/tips"));
  tips().CloseTurnTable();
  EXPECT_FALSE(Lit("main/side/turntable/tips"));
}

}  // namespace

TEST_F(Hints, ADotComesBackWhenWhatWasOnceWithinReachIsAffordableAgain) {
  // Within reach, spent below it before the screen was opened, then earned again while
  // playing: the screen opened in between showed nothing new, so the dot lights again.
  const struct {
    const char* slot;
    const char* screen;
    const char* back;
    // Kept even, so that the half spent and the half earned back add up to the price exactly.
    int64_t price;  // the first row of the list
  } cases[] = {{"manager", "main/bottom/manager", "manager/back", 1000},
               {"upgrade", "main/bottom/upgrade", "upgrade/back", 250000}};
  for (const auto& c : cases) {
    SkipWelcome();
    // Both rounds share one store, so the cash goes back to 0 and the game restarts before each.
    store->SetString("PlayerMoney0", "0");
    Restart();
    // Fetched after Restart(), so that it is the running game's wallet and not the previous
    // round's.
    CalculationManager& wallet = *CalculationManager::instance;
    wallet.CalculateMoney(platform::BigInteger(c.price), 0);
    ASSERT_TRUE(OnMap(c.slot, 0)) << c.slot;
    // A negative amount spends. For the manager the cash runs 1000, 500, then 1000 again: lit,
    // dark, lit. After the screen has been seen at 1000, one more coin makes 1001 and must not
    // relight the dot.
    wallet.CalculateMoney(-platform::BigInteger(c.price / 2), 0);
    EXPECT_FALSE(OnMap(c.slot, 0)) << c.slot;
    ASSERT_TRUE(game->Click(c.screen)) << c.slot;
    ASSERT_TRUE(game->Click(c.back)) << c.slot;
    wallet.CalculateMoney(platform::BigInteger(c.price / 2), 0);
    EXPECT_TRUE(OnMap(c.slot, 0)) << c.slot << ": affordable again while playing";
    EXPECT_TRUE(game->IsShown(Menu(0))) << c.slot;
    // Seen once it is affordable: the screen puts it out for good.
    ASSERT_TRUE(game->Click(c.screen)) << c.slot;
    ASSERT_TRUE(game->Click(c.back)) << c.slot;
    wallet.CalculateMoney(platform::BigInteger(1), 0);
    EXPECT_FALSE(OnMap(c.slot, 0)) << c.slot;
  }
}
