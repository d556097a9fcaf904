/*
 * Checks the chain of main tasks, in which one stored index per theme decides the goal, the title
 * and the three rewards. Goals ask for opened businesses, levels gained since the last collection,
 * or all ten businesses at a given level; past the listed lines they are generated from the index.
 * Tests either seed the store and restart, or change the saved state and call ShowMainTask to
 * refresh the open screen. Collecting shows the rewards in turn, and the last tap pays them and
 * moves the index on.
 */
#include <gtest/gtest.h>

#include "boosters/TaskTestFixture.h"
#include "economy/BusinessManager.h"
#include "platform/TextResources.h"
#include "shell/LanguageManager.h"

namespace {

constexpr const char* kKey = "common-rewards-key";
constexpr const char* kGold = "common-rewards-coin";
constexpr const char* kDia = "common-rewards-dmd";
constexpr const char* kCash = "common-rewards-skip";

TEST_F(TaskTest, FreshInstallShowsTheFirstTasksAndTheTimeBoxCountingDown) {
  Start();
  ASSERT_TRUE(game->IsShown("main/bottom/task"));
  OpenTasks();
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::task);
  EXPECT_EQ(Main("requirement"), "解锁第二个产业");
  EXPECT_EQ(Main("progress/text"), "1/2") << "the fast-food stand is open, the second business not yet";
  EXPECT_FALSE(MainCollectable());
  EXPECT_EQ(Daily("requirement"), "激活一次双倍收益") << "no UFO comes before the seventh business";
  EXPECT_EQ(Daily("progress/text"), "0/1");
  EXPECT_FALSE(DailyCollectable());
  EXPECT_EQ(game->Text("task/card/boxes/time/countdown"), "10:00:00");
  EXPECT_EQ(game->Text("task/card/boxes/key/progress/text"), "0/30");
  game->Advance(1.2);
  // After 1.2 seconds 35998.8 remain, which the text rounds up to 35999.
  EXPECT_EQ(game->Text("task/card/boxes/time/countdown"), "09:59:59");
  ASSERT_TRUE(game->Click("task/card/close"));
  EXPECT_EQ(UIManager::instance->nowUIType, UIType::main);
}

TEST_F(TaskTest, RewardsFollowTheTaskIndex) {
  struct Case {
    int m;
    const char* pictures[3];
    const char* texts[3];
  };
  const Case normal{0, {kKey, kGold, kCash}, {"x5", "x1", "x1小时"}};
  // Every fifth task is a big one: those whose index leaves 4 when divided by 5, such as 4, 9 and
  // 104. It doubles the keys and the hours of income and gives two dia in place of one gold.
  const Case big{4, {kKey, kDia, kCash}, {"x10", "x2", "x2小时"}};
  const int normalTasks[] = {0, 1, 2, 3, 5, 6, 8, 10, 13, 15, 23};
  const int bigTasks[] = {4, 9, 14, 19, 24, 104};
  Start();
  OpenTasks();
  auto check = [&](int m, const Case& c) {
    // Saving the index and redrawing is enough to see another task's rewards, so this check needs
    // no restart per index.
    SaveData::SaveMainTaskNow(m, 0);
    Tasks().ShowMainTask();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(MainSlotPicture(i), c.pictures[i]) << "task " << m << " slot " << i;
      EXPECT_EQ(MainSlotText(i), c.texts[i]) << "task " << m << " slot " << i;
    }
  };
  for (int m : normalTasks) check(m, normal);
  for (int m : bigTasks) check(m, big);
}

TEST_F(TaskTest, GoalsAndProgressFollowTheTaskIndex) {
  struct Case {
    int m;
    int level;   // every business of the map
    int gained;  // levels gained since the last collection
    const char* progress;
    bool done;
  };
  // Tasks 3 and 6 ask for 50 and 300 levels gained; 7, 11 and 12 ask for every business at level
  // 10, 200 and 300. For level goals the progress counts businesses that have arrived, not levels,
  // so ten businesses at 199 still show "0/10". As all ten share one level here, that count is
  // either 0 or 10.
  const Case cases[] = {
      {3, 1, 49, "49/50", false},  {3, 1, 50, "50/50", true},   {6, 1, 299, "299/300", false},
      {7, 10, 0, "10/10", true},   {10, 149, 0, "0/10", false}, {11, 199, 0, "0/10", false},
      {11, 200, 0, "10/10", true}, {12, 200, 0, "0/10", false}, {12, 300, 0, "10/10", true},
  };
  for (const Case& c : cases) {
    store->SetInt("MainTaskNow0", c.m);
    // Level goals ignore this counter: task 7 is done with 0 levels gained.
    store->SetInt("UpgradeTimes0", c.gained);
    SetLevels(0, c.level);
    Restart();
    OpenTasks();
    EXPECT_EQ(Main("progress/text"), c.progress) << "task " << c.m;
    EXPECT_EQ(MainCollectable(), c.done) << "task " << c.m;
    // Progress and requirement are both hidden once the task can be collected.
    EXPECT_EQ(game->IsShown("task/card/main/progress"), !c.done) << "task " << c.m;
    EXPECT_EQ(game->IsShown("task/card/main/requirement"), !c.done) << "task " << c.m;
  }
}

TEST_F(TaskTest, UnlockTasksCountTheBusinessesOpenOutOfThoseAsked) {
  const struct {
    int m;
    int open;  // businesses 0 … open-1 of the map
    const char* progress;
    bool done;
  } cases[] = {{1, 3, "3/5", false}, {1, 5, "5/5", true}, {2, 9, "9/10", false}, {2, 10, "10/10", true}};
  for (const auto& c : cases) {
    store->SetInt("MainTaskNow0", c.m);
    // The zeros matter as much as the ones: they close anything the previous case left open in the
    // store.
    for (int b = 0; b < 10; ++b) store->SetInt("business" + std::to_string(b), b < c.open ? 1 : 0);
    Restart();
    OpenTasks();
    EXPECT_EQ(Main("progress/text"), c.progress) << "task " << c.m;
    EXPECT_EQ(MainCollectable(), c.done) << "task " << c.m;
  }
}

TEST_F(TaskTest, NineOfTenAtLevelFiftyWaitsForTheTenth) {
  store->SetInt("MainTaskNow0", 8);
  // The third argument limits the change to the first nine businesses, which leaves business 9
  // short of level 50.
  SetLevels(0, 50, 9);
  Start();
  OpenTasks();
  EXPECT_EQ(Main("progress/text"), "9/10");
  EXPECT_FALSE(MainCollectable());
  SaveData::SaveBusinessLevel(9, 50);
  Tasks().ShowMainTask();
  EXPECT_TRUE(MainCollectable());
}

TEST_F(TaskTest, UnlockTasksAskForTheSecondFifthAndTenthBusinessOfTheMap) {
  const struct {
    int theme;
    int m;
    int business;
  } cases[] = {{0, 0, 1}, {0, 1, 4}, {0, 2, 9}, {1, 0, 11}, {1, 2, 19}};
  for (const auto& c : cases) {
    store->SetInt("MainTaskNow" + std::to_string(c.theme), c.m);
    Restart();
    OpenTasks();
    // The theme changes after the screen has opened, so the redraw has to pick up the new theme's
    // index and title.
    SaveData::SaveNowType(c.theme);
    Tasks().ShowMainTask();
    EXPECT_EQ(game->Find("task/card/main/titleBg/title")->image()->sprite,
              Tasks().taskTitleSprite[static_cast<std::size_t>(7 * c.theme + c.m + 1)].sprite);
    EXPECT_FALSE(MainCollectable());
    // Opening the business asked for is enough by itself. For task 1 of theme 0 that is business
    // 4, although businesses 1 to 3 are closed.
    SaveData::SaveBusinessLevel(c.business, 1);
    Tasks().ShowMainTask();
    EXPECT_TRUE(MainCollectable()) << "theme " << c.theme << " task " << c.m;
    // Closes the business again so that it cannot count in the next case.
    store->SetInt("business" + std::to_string(c.business), 0);
  }
}

TEST_F(TaskTest, AnHourOfIncomeIsPricedOnTheOpenedBusinessesBeforeAnyManager) {
  store->SetInt("business1", 1);
  Start();
  OpenTasks();
  ASSERT_TRUE(MainCollectable());
  // The argument is in seconds. No manager has been hired here, so a price built on automated
  // businesses alone would come to nothing.
  EXPECT_EQ(Tasks().mainTaskRewardMoney, BusinessManager::instance->TimeTravel(3600));
  EXPECT_GT(Tasks().mainTaskRewardMoney, platform::BigInteger(3600)) << "both opened businesses count";
}

TEST_F(TaskTest, CollectingShowsEachRewardThenPaysAllThreeAndAdvances) {
  store->SetInt("business0id0", 1);  // an automated business, so an hour of income is worth something
  store->SetInt("business1", 1);
  Start();
  OpenTasks();
  ASSERT_TRUE(MainCollectable());
  const platform::BigInteger hour = BusinessManager::instance->TimeTravel(3600);
  ASSERT_GT(hour, platform::BigInteger(0));
  // Money is saved as text and has to be parsed before it can be added to.
  const platform::BigInteger moneyBefore = *platform::BigInteger::Parse(SaveData::GetPlayerMoney(0));
  ASSERT_TRUE(game->Click("task/card/main/collect"));
  ASSERT_TRUE(game->IsShown("task/reward"));
  EXPECT_EQ(game->Text("task/reward/card/text"), "x5");
  EXPECT_EQ(game->Find("task/reward/card/image")->image()->sprite, Tasks().rewardAnimKey.sprite);
  // Collect has already put the first reward on display. Two taps therefore reach the third, and a
  // further tap pays.
  game->Click("task/reward/card");
  EXPECT_EQ(game->Text("task/reward/card/text"), "x1");
  EXPECT_EQ(game->Find("task/reward/card/image")->image()->sprite, Tasks().rewardAnimGold.sprite);
  game->Click("task/reward/card");
  EXPECT_EQ(game->Text("task/reward/card/text"), "x1小时");
  EXPECT_EQ(game->Find("task/reward/card/image")->image()->sprite, Tasks().rewardAnimSkip.sprite);
  EXPECT_EQ(SaveData::GetPlayerKey(0), 0) << "nothing is paid before the last reward was shown";
  EXPECT_EQ(SaveData::GetPlayerGold(), 0);
  // Counted right before the paying tap, so the one extra commit can be put down to the payment
  // alone.
  const int savesBefore = store->saves();
  game->Click("task/reward/card");
  EXPECT_FALSE(game->IsShown("task/reward"));
  EXPECT_EQ(store->saves(), savesBefore + 1) << "the rewards and the next task reach the store in one commit";
  EXPECT_EQ(SaveData::GetPlayerKey(0), 5);
  EXPECT_EQ(SaveData::GetPlayerGold(), 1);
  EXPECT_EQ(*platform::BigInteger::Parse(SaveData::GetPlayerMoney(0)), moneyBefore + hour);
  EXPECT_EQ(SaveData::GetMainTaskNow(0), 1);
  EXPECT_EQ(Main("requirement"), "解锁第五个产业");
  EXPECT_FALSE(MainCollectable());
}

TEST_F(TaskTest, BigTaskPaysTenKeysTwoDiaAndTwoHours) {
  store->SetInt("MainTaskNow0", 4);
  // Task 4 asks for 100 levels gained, so this count just meets it.
  store->SetInt("UpgradeTimes0", 100);
  Start();
  OpenTasks();
  ASSERT_TRUE(game->Click("task/card/main/collect"));
  EXPECT_EQ(TapThroughRewards(), 3);
  EXPECT_EQ(SaveData::GetPlayerKey(0), 10);
  EXPECT_EQ(SaveData::GetPlayerDia(), 2);
  EXPECT_EQ(SaveData::GetMainTaskNow(0), 5);
  EXPECT_EQ(SaveData::GetUpgradeTimes(0), 0) << "the levels gained count again from the collection";
}

TEST_F(TaskTest, CashRewardIsTheAmountShownEvenIfIncomeChangedSince) {
  store->SetInt("business0id0", 1);
  store->SetInt("business1", 1);
  Start();
  OpenTasks();
  // The amount was fixed when the task was drawn. Collecting must pay this figure, not a newly
  // computed hour.
  const platform::BigInteger shown = Tasks().mainTaskRewardMoney;
  ASSERT_GT(shown, platform::BigInteger(0));
  SaveData::SaveBusinessLevel(0, 500);  // income rises before the player collects
  // Makes sure the price really rose; otherwise both ways of paying would give the same sum and
  // the last check would prove nothing.
  ASSERT_GT(BusinessManager::instance->TimeTravel(3600), shown);
  const platform::BigInteger before = *platform::BigInteger::Parse(SaveData::GetPlayerMoney(0));
  ASSERT_TRUE(game->Click("task/card/main/collect"));
  TapThroughRewards();
  EXPECT_EQ(*platform::BigInteger::Parse(SaveData::GetPlayerMoney(0)), before + shown);
}

TEST_F(TaskTest, IndexFarPastTheLastLineGoesOnWithGeneratedLevelGoals) {
  store->SetInt("MainTaskNow0", 1000);
  Start();
  OpenTasks();
  // Generated goals rise by 100 levels per index: 100 * (1000 - 9) = 99100.
  EXPECT_EQ(Main("requirement"), "所有产业达到99100级");
  EXPECT_EQ(Main("progress/text"), "0/10");
  EXPECT_FALSE(MainCollectable());
  Restart();
  OpenTasks();
  EXPECT_EQ(Main("requirement"), "所有产业达到99100级");
}

TEST_F(TaskTest, FirstGeneratedTaskCanBeCompletedAndCollected) {
  Start();
  // The index of the last listed line comes from the loaded list, so last + 1 is the first task
  // whose goal is generated.
  const int last = static_cast<int>(Tasks().mainTaskRequirement.size()) - 1;
  EXPECT_EQ(Tasks().MainTaskText(last), "所有产业达到500级");
  store->SetInt("MainTaskNow0", last + 1);
  // Takes the level from the same function that sets the goal and gives it to the whole map, so
  // the task is exactly met.
  SetLevels(0, TaskManager::MainTaskLevel(last + 1));
  Restart();
  OpenTasks();
  EXPECT_EQ(Main("requirement"), "所有产业达到600级");
  ASSERT_TRUE(MainCollectable());
  ASSERT_TRUE(game->Click("task/card/main/collect"));
  TapThroughRewards();
  EXPECT_EQ(SaveData::GetMainTaskNow(0), last + 2);
  EXPECT_EQ(Main("requirement"), "所有产业达到700级");
  // All businesses stand at 600 after the collection, so none has reached the next goal of 700.
  EXPECT_EQ(Main("progress/text"), "0/10");
}

TEST_F(TaskTest, GeneratedTextsFollowTheLanguage) {
  // The language has to be set before Start.
  options.systemLanguage = "English";
  store->SetInt("MainTaskNow0", 20);
  Start();
  OpenTasks();
  // Index 20 gives 100 * (20 - 9) = 1100, and the number is placed in the translated sentence.
  EXPECT_EQ(Main("requirement"), "All ten businesses at level 1100");
}

TEST_F(TaskTest, EveryRequirementKeyHasBothLanguages) {
  Start();
  // The Chinese sentences serve as lookup keys, so the Chinese dictionary needs an entry for each
  // of them as well.
  std::vector<std::string> keys = Tasks().mainTaskRequirement;
  for (const auto* list :
       {&Tasks().dailyTask1Requirement, &Tasks().dailyTask2Requirement, &Tasks().dailyTask3Requirement})
    keys.insert(keys.end(), list->begin(), list->end());
  // The pattern for generated goals is not among the listed requirements and has to be added by
  // hand. Its {0} stands where the level goes.
  keys.push_back("所有产业达到{0}级");
  platform::TextResources resources;
  for (const char* language : {"Chinese", "English"}) {
    const std::string path = std::string("Language/") + language;
    LanguageManager dictionary(language, path, resources.Require(path));
    for (const std::string& key : keys) EXPECT_NE(dictionary.Find(key), nullptr) << language << ": " << key;
  }
}

TEST_F(TaskTest, MainTaskResourceLinesAreTrimmedAndAnEmptyLineStopsStartUp) {
  // The input mixes a Windows line end, a trailing space and a last line without a newline; none
  // of them may end up in a key.
  EXPECT_EQ(TaskManager::ParseMainTasks("Scripts/Data/MainTask", "a\r\nb \nc"),
            (std::vector<std::string>{"a", "b", "c"}));
  // A line's place in the resource is its task index, so skipping an empty line would shift every
  // later task. The exception is caught by hand because its text is checked too: it must name the
  // resource and the line, counted from 1.
  try {
    TaskManager::ParseMainTasks("Scripts/Data/MainTask", "a\n\nc\n");
    FAIL() << "an empty line inside the resource must not load";
  } catch (const platform::ResourceError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Scripts/Data/MainTask"), std::string::npos) << what;
    EXPECT_NE(what.find("line 2"), std::string::npos) << what;
  }
}

}  // namespace
