// What a player reads on screen: covers that leave names readable, panels that hide what lies
// behind them, amounts written one way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/CalculationManager.h"
#include "platform/Layout.h"
#include "support/GameFixture.h"

namespace {

using platform::Node;

platform::Rect RectOf(Game& game, const Node& n) {
  return platform::Place(n, game.root().size.x, game.root().size.y).rect;
}

// Visits a node before its children and does not look at activeSelf, so hidden screens and popups
// are covered without opening them.
void Walk(Node& n, const std::function<void(Node&)>& f) {
  f(n);
  for (const auto& c : n.children()) Walk(*c, f);
}

using Readability = GameFixture;

TEST_F(Readability, ALockLeavesTheNameOfItsEntryReadable) {
  // A fresh game: every tutorial lock is on.
  Start();
  int locks = 0;
  // An ASSERT inside the lambda returns from the lambda only. The walk goes on to the other locks
  // after such a failure.
  Walk(game->root(), [&](Node& lock) {
    if (lock.name() != "lock" || !lock.button() || !lock.parent()) return;
    // Just the lock's icon is measured. The lock's own area may lie over the entry, but the icon
    // must miss the labels beside it.
    const Node* icon = lock.FindChild("icon");
    ASSERT_NE(icon, nullptr) << lock.Path();
    ++locks;
    for (const auto& sibling : lock.parent()->children()) {
      if (sibling.get() == &lock || !sibling->label()) continue;
      EXPECT_FALSE(RectOf(*game, *icon).Overlaps(RectOf(*game, *sibling)))
          << lock.Path() << " covers " << sibling->Path();
    }
  });
  // Guards against a pass with nothing checked, for instance after the nodes were renamed.
  EXPECT_GE(locks, 10);
}

TEST_F(Readability, PanelsOverTheScreenHideWhatLiesBehindThem) {
  Start();
  int cards = 0;
  Walk(game->root(), [&](Node& card) {
    // The popups: a screen's or the main screen's panel holding its card.
    if (card.name() != "card" || !card.image() || !card.parent() || !card.parent()->parent()) return;
    // Accepts a card two levels below the root or below main, such as rate/card or main/menu/card.
    // Cards nested deeper are not popups and are skipped.
    const Node* above = card.parent()->parent();
    if (above != &game->root() && above->name() != "main") return;
    ++cards;
    // Alpha must be exactly 1; the slightest transparency would let the screen behind show
    // through.
    EXPECT_EQ(card.image()->color.a, 1.f) << card.Path();
  });
  EXPECT_GE(cards, 10);
}

}  // namespace

namespace {

// The expected income follows from the stored values: 50 angels at 2 % add 100 %, doubling the 300
// of a cycle to 600, and 600 over 3 s is 200 a second.
TEST_F(Readability, TheTopBarNamesTheAngelsHeldAndTheIncomeASecond) {
  const struct {
    const char* language;
    const char* held;
    const char* income;
  } cases[] = {{"English", "Angels 50", "$200/s"}, {"ChineseSimplified", "天使 50", "$200/秒"}};
  for (const auto& c : cases) {
    options.systemLanguage = c.language;
    SkipWelcome();
    store->SetInt("business1", 5);  // 3 s cycles of 300, automated
    store->SetInt("business1id0", 1);
    store->SetString("PlayerAngel0", "50");  // +2 % each: × 2
    Restart();
    game->Advance(1.1);
    EXPECT_EQ(game->Text("main/top0/angels/held"), c.held);
    EXPECT_EQ(game->Text("main/top0/angels/count"), "+0") << "the pending angels keep their place";
    // Business 0 is tapped, not automated: it earns nothing by itself.
    EXPECT_EQ(game->Text("main/top0/income"), c.income);
  }
}

}  // namespace

namespace {

TEST_F(Readability, HalfPriceShowsOnTheMainScreenWhileItRuns) {
  const struct {
    const char* language;
    const char* text;
  } cases[] = {{"English", "Half price 00:02:5"}, {"ChineseSimplified", "半价 00:02:5"}};
  for (const auto& c : cases) {
    options.systemLanguage = c.language;
    SkipWelcome();
    Restart();
    EXPECT_FALSE(game->IsShown("main/counters/halfPrice"));
    ASSERT_TRUE(game->Click("main/side/timeTools"));
    ASSERT_TRUE(game->Click("timeTools/halfPrice/video"));
    ASSERT_TRUE(game->Click("timeTools/back"));
    // The clock moves first and the game then runs half a second, so the label is read after an
    // update that has seen the new time.
    clock->Advance(2);
    game->Advance(0.5);
    EXPECT_TRUE(game->IsShown("main/counters/halfPrice")) << c.language;
    const std::string shown = game->Text("main/counters/halfPrice/text");
    // The last digit of the seconds is cut off, so the check holds for any remaining time from
    // 2:50 to 2:59. An empty text would stay empty here and fail the comparison.
    EXPECT_EQ(shown.substr(0, shown.size() - 1), c.text) << shown;
    // Less than 180 s were left by the check above, so this step is sure to pass the end of the
    // half price.
    clock->Advance(180);
    game->Advance(0.5);
    EXPECT_FALSE(game->IsShown("main/counters/halfPrice")) << "gone with the half price";
  }
}

}  // namespace

namespace {

TEST_F(Readability, ALockSaysWhatOpensIt) {
  const struct {
    const char* language;
    const char* lock;
    const char* toast;
  } cases[] = {
      {"English", "main/bottom/task/lock", "Locked: opens once the Drinks Shop is unlocked"},
      {"English", "main/boostBar/rocket/lock", "Locked: opens once the Clothing Factory is unlocked"},
      {"English", "main/bottom/angel/lock", "Locked: opens once every business of the city is open"},
      {"English", "main/bottom/theme/lock", "Locked: opens after your first angel investors"},
      {"ChineseSimplified", "main/side/turntable/lock", "未解锁：解锁机械厂后开放"},
  };
  // The language is set before Restart, so the new game comes up in it. The click goes to the lock
  // itself, not to the entry underneath.
  for (const auto& c : cases) {
    options.systemLanguage = c.language;
    Restart();  // a fresh game: every lock is on
    ASSERT_TRUE(game->Click(c.lock)) << c.lock;
    EXPECT_EQ(game->Text("toast/text"), c.toast) << c.lock;
  }
}

}  // namespace

namespace {

// Both forms cut digits off instead of rounding: 999999999999999 shows as 999.999t, not as a
// thousand. The full form groups digits by threes for the 15-digit case, while the 25-digit one
// becomes 1.234 × 10^24, its exponent being one less than the number of digits.
TEST_F(Readability, ATapOnTheCashShowsItInFullOrInScientificNotation) {
  const struct {
    const char* stored;
    const char* shown;
    const char* toast;
  } cases[] = {
      {"123456789", "123.456m", "$123,456,789"},
      {"999999999999999", "999.999t", "$999,999,999,999,999"},
      {"1234567890123456789012345", "1.234ad", "$1.234 × 10^24"},
  };
  for (const auto& c : cases) {
    SkipWelcome();
    store->SetString("PlayerMoney0", c.stored);
    Restart();
    EXPECT_EQ(game->Text("main/top0/money"), c.shown);
    ASSERT_TRUE(game->Click("main/top0/money"));
    EXPECT_EQ(game->Text("toast/text"), c.toast) << c.stored;
  }
  // Called directly for the ends of the range: a round power keeps its three decimals, zero has no
  // separator, and 1000 is the smallest amount that needs one.
  EXPECT_EQ(CalculationManager::FullAmount(platform::BigInteger::Pow(10, 300)), "$1.000 × 10^300");
  EXPECT_EQ(CalculationManager::FullAmount(platform::BigInteger(0)), "$0");
  EXPECT_EQ(CalculationManager::FullAmount(platform::BigInteger(1000)), "$1,000");
}

}  // namespace
