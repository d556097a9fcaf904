/*
 * Follows the cash label frame by frame while it counts from the old amount to the new one, and
 * checks that the level-up mode survives a restart. The stored cash changes at once and the label
 * catches up, so the tests compare the label with the stored amount only when the count has ended.
 * In between they ask that the shown value never falls, which needs the notation turned back into
 * a number. The switch for estimated digits is static and shared by all counts, so the test that
 * turns it off must put it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "economy/BusinessTestFixture.h"
#include "economy/CalculationManager.h"
#include "economy/CountingAmount.h"
#include "economy/NumberManager.h"

using platform::BigInteger;

namespace {

class CashCounter : public BusinessTest {
 protected:
  std::string Label(int theme) { return game->Text("main/top" + std::to_string(theme) + "/money"); }
  // Formats the stored amount the way the label does, so a comparison with Label holds to the
  // digits shown, not to the last unit.
  std::string Stored(int theme) { return NumberManager::SwitchNum(SaveData::GetPlayerMoney(theme)); }
  // The amount a short-notation text stands for, as a comparable double.
  static double Value(const std::string& text) {
    // The position in this string gives the power: m is 1000^2, b is 1000^3 and t is 1000^4, so
    // "1.234m" becomes 1234000.
    static const char* letters = "mbt";
    double v = std::stod(text);
    const auto at = text.find_first_not_of("0123456789.");
    const std::string suffix = at == std::string::npos ? "" : text.substr(at);
    if (suffix.size() == 1) v *= std::pow(1000.0, 2 + static_cast<int>(std::string(letters).find(suffix[0])));
    // Two letters count in base 26 from "aa" = 1000^5. "ba" is 26 steps further, 1000^31 or 10^93.
    if (suffix.size() == 2) v *= std::pow(1000.0, 5 + (suffix[0] - 'a') * 26 + (suffix[1] - 'a'));
    return v;
  }
};

}  // namespace

TEST_F(CashCounter, AGainCountsUpAndEndsExactlyOnTheStoredAmount) {
  struct Case {
    const char* before;
    const char* gain;
  };
  // The gains run from one digit to far beyond machine integers, and the second one crosses from
  // plain digits into short notation.
  const Case cases[] = {{"0", "7"},
                        {"0", "1234567"},
                        {"999", "123456789012345678901"},
                        {"5", "98765432109876543210987654321098765432109876543210987654321098765432109876543219"}};
  for (const Case& c : cases) {
    SetMoney(0, c.before);
    Start();
    EXPECT_EQ(Label(0), NumberManager::SwitchNum(c.before)) << "the first amount shows at once";
    CalculationManager::instance->CalculateMoney(Big(c.gain), 0);
    EXPECT_TRUE(CalculationManager::instance->moneyCount(0).counting()) << c.gain;
    std::vector<std::string> seen;
    // The limit of 60 frames, one second, keeps a count that never ends from hanging the test; the
    // check after the loop then reports it.
    for (int f = 0; f < 60 && CalculationManager::instance->moneyCount(0).counting(); ++f) {
      game->Frame(1.0f / 60);
      seen.push_back(Label(0));
    }
    EXPECT_FALSE(CalculationManager::instance->moneyCount(0).counting()) << c.gain;
    EXPECT_EQ(Label(0), Stored(0)) << c.gain;
    // It took several frames, with texts in between, and never counted backwards.
    EXPECT_GT(seen.size(), 10u) << c.gain;
    // Equal neighbours are allowed, since two frames can differ by less than the three decimals
    // shown.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(Value(seen[i - 1]), Value(seen[i])) << c.gain;
    game.reset();
    store = std::make_shared<platform::MemoryPreferenceStore>();
  }
}

// The digits in between come from estimates where they are safe: every text of a count over
// long amounts, and of a second gain arriving mid-count, is the one the exact value gives.
TEST_F(CashCounter, EstimatedDigitsInBetweenAreTheExactOnes) {
  // Plays the same script with estimates on or off and returns the label text of each frame, so
  // the two runs can be compared entry by entry.
  const auto texts = [this](bool estimates) {
    CountingAmount::estimates = estimates;
    std::vector<std::string> seen;
    // Amounts that fit in machine integers, ones past them, and ones of hundreds of digits.
    for (const std::string& before :
         {std::string("8"), std::string("999999"), std::string("123456789012"), std::string("4611686018427387903"),
          std::string("9223372036854775807"), "1" + std::string(40, '0'), "98765" + std::string(300, '4'),
          "999999" + std::string(200, '9'), "1000000" + std::string(600, '0')}) {
      SetMoney(0, before);
      Start();
      auto& wallet = *CalculationManager::instance;
      const std::size_t n = before.size();
      // Three gains of different weight: about a thousandth of the amount, a far smaller one, and
      // the amount itself, which doubles it. For "123456789012" they are 123456789, 73333 and
      // 123456789012.
      for (const std::string& gain : {n > 3 ? before.substr(0, n - 3) : std::string("1"),
                                      std::string("7") + std::string(n > 8 ? n - 8 : 0, '3'), before}) {
        wallet.CalculateMoney(Big(gain), 0);
        // Nine frames are 0.15 seconds, too short for a count to finish, so the next gain lands
        // while the label is still moving.
        for (int f = 0; f < 9; ++f) {
          game->Frame(1.0f / 60);
          seen.push_back(Label(0));
        }
      }
      game.reset();
      store = std::make_shared<platform::MemoryPreferenceStore>();
    }
    CountingAmount::estimates = true;
    return seen;
  };
  const std::vector<std::string> exact = texts(false);
  EXPECT_EQ(texts(true), exact);
  // Guards against an empty success: two runs whose labels never moved would also be equal.
  EXPECT_GT(std::set<std::string>(exact.begin(), exact.end()).size(), 50u);
}

TEST_F(CashCounter, GainsArrivingWhileCountingGoOnFromTheValueShownAndEndOnTheLastTotal) {
  Start();
  auto& wallet = *CalculationManager::instance;
  wallet.CalculateMoney(Big("1000000"), 0);
  double last = 0;
  // A gain every 0.1 seconds keeps moving the target. The new count has to start from the value on
  // screen, or the label would jump back and fail the comparison with last.
  for (int k = 0; k < 12; ++k) {
    game->Frame(0.1f);
    const double shown = Value(Label(0));
    EXPECT_GE(shown, last);
    last = shown;
    wallet.CalculateMoney(Big("333333"), 0);
  }
  // One more second without gains lets the last count finish on 1000000 + 12 × 333333 = 4999996.
  for (int f = 0; f < 60; ++f) game->Frame(1.0f / 60);
  EXPECT_EQ(SaveData::GetPlayerMoney(0), std::to_string(1000000 + 12 * 333333));
  EXPECT_EQ(Label(0), Stored(0));
}

TEST_F(CashCounter, SpendingShowsTheNewAmountAtOnceEvenWhileCounting) {
  SetMoney(0, "5000000");
  Start();
  auto& wallet = *CalculationManager::instance;
  wallet.CalculateMoney(Big("2000000"), 0);
  game->Frame(0.05f);
  // 5000000 + 2000000 - 6000000 = 1000000. The spend ends the running count instead of giving it a
  // new target.
  wallet.CalculateMoney(Big("-6000000"), 0);
  EXPECT_FALSE(wallet.moneyCount(0).counting());
  EXPECT_EQ(Label(0), "1.000m");
  // A further second shows that nothing of the cancelled count is left to move the label.
  game->Frame(1);
  EXPECT_EQ(Label(0), "1.000m");
}

TEST_F(CashCounter, ATappedCycleCountsTheCashUpToWhatItPaid) {
  SetMoney(0, "0");
  Start();
  ASSERT_TRUE(game->Click(Row(0, "tap")));
  // Long enough both for the tapped cycle to pay and for the label to finish counting.
  game->Advance(3);
  EXPECT_NE(SaveData::GetPlayerMoney(0), "0");
  EXPECT_EQ(Label(0), Stored(0));
}

TEST_F(CashCounter, TheLevelUpModeChosenIsTheOneFoundAfterARestart) {
  SetLevel(1, 1);
  SetMoney(0, "1000000000000000000000000000000");
  Start();
  EXPECT_EQ(game->Text("main/boostBar/lvUpType/mode"), "x1");
  // The modes in click order from x1. The fifth click has wrapped around, so x10 appears twice.
  const char* modes[] = {"x10", "x100", "Max", "x1", "x10"};
  int clicks = 0;
  for (const char* mode : modes) {
    ASSERT_TRUE(game->Click("main/boostBar/lvUpType"));
    ++clicks;
    // The mode must have reached the store during the click itself, since nothing else gets a
    // chance to save it.
    game.reset();  // killed: no quit hook
    Start();
    EXPECT_EQ(game->Text("main/boostBar/lvUpType/mode"), mode) << clicks;
    // The index follows the order x1 = 0, x10 = 1, x100 = 2, Max = 3; after five clicks it is 5 %
    // 4 = 1.
    EXPECT_EQ(bm->LvUpType(), clicks % 4);
    // The rows are priced in the remembered mode from the first frame.
    if (clicks % 4 == 1) {
      EXPECT_EQ(bm->lvUpNum[0], 10);
    } else if (clicks % 4 == 3) {
      // The huge cash makes Max buy more than 100 levels, which tells it apart from the x100 mode.
      EXPECT_GT(bm->lvUpNum[0], 100);
    }
  }
}

TEST_F(CashCounter, ADamagedLevelUpModeReadsBackInRange) {
  struct Case {
    int stored;
    const char* shown;
  };
  // Values are clamped, not wrapped: 4 reads as Max, where 4 % 4 would have given x1.
  for (const Case c : {Case{-1, "x1"}, Case{4, "Max"}, Case{1000, "Max"}}) {
    store->SetInt("LevelUpMode", c.stored);
    Start();
    EXPECT_EQ(game->Text("main/boostBar/lvUpType/mode"), c.shown) << c.stored;
    game.reset();
  }
}
