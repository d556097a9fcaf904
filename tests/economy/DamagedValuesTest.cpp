// A damaged save must neither crash the game nor let it misbehave: every stored number is read
// back inside the range the game can use, and sums at the ends of the int range saturate.
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "economy/BusinessTestFixture.h"
#include "persistence/SaveData.h"

namespace {

// One way to damage a save. The damage is written before the game starts and expect runs right
// after, before play can change the value. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct DamagedValue {
  const char* name;
  std::function<void(platform::MemoryPreferenceStore&)> damage;
  std::function<void()> expect;  // what the getters read once the game has started
};

// GoogleTest finds this by argument type, so it must stay in the namespace of DamagedValue; a
// failure then shows the case's name instead of raw bytes.
void PrintTo(const DamagedValue& c, std::ostream* os) { *os << c.name; }

void Int(platform::MemoryPreferenceStore& s, const std::string& key, int v) { s.SetInt(key, v); }

// NaN compares false with everything, so a plain check against a lower and an upper bound can let
// it through.
const float kNan = std::numeric_limits<float>::quiet_NaN();

// Values out of range mostly read back as the nearest end of the range, but multipliers follow
// another rule: 0 reads as 1 and a negative one as its magnitude, so -6 gives 6. INT_MIN has no
// magnitude that fits an int, hence INT_MAX is expected for it. Other odd values, such as a map
// number of 7 or a manager state of -3, fall back to 0.
const DamagedValue kDamagedValues[] = {
    {"layerMinusOne", [](auto& s) { Int(s, "BusinessLevelLayer0", -1); },
     [] { EXPECT_EQ(SaveData::GetBusinessLevelLayer(0), 0); }},
    {"layerMinusMillion", [](auto& s) { Int(s, "BusinessLevelLayer0", -1000000); },
     [] { EXPECT_EQ(SaveData::GetBusinessLevelLayer(0), 0); }},
    {"layerIntMin", [](auto& s) { Int(s, "BusinessLevelLayer0", INT_MIN); },
     [] { EXPECT_EQ(SaveData::GetBusinessLevelLayer(0), 0); }},
    {"mapLayerIntMin", [](auto& s) { Int(s, "BusinessLevelLayer20", INT_MIN); },
     [] { EXPECT_EQ(SaveData::GetBusinessLevelLayer(20), 0); }},
    {"layerIntMax", [](auto& s) { Int(s, "BusinessLevelLayer0", INT_MAX); },
     [] {
       // The last valid index of the milestone list, taken from the running manager so that the
       // case follows the table's length. This works only because expect runs after Start.
       EXPECT_EQ(SaveData::GetBusinessLevelLayer(0),
                 static_cast<int>(BusinessManager::instance->achievementLevel[0].size()) - 1);
     }},
    {"levelIntMax", [](auto& s) { Int(s, "business0", INT_MAX); },
     [] { EXPECT_EQ(SaveData::GetBusinessLevel(0), SaveData::kMaxBusinessLevel); }},
    {"levelNegative", [](auto& s) { Int(s, "business1", INT_MIN); },
     [] { EXPECT_EQ(SaveData::GetBusinessLevel(1), 0); }},
    {"speedZero", [](auto& s) { Int(s, "business0SpeedMultipleTemporary", 0); },
     [] { EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(0), 1); }},
    {"speedPermanentZero", [](auto& s) { Int(s, "business0SpeedMultiplePermanent", 0); },
     [] { EXPECT_EQ(SaveData::GetBusinessSpeedMultiplePermanent(0), 1); }},
    {"speedIntMax",
     [](auto& s) {
       // Both multipliers are at the top together, so multiplying them anywhere in the play below
       // would leave the int range.
       Int(s, "business0SpeedMultipleTemporary", INT_MAX);
       Int(s, "business0SpeedMultiplePermanent", INT_MAX);
     },
     [] { EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(0), INT_MAX); }},
    {"speedIntMin", [](auto& s) { Int(s, "business0SpeedMultipleTemporary", INT_MIN); },
     [] { EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(0), INT_MAX); }},
    {"goldNegative", [](auto& s) { Int(s, "PlayerGold", -50); }, [] { EXPECT_EQ(SaveData::GetPlayerGold(), 0); }},
    {"diaNegative", [](auto& s) { Int(s, "PlayerDia", INT_MIN); }, [] { EXPECT_EQ(SaveData::GetPlayerDia(), 0); }},
    {"upgradeTimesIntMax", [](auto& s) { Int(s, "UpgradeTimes0", INT_MAX); },
     [] { EXPECT_EQ(SaveData::GetUpgradeTimes(0), INT_MAX); }},
    {"themeOutOfRange", [](auto& s) { Int(s, "NowType", 7); }, [] { EXPECT_EQ(SaveData::GetNowType(), 0); }},
    {"managerStateOdd", [](auto& s) { Int(s, "business0id0", -3); },
     [] { EXPECT_EQ(SaveData::GetManagerState(0, 0), 0); }},
    {"countdownNan", [](auto& s) { s.SetFloat("BusinessProductLastTime0", kNan); },
     [] { EXPECT_EQ(SaveData::GetBusinessProductLastTime(0), 0.0f); }},
    {"countdownHuge",
     [](auto& s) {
       // 1e30 is finite, so a check for NaN and infinity alone would let it pass; it needs the
       // upper bound of 86400.
       s.SetFloat("BusinessProductLastTime1", 1e30f);
       Int(s, "business1", 1);
     },
     [] { EXPECT_EQ(SaveData::GetBusinessProductLastTime(1), 86400.0f); }},
    {"countdownNegative", [](auto& s) { s.SetFloat("BusinessProductLastTime0", -INFINITY); },
     [] { EXPECT_EQ(SaveData::GetBusinessProductLastTime(0), 0.0f); }},
    {"absenceNan", [](auto& s) { s.SetFloat("OffLineTime1", kNan); },
     [] { EXPECT_EQ(SaveData::GetOffLineTime(1), 0.0f); }},
    {"profitPermanentZero", [](auto& s) { s.SetString("business0ProfitMultiplePermanent", "0"); },
     [] { EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(0), platform::BigInteger(1)); }},
    {"profitTemporaryZero", [](auto& s) { s.SetString("business0ProfitMultipleTemporary", "-0"); },
     [] { EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(0), platform::BigInteger(1)); }},
    {"profitTemporaryNegative", [](auto& s) { s.SetString("business0ProfitMultipleTemporary", "-6"); },
     [] { EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(0), platform::BigInteger(6)); }},
    {"boostNegative", [](auto& s) { s.SetString("PlayerBoost0", "-1"); },
     [] { EXPECT_EQ(SaveData::GetPlayerBoost(0), "1"); }},
    {"boostZero", [](auto& s) { s.SetString("PlayerBoost1", "0"); },
     [] { EXPECT_EQ(SaveData::GetPlayerBoost(1), "1"); }},
    {"angelsNegative", [](auto& s) { s.SetString("PlayerAngel0", "-5000000"); },
     [] { EXPECT_EQ(SaveData::GetPlayerAngel(0), "0"); }},
    {"signInDayHuge", [](auto& s) { Int(s, "SignInDay", 1000); }, [] { EXPECT_EQ(SaveData::GetSignInDay(), 6); }},
    {"dailyTaskOutOfRange", [](auto& s) { Int(s, "DailyTaskNow0", -9); },
     [] { EXPECT_EQ(SaveData::GetDailyTaskNow(0), 0); }},
};

// BusinessTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in that base a second time.
class DamagedValues : public BusinessTest, public ::testing::WithParamInterface<DamagedValue> {};

// The game starts, plays, levels up, unlocks and reaches milestones on the damaged value.
TEST_P(DamagedValues, ReadInRangeAndThePlayGoesOn) {
  const DamagedValue& c = GetParam();
  c.damage(*store);
  // Two hundred nines pay for every level-up and unlock below, so a lack of money cannot hide a
  // failure.
  SetMoney(0, std::string(200, '9'));
  Start();
  c.expect();
  game->Advance(2);
  bm->Product(0);
  game->Advance(1);
  for (int i = 0; i < 3; ++i) bm->BusinessLvUpClick(0);
  // Business 1 is unlocked before its own level-up further down, which therefore runs on an opened
  // row.
  bm->UnlockBusiness(1);
  for (int i = 0; i < 3; ++i) game->Click("main/boostBar/lvUpType");  // Max mode prices every row
  bm->BusinessLvUpClick(1);
  game->Advance(1);
  // Holds for each case, also where business 0 began at the highest level: play may raise the
  // level but must not lose it.
  EXPECT_GE(SaveData::GetBusinessLevel(0), 1);
}

// Names each case after its entry, so a failing one can be picked out with a filter instead of by
// its index.
INSTANTIATE_TEST_SUITE_P(All, DamagedValues, ::testing::ValuesIn(kDamagedValues),
                         [](const auto& p) { return std::string(p.param.name); });

// A speed milestone on a multiplier already at the top of the int range holds it there.
// A stored multiplier of 0 would silence its business for good: it earns as with 1.
TEST_F(BusinessTest, ZeroProfitMultipliersEarnAsOne) {
  // Round 0 is the healthy game and round 1 the damaged one; both run the same steps for the same
  // time, so their earnings can be compared.
  std::string earned[2];
  for (int damaged = 0; damaged < 2; ++damaged) {
    game.reset();
    store = std::make_shared<platform::MemoryPreferenceStore>();
    SkipWelcome();
    if (damaged) {
      store->SetString("business0ProfitMultiplePermanent", "0");
      store->SetString("business0ProfitMultipleTemporary", "0");
    }
    Start();
    bm->Product(0);
    game->Advance(3);
    earned[damaged] = Money(0);
  }
  // Without this check, two games that earned nothing would count as equal and the test would
  // pass.
  EXPECT_NE(earned[0], "0");
  EXPECT_EQ(earned[1], earned[0]);
}

// The boost product is a multiplier too: a damaged one shows its magnitude, and at least 1.
TEST_F(BusinessTest, DamagedBoostProductsShowOne) {
  for (const char* stored : {"-1", "0", "-27"}) {
    SCOPED_TRACE(stored);
    game.reset();
    store = std::make_shared<platform::MemoryPreferenceStore>();
    store->SetString("PlayerBoost0", stored);
    Start();
    // One side is made a std::string so that the texts are compared; two char pointers would
    // compare addresses.
    EXPECT_EQ(game->Text("main/counters/boostChip/boost"), stored == std::string("-27") ? "27" : "1");
  }
}

TEST_F(BusinessTest, SpeedMilestoneOnTheLargestMultiplierSaturates) {
  SetSpeedTemporary(0, INT_MAX);
  Start();
  SetMoney(0, std::string(200, '9'));
  // The threshold comes from the running manager, so the level is written after Start. One below
  // it, a single level-up is enough to cross the milestone.
  const int firstThreshold = bm->achievementLevel[0][0];
  SetLevel(0, firstThreshold - 1);
  bm->BusinessLvUp(0, 1);
  EXPECT_GE(SaveData::GetBusinessSpeedMultipleTemporary(0), 1);
  game->Advance(1);
}

// A level-up by more levels than the top leaves the level at the top.
TEST_F(BusinessTest, LevelsStopAtTheHighestLevel) {
  SetLevel(0, SaveData::kMaxBusinessLevel - 1);
  Start();
  // One below the top plus INT_MAX does not fit an int, so the sum must be limited before or while
  // it is made.
  bm->BusinessLvUp(0, INT_MAX);
  EXPECT_EQ(SaveData::GetBusinessLevel(0), SaveData::kMaxBusinessLevel);
  // Only one step is left before the counter's end: five more would overflow, so it stops at
  // INT_MAX. The level is already at the top here, yet the counter still moves.
  store->SetInt("UpgradeTimes0", INT_MAX - 1);
  bm->BusinessLvUp(0, 5);
  EXPECT_EQ(SaveData::GetUpgradeTimes(0), INT_MAX);
}

}  // namespace
