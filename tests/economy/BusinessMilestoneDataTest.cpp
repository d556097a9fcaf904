#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "economy/BusinessTestFixture.h"
#include "platform/TextResources.h"

namespace {

struct BadTable {
  const char* name;
  const char* text;
  const char* message;  // expected part of the error, which names the file and line
};

const BadTable kBadTables[] = {
    {"twoFields", "25=speed=-2\n50=2\n100=end=1", "resource \"Scripts/Data/7\" line 2"},
    {"levelNotANumber", "25=speed=-2\nfifty=profit=2\n100=end=1", "line 2: level is not an integer"},
    {"rewardNotANumber", "25=speed=x2\n100=end=1", "line 1: reward is not an integer"},
    {"trailingLineFeed", "25=speed=-2\n100=end=1\n", "line 3"},
    {"emptyFile", "", "line 1"},
    {"notAscending", "25=speed=-2\n25=profit=2\n100=end=1", "line 2: levels must ascend"},
    {"descending", "50=speed=-2\n25=profit=2\n100=end=1", "line 2: levels must ascend"},
    {"noTerminator", "25=speed=-2\n50=profit=2", "line 2: the last row must be the terminator"},
    {"rowAfterTerminator", "25=speed=-2\n50=end=1\n60=profit=2", "line 3: row after the terminator"},
    {"carriageReturn", "25=speed=-2\r\n100=end=1", "line 1: reward is not an integer"},
    {"zeroReward", "25=profit=0\n100=end=1", "line 1: reward 0"},
    {"rewardTooLarge", "25=profit=99999999999\n100=end=1", "line 1: reward is not an integer"},
};

}  // namespace

class BusinessMilestoneData : public BusinessTest, public ::testing::WithParamInterface<BadTable> {};

TEST_P(BusinessMilestoneData, BadRowsStopStartUpNamingFileAndLine) {
  std::vector<int32_t> levels, rewards;
  try {
    BusinessManager::ParseAchievementTable("Scripts/Data/7", GetParam().text, levels, rewards);
    FAIL() << "accepted";
  } catch (const platform::ResourceError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Scripts/Data/7"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(All, BusinessMilestoneData, ::testing::ValuesIn(kBadTables),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BusinessMilestoneParse, AMissingFileStopsStartUpNamingIt) {
  BusinessManager manager;
  platform::TextResources resources;
  try {
    manager.LoadAchievementTables(resources, "Scripts/Missing/");
    FAIL() << "accepted";
  } catch (const platform::ResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("Scripts/Missing/0"), std::string::npos) << e.what();
  }
}

TEST_F(BusinessTest, ABadShippedFileStopsTheGameFromStarting) {
  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("tycoon-milestones-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Scripts/Data");
  // The unnamed stream closes at the end of this statement, so the text is on disk before Game
  // reads it.
  std::ofstream(dir / "Scripts/Data/13.txt") << "25=speed=-2\n50=profit=2";
  GameOptions o;
  o.store = store;
  o.clock = clock;
  o.resourceDir = dir;
  try {
    Game broken(o);
    FAIL() << "started";
  } catch (const platform::ResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("Scripts/Data/13\" line 2"), std::string::npos) << e.what();
  }
  std::filesystem::remove_all(dir);
}

// The shipped tables keep giving goals far into the late game: every business's track has a
// paid row at a level that costs more than 10^300, and the theme-wide tracks run past level 10000.
TEST_F(BusinessTest, TheShippedTablesRiseFromTwentyFiveFarPastTheLateGame) {
  Start();
  ASSERT_EQ(bm->achievementLevel.size(), 22u);
  ASSERT_EQ(bm->achievementLevelMultiple.size(), 22u);
  for (std::size_t k = 0; k < 22; ++k) {
    SCOPED_TRACE("track " + std::to_string(k));
    const auto& levels = bm->achievementLevel[k];
    const auto& rewards = bm->achievementLevelMultiple[k];
    ASSERT_EQ(levels.size(), rewards.size());
    ASSERT_GE(levels.size(), 10u);
    EXPECT_EQ(levels.front(), 25);
    const int lastPaid = levels[levels.size() - 2];
    if (k < 20)
      EXPECT_GE(bm->PriceFormula(static_cast<int>(k), lastPaid).Log10OfMagnitude(), 300.0) << "level " << lastPaid;
    else
      EXPECT_GE(lastPaid, 10000);
    int profit = 0, speed = 0;
    for (std::size_t r = 0; r + 1 < levels.size(); ++r) {
      EXPECT_LT(levels[r], levels[r + 1]);
      const int m = rewards[r];
      EXPECT_TRUE(m >= 2 || m == -2) << m;
      (m > 0 ? profit : speed)++;
    }
    EXPECT_GT(profit, speed);
    EXPECT_GE(speed, 2);
  }
}

// Ancient life's tracks give back the share of the price's climb that their schedule sets, a third
// and less past 10^100, and not a doubling every row whatever a slow business's price does: with
// that its income ran up to the end of the tracks within two days and stalled there.
TEST_F(BusinessTest, AncientTracksGiveBackTheirShareOfThePriceClimb) {
  Start();
  for (int k = 10; k < 20; ++k) {
    SCOPED_TRACE("track " + std::to_string(k));
    const auto& levels = bm->achievementLevel[static_cast<std::size_t>(k)];
    const auto& rewards = bm->achievementLevelMultiple[static_cast<std::size_t>(k)];
    ASSERT_GE(levels.size(), 10u);
    const auto digits = [&](std::size_t r) { return bm->PriceFormula(k, levels[r]).Log10OfMagnitude(); };
    const std::size_t lastPaid = levels.size() - 2;
    EXPECT_GE(digits(lastPaid), 1800.0) << "the track runs on to a level price near 10^1850";
    std::size_t from = 0, to = lastPaid;  // the first row priced past 10^100
    while (from < to) {
      const std::size_t mid = (from + to) / 2;
      if (digits(mid) < 100)
        from = mid + 1;
      else
        to = mid;
    }
    ASSERT_LT(from, lastPaid);
    double given = 0;  // a speed row doubles income as a ×2 row does
    for (std::size_t r = from + 1; r <= lastPaid; ++r) given += std::log10(std::abs(static_cast<double>(rewards[r])));
    const double share = given / (digits(lastPaid) - digits(from));
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.36);
  }
}

// The shipped tables are kept between games; an override directory's table is read afresh by
// each game that names the directory, and the next game without it has the shipped one again.
TEST_F(BusinessTest, AnOverrideTableWinsOverTheKeptShippedOnesEachTime) {
  Start();
  const std::vector<int32_t> shipped13 = bm->achievementLevel[13], shipped12 = bm->achievementLevel[12];
  game.reset();
  const auto dir = std::filesystem::temp_directory_path() / ("tycoon-override-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Scripts/Data");
  for (int first : {30, 40}) {
    std::ofstream(dir / "Scripts/Data/13.txt") << first << "=profit=2\n" << 2 * first << "=end=1";
    GameOptions o;
    o.store = store;
    o.clock = clock;
    o.resourceDir = dir;
    game = std::make_unique<Game>(o);
    bm = BusinessManager::instance;
    EXPECT_EQ(bm->achievementLevel[13], (std::vector<int32_t>{first, 2 * first}));
    EXPECT_EQ(bm->achievementLevelMultiple[13], (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(bm->achievementLevel[12], shipped12);
    game.reset();
  }
  Start();
  EXPECT_EQ(bm->achievementLevel[13], shipped13);
  std::filesystem::remove_all(dir);
}
