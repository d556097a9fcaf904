/*
 * Checks how a milestone table is read from text and how a level is placed in it. The parser
 * either fills two parallel lists, levels and rewards, or returns an error with a line and a
 * reason. MilestoneFill then gives the progress within one row, and the two track functions tell
 * which row a level has reached, starting from the current one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Milestones.h"

namespace {

struct BadTable {
  const char* name;
  const char* text;
  int line;
  std::string what;  // the start of the reason
};

const BadTable kBadTables[] = {
    {"twoFields", "25=speed=-2\n50=2\n100=end=1", 2, "a row needs"},
    {"levelNotANumber", "25=speed=-2\nfifty=profit=2\n100=end=1", 2, "level is not an integer"},
    {"rewardNotANumber", "25=speed=x2\n100=end=1", 1, "reward is not an integer"},
    {"trailingLineFeed", "25=speed=-2\n100=end=1\n", 3, "a row needs"},
    {"emptyFile", "", 1, "a row needs"},
    {"notAscending", "25=speed=-2\n25=profit=2\n100=end=1", 2, "levels must ascend"},
    {"noTerminator", "25=speed=-2\n50=profit=2", 2, "the last row must be the terminator"},
    {"rowAfterTerminator", "25=speed=-2\n50=end=1\n60=profit=2", 3, "row after the terminator"},
    {"zeroReward", "25=profit=0\n100=end=1", 1, "reward 0"},
    {"rewardTooLarge", "25=profit=99999999999\n100=end=1", 1, "reward is not an integer"},
};

}  // namespace

class MilestoneTableRefused : public testing::TestWithParam<BadTable> {};

TEST_P(MilestoneTableRefused, NamingTheLineAndWhy) {
  std::vector<int32_t> levels, rewards;
  const auto error = model::ParseMilestoneTable(GetParam().text, levels, rewards);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->line, GetParam().line);
  // rfind with position 0 matches only at the start, so the reason may go on after the expected
  // words.
  EXPECT_EQ(std::string(error->what).rfind(GetParam().what, 0), 0u) << error->what;
}

INSTANTIATE_TEST_SUITE_P(All, MilestoneTableRefused, testing::ValuesIn(kBadTables),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(MilestoneTable, ReadsLevelsAndRewardsInRowOrderIgnoringTheMiddleField) {
  // The lists start with a value in them to show that parsing replaces old contents instead of
  // appending.
  std::vector<int32_t> levels{99}, rewards{99};
  EXPECT_FALSE(model::ParseMilestoneTable("25=anything=-2\n50==3\n75=x=2=extra\n80=end=1", levels, rewards));
  EXPECT_EQ(levels, (std::vector<int32_t>{25, 50, 75, 80}));
  EXPECT_EQ(rewards, (std::vector<int32_t>{-2, 3, 2, 1}));
}

TEST(MilestoneTable, TheBarFillsBetweenThresholds) {
  const std::vector<int32_t> t{25, 50, 100, 200};
  // The bar runs from the previous threshold, or 0 for the first row, to the row's own: level 40
  // in row 1 is (40 - 25) / (50 - 25) = 0.6.
  EXPECT_FLOAT_EQ(model::MilestoneFill(0, t, 0), 0);
  EXPECT_FLOAT_EQ(model::MilestoneFill(10, t, 0), 0.4f);
  EXPECT_FLOAT_EQ(model::MilestoneFill(25, t, 1), 0);
  EXPECT_FLOAT_EQ(model::MilestoneFill(40, t, 1), 0.6f);
  EXPECT_FLOAT_EQ(model::MilestoneFill(75, t, 2), 0.5f);
  // Held to the bar's ends, and full past the last row.
  EXPECT_FLOAT_EQ(model::MilestoneFill(10, t, 2), 0);
  EXPECT_FLOAT_EQ(model::MilestoneFill(999, t, 3), 1);
  EXPECT_FLOAT_EQ(model::MilestoneFill(999, t, 4), 1);
  // An empty table gives an empty bar, not the full one of a layer past the end.
  EXPECT_FLOAT_EQ(model::MilestoneFill(5, {}, 0), 0);
}

TEST(MilestoneTable, ALevelReachesEveryRowAtOrBelowItButNeverTheTerminator) {
  const std::vector<int32_t> t{25, 50, 100, 200};  // 200 is the terminator
  struct Case {
    int layer, level, end;
  };
  const Case cases[] = {
      {0, 0, 0},    {0, 24, 0}, {0, 25, 1},  {0, 99, 2},   {0, 100, 3}, {0, 1000000, 3},  // two thresholds at once
      {1, 24, 1},   {1, 75, 2}, {2, 150, 3}, {3, 1000, 3},  // at the terminator: nothing more
      {4, 1000, 4},                                         // a layer past the table pays nothing
  };
  // Both tracks have to agree on each case. A layer does not move back: layer 1 at level 24 stays
  // 1.
  for (const Case& c : cases) {
    EXPECT_EQ(model::OwnTrackReached(t, c.layer, c.level), c.end) << c.layer << " " << c.level;
    EXPECT_EQ(model::MapTrackReached(t, c.layer, c.level), c.end) << c.layer << " " << c.level;
  }
  EXPECT_EQ(model::OwnTrackReached({}, 0, 100), 0);
  EXPECT_EQ(model::OwnTrackReached({25}, 0, 100), 0);  // a table of only its terminator
}
