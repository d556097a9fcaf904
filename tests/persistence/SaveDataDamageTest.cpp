/*
 * Writes damaged values straight into the store and checks that SaveData reads them as the default
 * of their key. AmountCases pairs each stored amount with its default and its getter, so that one
 * loop can put the same bad texts under all of them. The last test captures stderr and counts what
 * repeated reads of damaged keys report.
 */
#include <functional>
#include <string>
#include <vector>

#include "persistence/PersistenceFixture.h"
#include "persistence/SaveData.h"

namespace {

// One stored amount: its key, the text its getter must give when the stored value can't be used,
// and the getter with its theme or business already bound.
struct AmountCase {
  std::string key;
  std::string def;
  std::function<std::string()> read;  // as decimal text
};

// Every amount stored as decimal text, for theme / business `i`.
std::vector<AmountCase> AmountCases(int t, int b) {
  const std::string ts = std::to_string(t);
  const std::string bs = std::to_string(b);
  return {
      {"PlayerMoney" + ts, "0", [t] { return SaveData::GetPlayerMoney(t); }},
      {"PlayerCareerMoney" + ts, "0", [t] { return SaveData::GetPlayerCareerMoney(t); }},
      {"PlayerAngelMoney" + ts, "0", [t] { return SaveData::GetPlayerAngelMoney(t); }},
      {"PlayerAngel" + ts, "0", [t] { return SaveData::GetPlayerAngel(t); }},
      {"PlayerBoost" + ts, "1", [t] { return SaveData::GetPlayerBoost(t); }},
      {"OffLineMoney" + ts, "0", [t] { return SaveData::GetOffLineMoney(t); }},
      {"business" + bs + "ProfitMultiplePermanent", "1",
       [b] { return SaveData::GetBusinessProfitMultiplePermanent(b).ToString(); }},
      {"business" + bs + "ProfitMultipleTemporary", "1",
       [b] { return SaveData::GetBusinessProfitMultipleTemporary(b).ToString(); }},
  };
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search moves on by one character after a match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

using SaveDataDamage = PersistenceTest;

TEST_F(SaveDataDamage, AmountsThatAreNotWholeNumbersReadAsDefault) {
  const char* bad[] = {"12abc", "", "-", "+5", " 5", "5 ", "1e5", "--1", "1.5", "0x10"};
  for (const AmountCase& c : AmountCases(0, 2)) {
    for (const char* text : bad) {
      SCOPED_TRACE(c.key + " = \"" + text + "\"");
      store->SetString(c.key, text);
      EXPECT_EQ(c.read(), c.def);
    }
    // Stored under another type: the store reads it as absent text.
    store->SetInt(c.key, 42);
    EXPECT_EQ(c.read(), c.def) << c.key;
    // Still a whole number: read as it is, where a multiplier (at least 1) reads as 1.
    store->SetString(c.key, "-0");
    EXPECT_EQ(c.read(), c.def == "1" ? "1" : "-0") << c.key;
    store->SetString(c.key, "7");
    EXPECT_EQ(c.read(), "7") << c.key;
  }
}

TEST_F(SaveDataDamage, BoostOverDamagedTextStartsFromOne) {
  store->SetString("PlayerBoost0", "junk");
  // The result fits a boost multiplied onto the stored one, with the unreadable text taken as 1: 1
  // x 5 = 5, where a start of 0 would leave 0.
  SaveData::SavePlayerBoost(5, 0);
  EXPECT_EQ(SaveData::GetPlayerBoost(0), "5");
}

// Each damaged key is reported once per run, not on every read.
TEST_F(SaveDataDamage, EachDamagedKeyIsLoggedOnce) {
  // Theme 1 and business 12 keep these keys apart from the theme 0 and business 2 damaged above,
  // so a report already made for those can't change the counts here.
  const std::vector<AmountCase> cases = AmountCases(1, 12);
  for (const AmountCase& c : cases) store->SetString(c.key, "12abc");
  store->SetInt("AngelExchangeTime1nowyear", 2026);
  store->SetInt("DayTaskOverTime1nowyear", 2026);
  store->SetInt("DayTaskOverTime1nowmonth", 0);

  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    for (const AmountCase& c : cases) c.read();
    SaveData::GetAngelExchangeTime(1);
    SaveData::GetDailyTaskOverTime(1);
  }
  const std::string log = testing::internal::GetCapturedStderr();
  for (const AmountCase& c : cases) EXPECT_EQ(Count(log, c.key + " holds"), 1) << c.key << "\n" << log;
  // The word after the key ends the match, so a line naming "AngelExchangeTime1nowyear" would not
  // be counted.
  EXPECT_EQ(Count(log, "AngelExchangeTime1 is"), 1) << log;
  EXPECT_EQ(Count(log, "DayTaskOverTime1 is"), 1) << log;
}
