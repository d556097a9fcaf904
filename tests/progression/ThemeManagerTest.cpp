/*
 * Checks what changes and what must stay put when the player moves between the two maps. Tests
 * seed the store with per-map keys, start the game, pick a card on the theme screen, then compare
 * the visible nodes with the stored amounts. Each map keeps its own cash, gain totals and banked
 * offline earnings under keys ending in its number, so a switch changes which set is shown without
 * mixing them.
 */
#include <gtest/gtest.h>

#include "economy/OffLineManager.h"
#include "persistence/SaveData.h"
#include "progression/ThemeManager.h"
#include "progression/TipsManager.h"
#include "shell/UIManager.h"
#include "support/GameFixture.h"

namespace {

class ThemeSwitch : public GameFixture {
 protected:
  void SetUp() override { IntroduceFeatures(); }
  // Needs the main screen in front, since it begins at the bottom bar. A failed ASSERT leaves only
  // this helper; the calling test runs on, so later failures there may stem from here.
  void Switch(int theme) {
    ASSERT_TRUE(game->Click("main/bottom/theme"));
    ASSERT_TRUE(game->IsShown("theme"));
    ASSERT_TRUE(game->Click("theme/card" + std::to_string(theme)));
  }
  // An absent key reads as "0", the same as a stored zero.
  std::string Key(const char* base, int t) const { return store->GetString(base + std::to_string(t), "0"); }
};

TEST_F(ThemeSwitch, TappingTheCurrentMapOnlyClosesTheScreen) {
  Start();
  // What leaving the screen by its back button writes (the return to the main screen itself may
  // count for other features) ...
  ASSERT_TRUE(game->Click("main/bottom/theme"));
  // Counts of saves are compared as differences, because starting the game and opening screens may
  // already have written.
  int flushes = store->saves();
  ASSERT_TRUE(game->Click("theme/header/back"));
  const int byBack = store->saves() - flushes;
  // ... is at most what tapping the current map writes.
  ASSERT_TRUE(game->Click("main/bottom/theme"));
  EXPECT_TRUE(game->IsShown("theme/card0/token"));
  EXPECT_FALSE(game->IsShown("theme/card1/token"));
  flushes = store->saves();
  ASSERT_TRUE(game->Click("theme/card0"));
  EXPECT_LE(store->saves() - flushes, byBack);
  EXPECT_TRUE(game->IsShown("main"));
  EXPECT_FALSE(game->IsShown("theme"));
  EXPECT_FALSE(game->IsShown("offline"));
  EXPECT_EQ(SaveData::GetNowType(), 0);
}

// The two maps get different cash, 5000 and 777, so a mix-up shows in either direction: in the top
// bar, in the stored keys, or after the trip back.
TEST_F(ThemeSwitch, MovesTheMapAndLeavesBothCashesAsTheyWere) {
  store->SetString("PlayerMoney0", "5000");
  store->SetString("PlayerMoney1", "777");
  store->SetString("PlayerCareerMoney1", "900");
  store->SetString("PlayerAngelMoney1", "800");
  Start();
  Switch(1);
  EXPECT_EQ(SaveData::GetNowType(), 1);
  EXPECT_TRUE(game->IsShown("main"));
  EXPECT_FALSE(game->IsShown("theme"));
  EXPECT_TRUE(game->IsShown("main/list/1"));
  EXPECT_FALSE(game->IsShown("main/list/0"));
  EXPECT_TRUE(game->IsShown("main/list/1/business/title"));
  EXPECT_TRUE(game->IsShown("main/top1"));
  EXPECT_FALSE(game->IsShown("main/top0"));
  // The backgrounds may have been gathered into a layer of their own.
  const platform::Node* bg =
      game->Find("main/background0") ? game->Find("main/background0") : game->Find("main/backdrop/background0");
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->image()->sprite, "bg:1");
  EXPECT_EQ(game->Text("main/top1/money"), "777");
  EXPECT_EQ(Key("PlayerMoney", 0), "5000");
  EXPECT_EQ(Key("PlayerMoney", 1), "777");
  // The redraw adds and takes back one, which counts as a gain.
  EXPECT_EQ(Key("PlayerCareerMoney", 1), "901");
  EXPECT_EQ(Key("PlayerAngelMoney", 1), "801");
  // Business numbers run on across the maps: 0 to 9 belong to the first, so 10 is the second map's
  // first.
  EXPECT_TRUE(game->IsShown("main/list/1/business/10/panel"));
  // The angel screen is closed here, so the test reads each background's own flag rather than
  // asking whether it is on screen.
  EXPECT_TRUE(game->Find("angel/background1")->activeSelf());
  EXPECT_FALSE(game->Find("angel/background0")->activeSelf());

  Switch(0);
  EXPECT_EQ(SaveData::GetNowType(), 0);
  EXPECT_TRUE(game->IsShown("main/list/0"));
  EXPECT_EQ(game->Text("main/top0/money"), "5000");
}

// Follows one banked sum through its whole life: silent at start, announced on the map's card,
// offered on entry, then collected as 100 + 4000 = 4100 with the bank back at 0. Leaving and
// returning must neither offer it again nor move the cash from 4100.
TEST_F(ThemeSwitch, BankedEarningsOfTheOtherMapAreShownOnceAndPaidOnce) {
  store->SetString("PlayerMoney1", "100");
  store->SetString("OffLineMoney1", "4000");
  store->SetFloat("OffLineTime1", 3600);
  Start();
  EXPECT_FALSE(game->IsShown("offline")) << "banked until that map is entered";
  // Done by hand instead of through Switch(), to look at the card between opening the screen and
  // tapping it.
  ASSERT_TRUE(game->Click("main/bottom/theme"));
  EXPECT_TRUE(game->IsShown("theme/card1/banked"));
  EXPECT_EQ(game->Text("theme/card1/banked"), "+4000");
  ASSERT_TRUE(game->Click("theme/card1"));
  ASSERT_TRUE(game->IsShown("offline"));
  EXPECT_NE(game->Text("offline/card/money").find("4000"), std::string::npos);
  ASSERT_TRUE(game->Click("offline/card/collect"));
  EXPECT_EQ(Key("PlayerMoney", 1), "4100");
  EXPECT_EQ(Key("OffLineMoney", 1), "0");

  Switch(0);
  EXPECT_FALSE(game->IsShown("offline"));
  Switch(1);
  EXPECT_FALSE(game->IsShown("offline")) << "paid once";
  EXPECT_EQ(Key("PlayerMoney", 1), "4100");
}

// The map last played is not resumed, so a test that needs map 1 has to switch after every start
// or restart.
TEST_F(ThemeSwitch, EveryRunStartsOnTheFirstMap) {
  Start();
  Switch(1);
  Restart();
  EXPECT_EQ(SaveData::GetNowType(), 0);
  EXPECT_TRUE(game->IsShown("main/list/0"));
  EXPECT_TRUE(game->IsShown("main/top0"));
  EXPECT_FALSE(game->IsShown("main/top1"));
}

TEST_F(ThemeSwitch, BackFromTheThemeScreen) {
  Start();
  ASSERT_TRUE(game->Click("main/bottom/theme"));
  ASSERT_TRUE(game->Click("theme/header/back"));
  EXPECT_TRUE(game->IsShown("main"));
  EXPECT_FALSE(game->IsShown("theme"));
}

}  // namespace
