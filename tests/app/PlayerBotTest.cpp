#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "bridge/VexPlatform.h"
#include "cli/SimulateCommand.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "host/launch/CommandLine.h"
#include "persistence/SaveData.h"
#include "platform/Layout.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/SystemClock.h"
#include "progression/AngelManager.h"
#include "scene/Game.h"
#include "shell/GuideManager.h"
#include "shell/UIManager.h"
#include "sim/BotSources.h"
#include "sim/PlayerBot.h"
#include "sim/SimulationReport.h"

namespace {

struct BotGame {
  explicit BotGame(app::Strategy s) {
    app::MarkTutorialDone(*store);
    GameOptions o;
    o.store = store;
    o.clock = clock;
    o.randomSeed = 1;
    game = std::make_unique<Game>(o);
    bot = std::make_unique<app::PlayerBot>(*game, *clock, s);
  }
  std::shared_ptr<platform::MemoryPreferenceStore> store = std::make_shared<platform::MemoryPreferenceStore>();
  std::shared_ptr<platform::ManualClock> clock =
      std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  std::unique_ptr<Game> game;
  std::unique_ptr<app::PlayerBot> bot;
};

TEST(PlayerBot, TapsAndBuysThroughTheControls) {
  BotGame g(app::Strategy::Active);
  g.bot->Play(180);
  EXPECT_GT(SaveData::GetBusinessLevel(0), 1) << "levels bought";
  EXPECT_GE(SaveData::GetBusinessLevel(1), 1) << "the second row unlocked";
  const app::PacingSummary s = app::Summarise(*g.bot);
  ASSERT_FALSE(s.unlocks.empty());
  EXPECT_EQ(s.unlocks.front().first, 1);
  const app::TimelineRow row = app::SampleTimeline(g.bot->second(), *g.bot);
  EXPECT_EQ(row.minute, 3);
  EXPECT_GT(row.incomeLog10, 0);
  EXPECT_EQ(row.purchases, g.bot->purchases());
}

TEST(PlayerBot, IdlePlayerIsAwayBetweenSessionsAndCollectsWhatWasEarned) {
  BotGame g(app::Strategy::Idle);
  g.bot->Play(9 * 3600.0);
  // Five minutes at the screen, eight hours gone, five more minutes: far past nine hours of clock.
  EXPECT_GE(g.bot->second(), 9 * 3600.0);
  EXPECT_FALSE(g.game->IsShown("offline")) << "the offer was collected";
}

// Played a minute at a time, as the simulate command plays, the idle player still leaves for
// the rest of its eight hours, while the greedy one keeps playing.
TEST(PlayerBot, IdleAndGreedyPlayersPartWaysAfterTheFirstSession) {
  BotGame idle(app::Strategy::Idle);
  for (int minute = 0; minute < 6; ++minute) idle.bot->Play(60);
  const int afterSession = idle.bot->purchases();
  const platform::BigInteger cashLeft = SaveData::GetPlayerMoneyValue(0);
  for (int minute = 6; minute < 20; ++minute) idle.bot->Play(60);
  EXPECT_EQ(idle.bot->purchases(), afterSession) << "away: nothing bought";
  EXPECT_EQ(SaveData::GetPlayerMoneyValue(0), cashLeft) << "away: nothing earned on the screen";
  for (int hour = 0; hour < 8; ++hour) idle.bot->Play(3600);
  EXPECT_GT(idle.bot->purchases(), afterSession) << "back after eight hours, buying again";
  EXPECT_FALSE(idle.game->IsShown("offline")) << "what was earned away was collected";
  const int idleAt20 = afterSession;

  BotGame greedy(app::Strategy::Greedy);
  for (int minute = 0; minute < 6; ++minute) greedy.bot->Play(60);
  const int greedyAt6 = greedy.bot->purchases();
  for (int minute = 6; minute < 20; ++minute) greedy.bot->Play(60);
  EXPECT_GT(greedy.bot->purchases(), greedyAt6) << "still buying while the idle player is away";
  EXPECT_GT(greedy.bot->purchases(), idleAt20);
}

// A fresh city open to its last row, with angels waiting and no cooldown.
void PrepareExchange(BotGame& g) {
  for (int b = 0; b < 10; ++b) SaveData::SaveBusinessLevel(b, 1);
  SaveData::SaveReviveTimes(1, 0);
  SaveData::SavePlayerAngelMoney("1" + std::string(30, '0'), 0);
  g.game->Advance(0.5);
  for (int i = 0; i < 5 && UIManager::instance->nowUIType != UIType::main; ++i) g.game->Back();  // the day's gift
  g.bot = std::make_unique<app::PlayerBot>(*g.game, *g.clock, app::Strategy::Greedy);
}

// The frame a cooldown ends the panel still shows no angels and covers its buttons: a player
// cannot exchange then, and neither does the bot.
TEST(PlayerBot, LeavesACoveredExchangeAlone) {
  BotGame g(app::Strategy::Greedy);
  PrepareExchange(g);
  ASSERT_TRUE(AngelManager::instance->canExchange);
  ASSERT_EQ(UIManager::instance->nowUIType, UIType::main);
  CalculationManager::instance->angelNum = platform::BigInteger();  // not yet counted
  EXPECT_FALSE(app::ExchangeAngelsIfWorth(*g.game, 0, false));
  EXPECT_EQ(SaveData::GetReviveTimes(0), 1) << "no exchange for nothing";
  EXPECT_EQ(SaveData::GetBusinessLevel(9), 1) << "the city kept";
}

TEST(PlayerBot, EveryExchangePaysAndLeavesMoreAngelsHeld) {
  BotGame g(app::Strategy::Greedy);
  PrepareExchange(g);
  g.bot->Play(60);
  ASSERT_EQ(g.bot->exchangesPaid().size(), 1u);
  const app::ExchangePaid& e = g.bot->exchangesPaid().front();
  EXPECT_GT(e.angels.Sign(), 0);
  EXPECT_GT(e.heldAfterLog10, e.heldBeforeLog10);
  EXPECT_EQ(SaveData::GetReviveTimes(0), 2);
  std::ostringstream out;
  app::PrintSummary(out, app::Summarise(*g.bot), *g.bot);
  EXPECT_NE(out.str().find("): +10^"), std::string::npos) << out.str();
}

// A save the simulator leaves is one a player can open: nothing it stores lies ahead of the
// wall clock, and the tutorial is behind.
TEST(PlayerBot, SimulatedSaveEndsNowWithTheTutorialDone) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("tycoon-simulate-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       std::to_string(reinterpret_cast<std::uintptr_t>(&dir)));
  std::filesystem::remove_all(dir);
  const std::filesystem::path file = dir / "save.db";
  std::ostringstream out, err;
  ASSERT_EQ(app::RunSimulate(app::ParseCommandLine({"simulate", "--hours", "0.1", "--save", file.string()}), out, err),
            0)
      << err.str();
  const platform::LocalDateTime now = platform::SystemClock().Now();
  {
    GameOptions o;
    o.store = std::make_shared<platform::SqlitePreferenceStore>(file);
    o.clock = std::make_shared<platform::ManualClock>(now);
    VexPlatform::SetLogSink([](std::string_view) {});
    Game game(o);
    VexPlatform::SetLogSink({});
    const platform::LocalDateTime played = SaveData::GetPlayedUntil();
    EXPECT_LE(platform::SecondsBetween(played, now), 120) << "played until about now";
    EXPECT_GE(platform::SecondsBetween(played, now), 0) << "not in the future";
    for (int step = 0; step < GuideManager::kStepCount; ++step) EXPECT_EQ(SaveData::GetGuideStepSituation(step), 1);
    EXPECT_FALSE(game.IsShown("main/guide/0")) << "no welcome";
    // The run plays on a copy in memory; what it reached is written to the file at its end.
    EXPECT_GT(SaveData::GetBusinessLevel(0), 10);
    EXPECT_GE(SaveData::GetBusinessLevel(1), 1);
  }
  std::filesystem::remove_all(dir);
}

// Angels spent are angel bonus lost: the bot buys with angels only what earns more than that.
TEST(PlayerBot, SpendsAngelsOnlyWhereTheGainOutweighsTheBonusTheyTakeAway) {
  BotGame g(app::Strategy::Greedy);
  g.bot->Play(60);  // an income to weigh against
  // Far more angels than anything real costs, so only the two offers below can move the bonus.
  g.store->SetString("PlayerAngel0", "1" + std::string(30, '0'));
  const auto offer = [](const char* what, const std::string& angels, double times) {
    app::Purchase p;
    p.what = what;
    p.kind = app::kOther;
    p.inAngels = true;
    p.price = *platform::BigInteger::Parse(angels);
    p.clicks = {"main/bottom/manager"};
    p.after = {"manager/back"};
    p.gainLog10 = app::PlayerBot::IncomeLog10(0) + std::log10(times);
    return p;
  };
  g.bot->AddSource([&](Game&, int, std::vector<app::Purchase>& out) {
    // Pays back sooner per angel, yet leaves ×11 income on a thousandth of the bonus.
    out.push_back(offer("almost every angel", "999" + std::string(27, '0'), 10));
    // Half the angels for half as much again: ×1.5 income on half the bonus is still more.
    out.push_back(offer("half the angels", "5" + std::string(29, '0'), 1.5));
  });
  g.bot->Play(30);
  int most = 0, half = 0;
  for (const app::BotEvent& e : g.bot->events()) {
    most += e.what == "almost every angel" ? 1 : 0;
    half += e.what == "half the angels" ? 1 : 0;
  }
  EXPECT_EQ(most, 0);
  EXPECT_GT(half, 0);
}

// A player without videos or dia still opens the boxes the tasks give, spends gold on the
// profit buff and taps the UFOs that fly by.
TEST(PlayerBot, TakesWhatCostsNeitherAVideoNorDia) {
  BotGame g(app::Strategy::Greedy);
  g.bot->Play(90);  // the first rows open and one runs by itself
  g.store->SetInt("PlayerMoneyBox", 2);
  g.store->SetInt("PlayerGold", 10);
  const platform::BigInteger before = SaveData::GetPlayerMoneyValue(0);
  g.bot->Play(1);
  EXPECT_LT(SaveData::GetPlayerMoneyBox(), 2) << "a box opened";
  EXPECT_GT(SaveData::GetPlayerMoneyValue(0), before) << "and paid";
  g.bot->Play(20 * 60);
  EXPECT_EQ(SaveData::GetPlayerMoneyBox(), 0) << "every box opened";
  int buffed = 0;
  for (int b = 0; b < 10; ++b) buffed += SaveData::GetBusinessGoldBuff(b);
  EXPECT_GE(buffed, 1) << "ten gold bought a row's x8";
  int boxes = 0, ufos = 0;
  for (const app::BotEvent& e : g.bot->events()) {
    boxes += e.what == "money box" ? 1 : 0;
    ufos += e.what == "UFO" ? 1 : 0;
  }
  EXPECT_GE(boxes, 2);
  EXPECT_GE(ufos, 1) << "a UFO in twenty minutes";
}

void ExpectPlacedAsTheLayoutDoes(const platform::Node& n, float sw, float sh) {
  const platform::Placement parent = platform::Place(n, sw, sh);
  for (const auto& c : n.children()) {
    const platform::Placement want = platform::Place(*c, sw, sh);
    const platform::Placement got = platform::PlaceChild(parent, *c);
    ASSERT_TRUE(got.cx == want.cx && got.cy == want.cy && got.scaleX == want.scaleX && got.scaleY == want.scaleY &&
                got.rect.x == want.rect.x && got.rect.y == want.rect.y && got.rect.w == want.rect.w &&
                got.rect.h == want.rect.h)
        << c->Path();
    ExpectPlacedAsTheLayoutDoes(*c, sw, sh);
  }
}

// The bot's hit tests place a subtree walking down from its top: every node lands exactly where
// the layout puts it, scaled and scrolled parts included.
TEST(PlayerBot, PlacesEachNodeFromItsParentAsTheLayoutDoes) {
  BotGame g(app::Strategy::Active);
  g.bot->Play(120);
  platform::Node& root = g.game->root();
  ExpectPlacedAsTheLayoutDoes(root, root.size.x, root.size.y);
  platform::Node* list = g.game->Find("main/list/0");
  ASSERT_NE(list, nullptr);
  platform::ScrollBy(*list, 333);
  ExpectPlacedAsTheLayoutDoes(root, root.size.x, root.size.y);
}

// What covers a control, a cover of its own or a screen opened over it, keeps the bot's finger off it.
TEST(PlayerBot, PressesOnlyWhatAFingerReaches) {
  BotGame g(app::Strategy::Greedy);
  g.bot->Play(60);
  ASSERT_EQ(UIManager::instance->nowUIType, UIType::main);
  BusinessManager& m = *BusinessManager::instance;
  platform::Node* levelUp = g.game->Find("main/list/0/business/0/levelUp");
  ASSERT_NE(levelUp, nullptr);
  SaveData::SavePlayerMoney("1" + std::string(40, '0'), 0);
  m.MoneyChange(0);
  EXPECT_TRUE(app::CanPress(*g.game, levelUp));
  // Something drawn over it in its row takes the tap.
  platform::Node* cover = levelUp->parent()->AddChild("testCover");
  cover->position = levelUp->position;
  cover->size = levelUp->size;
  cover->AddImage().raycastTarget = true;
  EXPECT_FALSE(app::CanPress(*g.game, levelUp)) << "under a cover";
  cover->SetActive(false);
  EXPECT_TRUE(app::CanPress(*g.game, levelUp));
  // And so does something of its own drawn over it; what is drawn before it does not.
  platform::Node* badge = levelUp->AddChild("testBadge");
  badge->AddImage().raycastTarget = true;
  EXPECT_FALSE(app::CanPress(*g.game, levelUp)) << "under a badge of its own";
  badge->SetActive(false);
  platform::Node* under = levelUp->parent()->AddChild("testUnder");
  under->position = levelUp->position;
  under->size = levelUp->size;
  under->AddImage().raycastTarget = true;
  under->SetAsFirstSibling();
  EXPECT_TRUE(app::CanPress(*g.game, levelUp)) << "over a backdrop";
  under->SetActive(false);
  levelUp->button()->interactable = false;
  EXPECT_FALSE(app::CanPress(*g.game, levelUp)) << "disabled";
  levelUp->button()->interactable = true;
  ASSERT_TRUE(app::Press(*g.game, "main/bottom/manager"));
  EXPECT_FALSE(app::CanPress(*g.game, levelUp)) << "under the manager screen";
  ASSERT_TRUE(app::Press(*g.game, "manager/back"));
  EXPECT_TRUE(app::CanPress(*g.game, levelUp));
}

// Sums of amounts given as logarithms are those of the formula, far apart or close, either way round.
TEST(PlayerBot, SumsLogarithmsAsTheFormulaDoes) {
  for (const double a : {-3.25, 0.0, 41.5, 1460.125})
    for (const double d : {-300.0, -17.0, -16.0001, -16.0, -15.9999, -12.5, -1.0, 0.0}) {
      const double want = a + std::log10(1 + std::pow(10.0, d));
      EXPECT_EQ(app::Log10Sum(a, a + d), want) << a << " " << d;
      EXPECT_EQ(app::Log10Sum(a + d, a), want) << a << " " << d;
    }
  EXPECT_EQ(app::Log10Sum(5.0, -1e9), 5.0) << "nothing added";
}

TEST(PlayerBot, ClockTextReadsAsHoursMinutesSeconds) {
  EXPECT_EQ(app::ClockText(5), "5 s");
  EXPECT_EQ(app::ClockText(125), "2 min 05 s");
  EXPECT_EQ(app::ClockText(3725), "1 h 02 min 05 s");
}

}  // namespace
