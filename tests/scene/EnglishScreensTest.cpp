// A player in English never reads Chinese: every label shown on every screen and popup, on both
// maps, speaks English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Node.h"
#include "support/GameFixture.h"

namespace {

// CJK ideographs and full-width punctuation, read from UTF-8 without decoding the rest.
bool HasChinese(const std::string& s) {
  // The characters looked for take three bytes in UTF-8, so a lead byte needs two more after it.
  // Writing i + 2 < size, not i < size - 2, keeps strings shorter than two bytes from wrapping the
  // unsigned size.
  for (std::size_t i = 0; i + 2 < s.size(); ++i) {
    // Plain char may be signed, and then a byte such as 0xE5 would be negative and fail the range
    // checks below.
    const auto b0 = static_cast<unsigned char>(s[i]);
    const auto b1 = static_cast<unsigned char>(s[i + 1]);
    if (b0 == 0xE3 && b1 == 0x80) return true;                  // U+3000..U+303F
    // Continuation bytes lie in 0x80..0xBF, so stepping one byte at a time cannot take the middle
    // of a character for a lead byte. For example 天 is E5 A4 A9 and is caught at E5.
    if (b0 >= 0xE4 && b0 <= 0xE9) return true;                  // U+4E00..U+9FFF
    if (b0 == 0xEF && (b1 == 0xBC || b1 == 0xBD)) return true;  // full-width forms
  }
  return false;
}

// A hidden node ends the descent, so labels below it are not reported even if they are active
// themselves. The root's name is left out of the path, which therefore reads like the paths given
// to Click.
void CollectChinese(const platform::Node& node, const std::string& path, std::vector<std::string>& out) {
  if (!node.activeSelf()) return;
  if (node.label() && HasChinese(node.label()->text)) out.push_back(path + ": " + node.label()->text);
  for (std::size_t i = 0; i < node.childCount(); ++i) {
    const platform::Node& child = *node.child(i);
    CollectChinese(child, path.empty() ? child.name() : path + "/" + child.name(), out);
  }
}

// The parameter picks the map: 0 stays in the city, 1 moves to the ancient one before the walks
// begin.
class EnglishScreens : public GameFixture, public ::testing::WithParamInterface<int> {
 protected:
  std::vector<std::string> ChineseShown() {
    std::vector<std::string> found;
    CollectChinese(game->root(), "", found);
    return found;
  }
  // Adds one non-fatal failure per label found, so a single run lists the offenders of all walks.
  void ExpectEnglish(const std::string& where) {
    for (const std::string& text : ChineseShown()) ADD_FAILURE() << where << " shows " << text;
  }
};

// Each screen and popup is opened the way a player opens it, from the main screen of a game with
// every business running and cash, medals and diamonds to spare.
const std::vector<std::vector<std::string>> kWalks = {
    {},
    {"main/bottom/manager"},
    {"main/bottom/upgrade"},
    {"main/bottom/upgrade", "upgrade/tabs/angel"},
    {"main/bottom/angel"},
    {"main/bottom/angel", "angel/card/reset"},
    {"main/bottom/theme"},
    {"main/bottom/task"},
    {"main/bottom/menu"},
    {"main/bottom/menu", "main/menu/card/timeTools"},
    {"main/bottom/menu", "main/menu/card/boost"},
    {"main/bottom/menu", "main/menu/card/exchange"},
    {"main/bottom/menu", "main/menu/card/achievement"},
    {"main/bottom/menu", "main/menu/card/career"},
    {"main/bottom/menu", "main/menu/card/rate"},
    {"main/side/gift"},
    {"main/side/gift", "gift/card/day0"},
    {"main/side/turntable"},
    {"main/side/turntable", "turntable/card/videoSpin"},
    {"main/boostBar/goldBuff"},
    {"main/boostBar/rocket"},
    {"main/boostBar/double"},
    {"main/counters/moneyBoxChip"},
};

TEST_P(EnglishScreens, NoChineseOnAnyScreen) {
  SkipWelcome();
  // The store and the language are filled in before Start, so the game comes up with these savings
  // and levels already in place.
  store->SetString("PlayerMoney0", "1000000000000000000000");
  store->SetString("PlayerMoney1", "1000000000000000000000");
  store->SetString("PlayerAngelMoney0", "1000000000000000000");
  store->SetString("PlayerAngelMoney1", "1000000000000000000");
  store->SetInt("PlayerGold", 500);
  store->SetInt("PlayerDia", 500);
  for (int b = 0; b < 20; ++b) store->SetInt("business" + std::to_string(b), 25);
  options.systemLanguage = "English";
  Start();
  const bool ancient = GetParam() == 1;
  if (ancient) {
    // The ancient map is reached through the theme screen as a player would do it. Back is then
    // repeated until it returns false, which leaves nothing open over the main screen.
    ASSERT_TRUE(game->Click("main/bottom/theme"));
    ASSERT_TRUE(game->Click("theme/card1"));
    game->Advance(3);
    while (game->Back()) game->Advance(0.5);
  }
  // The first walk is empty, so the main screen itself is checked before anything is opened.
  for (const auto& walk : kWalks) {
    std::string where = ancient ? "ancient" : "city";
    for (const std::string& path : walk) {
      // A failed click is reported but does not stop the test, so the remaining walks still run.
      EXPECT_TRUE(game->Click(path)) << where << " then " << path;
      where += " > " + path;
      game->Advance(0.5);
    }
    // The labels are read after four more seconds of game time, not straight after the last click.
    // The Back loop below then closes what the walk opened, since the next path starts from the
    // main screen again.
    game->Advance(4);
    ExpectEnglish(where);
    while (game->Back()) game->Advance(0.5);
    game->Advance(1);
  }
}

// Seven digits or more in a row: an amount written out instead of in the game's notation.
bool LongNumber(const std::string& s) {
  int run = 0;
  for (char c : s) {
    // Anything but a digit resets the run, so 1,234,567 has runs of 1, 3 and 3 and passes, while
    // 1234567 reaches 7 and is caught.
    run = c >= '0' && c <= '9' ? run + 1 : 0;
    if (run >= 7) return true;
  }
  return false;
}

// Prunes hidden subtrees as CollectChinese does, so an amount is judged only where its node and
// the ancestors walked are active.
void CollectLongNumbers(const platform::Node& node, std::vector<std::string>& out) {
  if (!node.activeSelf()) return;
  if (node.label() && LongNumber(node.label()->text)) out.push_back(node.Path() + ": " + node.label()->text);
  for (std::size_t i = 0; i < node.childCount(); ++i) CollectLongNumbers(*node.child(i), out);
}

TEST_P(EnglishScreens, EveryAmountIsWrittenInTheNotation) {
  SkipWelcome();
  // The stored amounts have far more than seven digits, so a label that prints one raw is certain
  // to trip LongNumber.
  store->SetString("PlayerMoney0", "1234567890123456789012");
  store->SetString("PlayerMoney1", "1234567890123456789012");
  store->SetString("PlayerAngelMoney0", "1000000000000000000000000000000");
  store->SetString("PlayerAngel0", "123456789012");
  store->SetInt("PlayerGold", 500);
  store->SetInt("PlayerDia", 500);
  for (int b = 0; b < 20; ++b) store->SetInt("business" + std::to_string(b), 250);
  options.systemLanguage = "English";
  Start();
  if (GetParam() == 1) {
    ASSERT_TRUE(game->Click("main/bottom/theme"));
    ASSERT_TRUE(game->Click("theme/card1"));
    game->Advance(3);
    while (game->Back()) game->Advance(0.5);
  }
  for (const auto& walk : kWalks) {
    std::string where = GetParam() == 1 ? "ancient" : "city";
    for (const std::string& path : walk) {
      // The click's result is ignored here, as the test above already checks the same paths. If
      // one does not open, whatever is on screen is still searched for long numbers.
      game->Click(path);
      where += " > " + path;
      game->Advance(0.5);
    }
    game->Advance(4);
    std::vector<std::string> found;
    CollectLongNumbers(game->root(), found);
    for (const std::string& text : found) ADD_FAILURE() << where << " shows " << text;
    while (game->Back()) game->Advance(0.5);
    game->Advance(1);
  }
}

// Runs both parameterised tests once on each map.
INSTANTIATE_TEST_SUITE_P(BothMaps, EnglishScreens, ::testing::Values(0, 1));

}  // namespace
