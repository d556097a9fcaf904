/*
 * Drives the achievement pages through the running game and compares what they show with the
 * milestone tables held by the business manager. Each test seeds saved levels and milestone
 * layers, or the language, before Start(), then clicks its way to the summary and from one of its
 * rows to the detail grid. The summary must be open before a detail page, since its rows are what
 * gets clicked. Expected numbers are mostly computed from the loaded tables, so changed table data
 * rarely needs changes here.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "progression/AchievementsManager.h"
#include "shell/LanguageManager.h"
#include "support/GameFixture.h"

namespace {

class Milestones : public GameFixture {
 protected:
  AchievementsManager& a() { return *AchievementsManager::instance; }
  // Tracks 0 to 9 are the city's businesses and 20 is its theme-wide track. The tables are read
  // through the manager's instance, so call this after Start().
  const std::vector<int32_t>& Levels(int k) { return BusinessManager::instance->achievementLevel[k]; }
  // The sign carries the kind of reward: negative is speed, positive is profit, and the magnitude
  // is the multiplier. An entry of -3 is shown as speed ×3.
  const std::vector<int32_t>& Rewards(int k) { return BusinessManager::instance->achievementLevelMultiple[k]; }
  void OpenSummary() {
    ASSERT_TRUE(game->Click("main/bottom/menu"));
    ASSERT_TRUE(game->Click("main/menu/card/achievement"));
    ASSERT_TRUE(game->IsShown("achievement"));
  }
  // Takes the summary's row number, not the track number: row 10 opens track 20.
  void OpenDetail(int row) {
    ASSERT_TRUE(game->Click("achievement/list/content/row" + std::to_string(row)));
    ASSERT_TRUE(game->IsShown("achievementDetail"));
  }
  // The grid holds four cells to a row, so milestone 56 is row14/cell0. Without a part, the path
  // is that of the cell itself.
  static std::string Cell(int j, const std::string& part = {}) {
    const std::string p =
        "achievementDetail/grid/content/row" + std::to_string(j / 4) + "/cell" + std::to_string(j % 4);
    return part.empty() ? p : p + "/" + part;
  }
  // Counts by activity in the hierarchy, so cells under a closed detail page count as 0 even if
  // their own flags are still on.
  int ShownCells() {
    int n = 0;
    for (platform::Node* row : a().DetailGroup)
      for (std::size_t c = 0; c < row->childCount(); ++c) n += row->child(c)->activeInHierarchy() ? 1 : 0;
    return n;
  }
  static std::string Reward(int v) { return std::to_string(v < 0 ? -v : v); }
};

TEST_F(Milestones, SummaryRowOfABusinessBeforeItsFirstMilestone) {
  store->SetInt("business0", 7);
  Start();
  // Read before the page opens, as the baseline for checking that a one-digit level leaves the
  // arrow group in place.
  const float arrowX = game->Find("achievement/list/content/row0/arrow")->position.x;
  OpenSummary();
  EXPECT_EQ(game->Text("achievement/list/content/row0/name"), "快餐厅");
  EXPECT_EQ(game->Text("achievement/list/content/row0/level"), "等级: 7");
  EXPECT_EQ(game->Text("achievement/list/content/row0/arrow/next"), std::to_string(Levels(0)[0]));
  ASSERT_LT(Rewards(0)[0], 0) << "the shipped first milestone is a speed reward";
  EXPECT_EQ(game->Text("achievement/list/content/row0/kind"), "速度");
  EXPECT_EQ(game->Text("achievement/list/content/row0/reward"), "x" + Reward(Rewards(0)[0]));
  EXPECT_EQ(game->Find("achievement/list/content/row0/arrow")->position.x, arrowX) << "one digit: left where it is";
}

TEST_F(Milestones, SummaryCountsPassedMilestonesOfTheMapAndItsWideTrack) {
  store->SetInt("business3", 130);
  // A layer is the number of milestones passed, so layers 3 and 2 add up to the 5 expected in the
  // progress text. It also indexes the next milestone: after 3 passed, that is entry 3, the
  // fourth.
  store->SetInt("BusinessLevelLayer3", 3);
  store->SetInt("BusinessLevelLayer20", 2);
  Start();
  OpenSummary();
  int total = 0;
  for (int k = 0; k < 10; ++k) total += static_cast<int>(Levels(k).size());
  total += static_cast<int>(Levels(20).size());
  EXPECT_EQ(game->Text("achievement/progress/text"), "5/" + std::to_string(total));
  EXPECT_FLOAT_EQ(game->Find("achievement/progress/bar")->slider()->value, 5.0f / static_cast<float>(total));
  EXPECT_EQ(game->Text("achievement/list/content/row3/arrow/next"), std::to_string(Levels(3)[3]));
  EXPECT_EQ(game->Text("achievement/list/content/row10/name"), "现代都市");
  // The theme-wide row shows the last milestone passed as its level: with layer 2, that is entry
  // 1.
  EXPECT_EQ(game->Text("achievement/list/content/row10/level"), "等级: " + std::to_string(Levels(20)[1]));
  EXPECT_EQ(game->Text("achievement/list/content/row10/arrow/next"), std::to_string(Levels(20)[2]));
  // Three digits move the arrow group to its place for three digits.
  EXPECT_EQ(game->Find("achievement/list/content/row3/arrow")->position.x, a().arrowPositions[1]);
}

TEST_F(Milestones, DetailGridsOfTheLongestAndTheShortestTrack) {
  store->SetInt("BusinessLevelLayer0", 5);
  store->SetInt("BusinessLevelLayer20", 2);
  Start();
  // The city's tracks: its ten businesses' and its theme-wide one.
  std::size_t longest = 0, shortest = SIZE_MAX;
  for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20}) {
    longest = std::max(longest, Levels(k).size());
    shortest = std::min(shortest, Levels(k).size());
  }
  // Rows 0 and 10 are opened below as the longest and shortest tracks; these checks stop the test
  // if the tables no longer bear that out.
  ASSERT_EQ(Levels(0).size(), longest);
  ASSERT_EQ(Levels(20).size(), shortest);
  ASSERT_NE(longest, shortest);

  OpenSummary();
  OpenDetail(0);
  const int n = static_cast<int>(longest);
  // Rounds up to whole rows: 5 cells need (5 + 3) / 4 = 2 rows, giving a content height of 360 * 2
  // - 15 = 705.
  const int rows = (n + 3) / 4;
  EXPECT_EQ(ShownCells(), n);
  EXPECT_FLOAT_EQ(game->Find("achievementDetail/grid")->scrollView()->contentHeight, 360.0f * rows - 15);
  EXPECT_EQ(game->Text("achievementDetail/header/title"), "业务成就");
  EXPECT_EQ(game->Text("achievementDetail/progress/text"), "5/" + std::to_string(n));
  // With layer 5, cells 0 to 4 are reached and cell 5 is the first locked one, so the two sides of
  // the boundary are compared.
  EXPECT_TRUE(game->IsShown(Cell(4, "reached")));
  EXPECT_FALSE(game->IsShown(Cell(4, "locked")));
  EXPECT_FALSE(game->IsShown(Cell(5, "reached")));
  EXPECT_TRUE(game->IsShown(Cell(5, "locked")));
  const platform::Color gold = game->Find(Cell(4, "frame"))->image()->color;
  EXPECT_FLOAT_EQ(gold.g, 235 / 255.f);
  EXPECT_FLOAT_EQ(game->Find(Cell(4, "frame/inner"))->image()->color.r, 230 / 255.f);
  EXPECT_FLOAT_EQ(game->Find(Cell(5, "frame"))->image()->color.r, 240 / 255.f);
  EXPECT_EQ(game->Text(Cell(n - 1, "level")), std::to_string(Levels(0)[n - 1]));
  const int v = Rewards(0)[0];
  EXPECT_EQ(game->Text(Cell(0, "reward")), "×" + Reward(v));
  EXPECT_EQ(game->Text(Cell(0, "kind")), v <= 0 ? "速度" : "利润");

  // A shorter track after the longer one shows no leftover cells.
  ASSERT_TRUE(game->Click("achievementDetail/header/back"));
  EXPECT_EQ(ShownCells(), 0);
  OpenDetail(10);
  const int m = static_cast<int>(shortest);
  EXPECT_EQ(ShownCells(), m);
  EXPECT_FLOAT_EQ(game->Find("achievementDetail/grid")->scrollView()->contentHeight, 360.0f * ((m + 3) / 4) - 15);
  EXPECT_EQ(game->Text("achievementDetail/progress/text"), "2/" + std::to_string(m));
  // Cell m is the first one past the short track, and the longer track had filled it just before.
  EXPECT_FALSE(game->IsShown(Cell(m)));
  EXPECT_EQ(game->Text(Cell(m - 1, "level")), std::to_string(Levels(20)[m - 1]));
}

TEST_F(Milestones, CompletedTrackShowsEveryCellReachedButCountsOneLessInTheSummary) {
  store->SetInt("BusinessLevelLayer1", 999);
  // With this flag set, 999 is not taken as a count. For a track of 20 milestones the detail page
  // would show 20/20 while the summary adds only 19.
  store->SetInt("BusinessLevelLayerMax1", 1);
  Start();
  const int n = static_cast<int>(Levels(1).size());
  OpenSummary();
  int total = 0;
  for (int k = 0; k < 10; ++k) total += static_cast<int>(Levels(k).size());
  total += static_cast<int>(Levels(20).size());
  EXPECT_EQ(game->Text("achievement/progress/text"), std::to_string(n - 1) + "/" + std::to_string(total));
  OpenDetail(1);
  EXPECT_EQ(game->Text("achievementDetail/progress/text"), std::to_string(n) + "/" + std::to_string(n));
  EXPECT_TRUE(game->IsShown(Cell(n - 1, "reached")));
}

// A reset puts the layer back to 0 but leaves the completed-track flag: nothing is reached.
TEST_F(Milestones, AfterAResetTheCompletedFlagTicksNoCell) {
  store->SetInt("BusinessLevelLayer1", 0);
  store->SetInt("BusinessLevelLayerMax1", 1);
  Start();
  const int n = static_cast<int>(Levels(1).size());
  OpenSummary();
  OpenDetail(1);
  EXPECT_EQ(game->Text("achievementDetail/progress/text"), "0/" + std::to_string(n));
  EXPECT_FALSE(game->IsShown(Cell(0, "reached")));
  EXPECT_TRUE(game->IsShown(Cell(0, "locked")));
}

TEST_F(Milestones, LongerTablesGrowTheGrid) {
  Start();
  auto& bm = *BusinessManager::instance;
  // Both tables are refilled together because one index picks a level and its reward. This happens
  // after Start() but before the pages open, so the grid has to follow the tables as they are
  // then.
  bm.achievementLevel[2].clear();
  bm.achievementLevelMultiple[2].clear();
  for (int i = 1; i <= 57; ++i) {
    bm.achievementLevel[2].push_back(i * 10);
    // Odd i gives profit 2 and even i speed -3, so cell 1, made with i = 2, must read as speed ×3.
    bm.achievementLevelMultiple[2].push_back(i % 2 ? 2 : -3);
  }
  OpenSummary();
  OpenDetail(2);
  EXPECT_EQ(ShownCells(), 57);
  EXPECT_EQ(game->Text(Cell(56, "level")), "570");
  EXPECT_EQ(game->Text(Cell(1, "kind")), "速度");
  EXPECT_EQ(game->Text(Cell(1, "reward")), "×3");
}

TEST_F(Milestones, EnglishMovesTheRewardLabels) {
  // Set before Start(), so the game comes up in English. No level is saved here, and the first
  // business shows level 1.
  options.systemLanguage = "English";
  Start();
  OpenSummary();
  EXPECT_EQ(game->Find("achievement/list/content/row0/reward")->position.x, a().rewardEnglishX);
  EXPECT_EQ(game->Text("achievement/list/content/row0/level"), "Level: 1");
  OpenDetail(0);
  EXPECT_EQ(game->Find(Cell(0, "reward"))->position.x, a().detailRewardEnglishX);
}

}  // namespace
