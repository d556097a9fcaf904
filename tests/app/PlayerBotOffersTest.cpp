/*
 * Holds the player bot's book of offers, which keeps prices and incomes from one look to the next,
 * to figures worked out from scratch. One test lets the bot play and compares a long-lived book
 * with a new one after every five seconds; the others change saved values directly and compare
 * single incomes and prices. Collect starts a new look, so it comes before incomes are read. Saved
 * values go through static SaveData calls, and each test builds its game before touching them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/VexPlatform.h"
#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"
#include "scene/LateGameSave.h"
#include "sim/PlayerBot.h"
#include "sim/PlayerBotOffers.h"

namespace {

// The store is filled before Game is built on it. Members are initialised before the constructor's
// body runs, so store and clock already exist there although they are declared below it.
struct OffersGame {
  explicit OffersGame(bool late = false) {
    if (late) WriteLateGameSave(*store);
    app::MarkTutorialDone(*store);
    GameOptions o;
    o.store = store;
    o.clock = clock;
    o.randomSeed = 1;
    game = std::make_unique<Game>(o);
  }
  std::shared_ptr<platform::MemoryPreferenceStore> store = std::make_shared<platform::MemoryPreferenceStore>();
  std::shared_ptr<platform::ManualClock> clock =
      std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  std::unique_ptr<Game> game;
};

// What a book that kept its figures through the game offers must be what a new book works out.
void ExpectSameOffers(app::OfferBook& kept, int theme, const std::string& when) {
  app::OfferBook fresh;
  std::vector<app::Offer> a, b;
  kept.Collect(theme, a);
  fresh.Collect(theme, b);
  ASSERT_EQ(a.size(), b.size()) << when;
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(when + ", offer " + std::to_string(i));
    EXPECT_EQ(a[i].kind, b[i].kind);
    EXPECT_EQ(a[i].index, b[i].index);
    EXPECT_EQ(a[i].count, b[i].count);
    EXPECT_EQ(a[i].inAngels, b[i].inAngels);
    // The offers hold pointers, so the values are compared, not the addresses.
    EXPECT_EQ(*a[i].price, *b[i].price);
    EXPECT_EQ(a[i].priceLog10, b[i].priceLog10);
    EXPECT_EQ(a[i].gainLog10, b[i].gainLog10);
    if (a[i].inAngels) {
      EXPECT_EQ(kept.AngelFactorLeft(theme, a[i]), fresh.AngelFactorLeft(theme, b[i]));
    }
  }
  EXPECT_EQ(kept.ThemeIncome(theme), app::PlayerBot::IncomeLog10(theme)) << when;
}

// The bot keeps prices, incomes and table prices between thinks; played for real, with levels,
// managers, upgrades, boosts and an exchange, they never differ from figures worked out anew.
TEST(PlayerBotOffers, KeptFiguresAreThoseWorkedOutAnewThroughAPlayedGame) {
  VexPlatform::SetLogSink([](std::string_view) {});
  for (const bool late : {false, true}) {
    OffersGame g(late);
    app::PlayerBot bot(*g.game, *g.clock, app::Strategy::Active);
    app::OfferBook kept;
    // Every five seconds: each think of an automated game.
    const int steps = late ? 10 * 12 : 40 * 12;
    // Ten minutes of the late game (120 steps of 5 s) or forty of the fresh one (480). A failed
    // ASSERT only leaves the helper, so HasFailure is what ends the loop at the first mismatch.
    for (int step = 1; step <= steps && !HasFailure(); ++step) {
      bot.Play(5);
      ExpectSameOffers(kept, SaveData::GetNowType(),
                       (late ? "late game, second " : "fresh game, second ") + std::to_string(step * 5));
    }
    if (late) {
      EXPECT_GT(bot.exchanges(), 0) << "the late game exchanged on the way";
    }
  }
  VexPlatform::SetLogSink({});
}

// A row's income after each thing it is made of changed on its own.
TEST(PlayerBotOffers, RowIncomeFollowsEachOfItsFactors) {
  OffersGame g;
  app::OfferBook book;
  std::vector<app::Offer> scratch;
  // Being constexpr, b can be used in the lambdas below without a capture, which they need to
  // convert to plain function pointers.
  constexpr int b = 3;
  SaveData::SaveBusinessLevel(b, 10);
  const struct {
    const char* what;
    void (*change)();
  } changes[] = {
      {"level", [] { SaveData::SaveBusinessLevel(b, 11); }},
      {"permanent profit", [] { SaveData::SaveBusinessProfitMultiplePermanent(b, platform::BigInteger(3)); }},
      {"temporary profit", [] { SaveData::SaveBusinessProfitMultipleTemporary(b, platform::BigInteger(7)); }},
      {"permanent speed", [] { SaveData::SaveBusinessSpeedMultiplePermanent(b, 2); }},
      {"temporary speed", [] { SaveData::SaveBusinessSpeedMultipleTemporary(b, 4); }},
      {"angels", [] { SaveData::SavePlayerAngel("123456", 0); }},
      {"angel percentage", [] { SaveData::SaveAngelMultiple(5, 0); }},
      {"cycle time", [] { BusinessManager::instance->productTime[b] *= 0.5f; }},
      {"cycle profit", [] { BusinessManager::instance->basicProfit[b] *= 3; }},
  };
  // Changes pile up and are not undone, so each starts from the income the previous one left.
  // Checking that the income moved keeps a change without effect from passing unnoticed.
  for (const auto& c : changes) {
    book.Collect(0, scratch);  // a new look, as each think starts
    const double before = book.RowIncome(b);
    c.change();
    book.Collect(0, scratch);
    EXPECT_EQ(book.RowIncome(b), app::RowIncomeLog10(b)) << c.what;
    EXPECT_NE(book.RowIncome(b), before) << c.what << " moves the income";
  }
}

// A level's price after levels were bought, cuts hired and half price started: what the
// level-up button charges.
TEST(PlayerBotOffers, LevelPricesFollowLevelsCutsAndHalfPrice) {
  OffersGame g;
  BusinessManager& m = *BusinessManager::instance;
  app::OfferBook book;
  // Level and count add up to 25, 100 or 200, as in 7 + 18 = 25 and 60 + 40 = 100. Levels also
  // fall, from 99 to 3, and cuts and half price are taken away again, so a kept price may not
  // count on things only growing.
  const struct {
    int level, count, cut1, cut2;
    bool half;
  } steps[] = {
      {1, 24, 0, 0, false}, {2, 23, 0, 0, false}, {7, 18, 0, 0, false},   {7, 18, 1, 0, false},
      {24, 1, 1, 1, false}, {24, 1, 1, 1, true},  {25, 75, 1, 1, true},   {60, 40, 0, 1, false},
      {99, 1, 0, 0, false}, {3, 22, 0, 0, false}, {150, 50, 1, 1, false}, {151, 49, 1, 1, false},
  };
  // One row on each side of 10, because the two themes have separate half-price timers.
  for (const int b : {2, 13}) {
    for (const auto& s : steps) {
      SCOPED_TRACE("row " + std::to_string(b) + " level " + std::to_string(s.level) + " count " +
                   std::to_string(s.count));
      SaveData::SaveBusinessLevel(b, s.level);
      SaveData::SaveManagerState(b, 1, s.cut1);
      SaveData::SaveManagerState(b, 2, s.cut2);
      (b < 10 ? m.halfPriceTimeTheme1 : m.halfPriceTimeTheme2) = s.half ? 100 : 0;
      // Slot 0 asks for a single level and slot 1 for the step's count; when that is also 1, both
      // must give the same price.
      for (int slot = 0; slot < 2; ++slot) {
        const int count = slot == 0 ? 1 : s.count;
        double log10 = 0;
        const platform::BigInteger& price = book.LevelPrice(b, count, slot, log10);
        EXPECT_EQ(price, m.ShowBusinessLvUpPrice(b, count));
        EXPECT_EQ(log10, app::Log10(price));
      }
    }
  }
}

}  // namespace
