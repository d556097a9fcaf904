/*
 * Pins down the key names, defaults and flush behaviour that existing saves depend on. The integer
 * quantities are table driven: IntCases names a key with its getter and writer, and one loop
 * checks them against the raw store. Amounts, floats and big multipliers have their own tests
 * because their stored form differs. Cash is the exception to flushing at once, so its pending
 * writes are followed separately. Changing a key or default here means that stored progress would
 * no longer be read as before.
 */
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "persistence/PersistenceFixture.h"
#include "persistence/SaveData.h"

namespace {

// One row ties a SaveData getter and writer to the literal key they must share. The key is spelled
// out in full and not assembled, so a change in how SaveData builds it makes the row fail.
struct IntCase {
  const char* key;
  // What the getter must return while the key is absent, which is not 0 in several rows.
  int def;
  std::function<int()> get;
  std::function<void(int)> save;
  // Whether saving also flushes; rows that don't say otherwise expect one save per write.
  bool flushes = true;
  // Applies to reading only. The writer stores the number as given, and the getter brings it down
  // to this limit: for a flag with 1 here, a saved 5 stays 5 in the store and reads as 1.
  int hi = INT_MAX;  // the top of the range it reads back in
};

// Indices are chosen so each key shows where they go: theme 1, business 13, manager id 2.
std::vector<IntCase> IntCases() {
  using S = SaveData;
  // Rows run in order against one store, so an earlier row can affect a later one.
  // DailyTaskType1Num1 has to stay ahead of DailyTaskState1, because a finished daily chain drops
  // writes to the first counter. Writers also differ in argument order: some take the index first,
  // others the value, and both are plain ints, so a swap compiles. Keys with two indices simply
  // join them, so index 11 with theme 0 ends in 110.
  return {
      {"PlayerDia", 0, [] { return S::GetPlayerDia(); }, [](int v) { S::SavePlayerDia(v); }},
      {"PlayerGold", 0, [] { return S::GetPlayerGold(); }, [](int v) { S::SavePlayerGold(v); }},
      {"PlayerMoneyBox", 0, [] { return S::GetPlayerMoneyBox(); }, [](int v) { S::SavePlayerMoneyBox(v); }},
      {"PlayerKey1", 0, [] { return S::GetPlayerKey(1); }, [](int v) { S::SavePlayerKey(v, 1); }},
      {"ExchangeGoldNum1", 0, [] { return S::GetExchangeGoldNum(1); }, [](int v) { S::SaveExchangeGoldNum(v, 1); }},
      {"business13", 0, [] { return S::GetBusinessLevel(13); }, [](int v) { S::SaveBusinessLevel(13, v); }},
      {"business10", 1, [] { return S::GetBusinessLevel(10); }, [](int v) { S::SaveBusinessLevel(10, v); }},
      {"business13id2", 0, [] { return S::GetManagerState(13, 2); }, [](int v) { S::SaveManagerState(13, 2, v); }, true,
       1},
      {"business13SpeedMultiplePermanent", 1, [] { return S::GetBusinessSpeedMultiplePermanent(13); },
       [](int v) { S::SaveBusinessSpeedMultiplePermanent(13, v); }},
      {"business13SpeedMultipleTemporary", 1, [] { return S::GetBusinessSpeedMultipleTemporary(13); },
       [](int v) { S::SaveBusinessSpeedMultipleTemporary(13, v); }},
      {"BusinessLevelLayer21", 0, [] { return S::GetBusinessLevelLayer(21); },
       [](int v) { S::SaveBusinessLevelLayer(21, v); }},
      {"BusinessLevelLayerMax13", 0, [] { return S::GetBusinessLevelLayerMax(13); },
       [](int v) { S::SaveBusinessLevelLayerMax(13, v); }, true, 1},
      {"BusinessGoldBuff13", 0, [] { return S::GetBusinessGoldBuff(13); },
       [](int v) { S::SaveBusinessGoldBuff(v, 13); }, true, 1},
      {"NowType", 0, [] { return S::GetNowType(); }, [](int v) { S::SaveNowType(v); }, true, 1},
      {"AngelMultiple1", 2, [] { return S::GetAngelMultiple(1); }, [](int v) { S::SaveAngelMultiple(v, 1); }},
      {"ReviveTimes1", 0, [] { return S::GetReviveTimes(1); }, [](int v) { S::SaveReviveTimes(v, 1); }},
      {"AngelUnlockFirst", 0, [] { return S::GetAngelUnlockFirst(); }, [](int v) { S::SaveAngelUnlockFirst(v); }, true,
       1},
      {"AngelUpMultiple1", 0, [] { return S::GetAngelUpMultiple(1); }, [](int v) { S::SaveAngelUpMultiple(v, 1); }},
      {"MoneyUpgradeLayer1", 0, [] { return S::GetMoneyUpgradeLayer(1); },
       [](int v) { S::SaveMoneyUpgradeLayer(v, 1); }},
      {"MoneyUpgradeUnlockSituation110", 0, [] { return S::GetMoneyUpgradeUnlockSituation(11, 0); },
       [](int v) { S::SaveMoneyUpgradeUnlockSituation(11, v, 0); }, true, 1},
      {"AngelUpgradeLayer1", 0, [] { return S::GetAngelUpgradeLayer(1); },
       [](int v) { S::SaveAngelUpgradeLayer(v, 1); }},
      {"AngelUpgradeUnlockSituation31", 0, [] { return S::GetAngelUpgradeUnlockSituation(3, 1); },
       [](int v) { S::SaveAngelUpgradeUnlockSituation(3, v, 1); }, true, 1},
      {"DiaUpgradeSituation1", 0, [] { return S::GetDiaUpgradeSituation(1); },
       [](int v) { S::SaveDiaUpgradeSituation(v, 1); }, true, 1},
      {"UpgradeTimes1", 0, [] { return S::GetUpgradeTimes(1); }, [](int v) { S::SaveUpgradeTimes(v, 1); }},
      {"MainTaskNow1", 0, [] { return S::GetMainTaskNow(1); }, [](int v) { S::SaveMainTaskNow(v, 1); }},
      {"MainTaskState1", 0, [] { return S::GetMainTaskState(1); }, [](int v) { S::SaveMainTaskState(v, 1); }},
      {"DailyTaskNow1", 0, [] { return S::GetDailyTaskNow(1); }, [](int v) { S::SaveDailyTaskNow(v, 1); }, true, 3},
      {"DailyTaskTypeNow1", 0, [] { return S::GetDailyTaskTypeNow(1); }, [](int v) { S::SaveDailyTaskTypeNow(v, 1); },
       true, 2},
      {"DailyTaskType1Num1", 0, [] { return S::GetDailyTaskType1Num(1); },
       [](int v) { S::SaveDailyTaskType1Num(v, 1); }},
      {"DailyTaskType2Num1", 0, [] { return S::GetDailyTaskType2Num(1); },
       [](int v) { S::SaveDailyTaskType2Num(v, 1); }},
      {"DailyTaskType3Num1", 0, [] { return S::GetDailyTaskType3Num(1); },
       [](int v) { S::SaveDailyTaskType3Num(v, 1); }},
      {"DailyTaskState1", 0, [] { return S::GetDailyTaskState(1); }, [](int v) { S::SaveDailyTaskState(v, 1); }, true,
       1},
      {"SignInDay", 0, [] { return S::GetSignInDay(); }, [](int v) { S::SaveSignInDay(v); }},
      {"SignPanelPopPointer", -1, [] { return S::GetSignPanelPopPointer(); },
       [](int v) { S::SaveSignPanelPopPointer(v); }},
      {"IsPraise", 0, [] { return S::GetIsPraise(); }, [](int v) { S::SaveIsPraise(v); }, true, 1},
      {"ShowPraiseNum", 0, [] { return S::GetShowPraiseNum(); }, [](int v) { S::SaveShowPraiseNum(v); }},
      {"MusicState", 1, [] { return S::GetMusicState(); }, [](int v) { S::SaveMusicState(v); }},
      {"MusicEffectState", 1, [] { return S::GetMusicEffectState(); }, [](int v) { S::SaveMusicEffectState(v); }},
      {"GuideStepSituation4", 0, [] { return S::GetGuideStepSituation(4); },
       [](int v) { S::SaveGuideStepSituation(4, v); }, true, 1},
      {"GuideStepSituation-3", 0, [] { return S::GetGuideStepSituation(-3); },
       [](int v) { S::SaveGuideStepSituation(-3, v); }, true, 1},
      {"business-2147483648", 0, [] { return S::GetBusinessLevel(INT_MIN); },
       [](int v) { S::SaveBusinessLevel(INT_MIN, v); }},
      {"ManagerTipsSituationMoney1", 0, [] { return S::GetManagerTipsSituationMoney(1); },
       [](int v) { S::SaveManagerTipsSituationMoney(v, 1); }},
      {"ManagerTipsSituationAngel1", 10, [] { return S::GetManagerTipsSituationAngel(1); },
       [](int v) { S::SaveManagerTipsSituationAngel(v, 1); }},
      {"UpgradeTipsSituationMoney1", 0, [] { return S::GetUpgradeTipsSituationMoney(1); },
       [](int v) { S::SaveUpgradeTipsSituationMoney(v, 1); }},
      {"UpgradeTipsSituationAngel1", 0, [] { return S::GetUpgradeTipsSituationAngel(1); },
       [](int v) { S::SaveUpgradeTipsSituationAngel(v, 1); }},
      {"UpgradeTipsSituationDia1", 0, [] { return S::GetUpgradeTipsSituationDia(1); },
       [](int v) { S::SaveUpgradeTipsSituationDia(v, 1); }},
      {"ManagerTipsState1", 0, [] { return S::GetManagerTipsState(1); }, [](int v) { S::SaveManagerTipsState(v, 1); },
       true, 1},
      {"UpgradeTipsState1", 0, [] { return S::GetUpgradeTipsState(1); }, [](int v) { S::SaveUpgradeTipsState(v, 1); },
       true, 1},
      {"TaskTipsState1", 0, [] { return S::GetTaskTipsState(1); }, [](int v) { S::SaveTaskTipsState(v, 1); }, true, 1},
      {"TaskButtonUnlock", 0, [] { return S::GetTaskButtonUnlock(); }, [](int v) { S::SaveTaskButtonUnlock(v); }, true,
       1},
      {"DoubleButtonUnlock", 0, [] { return S::GetDoubleButtonUnlock(); }, [](int v) { S::SaveDoubleButtonUnlock(v); },
       true, 1},
      {"UFOButtonUnlock", 0, [] { return S::GetUFOButtonUnlock(); }, [](int v) { S::SaveUFOButtonUnlock(v); }, true, 1},
      {"RocketButtonUnlock", 0, [] { return S::GetRocketButtonUnlock(); }, [](int v) { S::SaveRocketButtonUnlock(v); },
       true, 1},
      {"TurnTableButtonUnlock", 0, [] { return S::GetTurnTableButtonUnlock(); },
       [](int v) { S::SaveTurnTableButtonUnlock(v); }, true, 1},
      {"GoldButtonUnlock", 0, [] { return S::GetGoldButtonUnlock(); }, [](int v) { S::SaveGoldButtonUnlock(v); }, true,
       1},
      {"AngelButtonUnlock", 0, [] { return S::GetAngelButtonUnlock(); }, [](int v) { S::SaveAngelButtonUnlock(v); },
       true, 1},
      {"ThemeButtonUnlock", 0, [] { return S::GetThemeButtonUnlock(); }, [](int v) { S::SaveThemeButtonUnlock(v); },
       true, 1},
      {"AchievementButtonUnlock", 0, [] { return S::GetAchievementButtonUnlock(); },
       [](int v) { S::SaveAchievementButtonUnlock(v); }, true, 1},
  };
}

}  // namespace

using SaveDataKeys = PersistenceTest;

// Each int quantity: default while absent, stored under its exact key, read back, and
// flushed at once.
TEST_F(SaveDataKeys, IntQuantitiesUseTheirKeyDefaultAndFlushRule) {
  // Five lies below the sign-in cap of 6, so those rows store it unchanged, and above the limits
  // 1, 2 and 3 in the table, so their clamping becomes visible.
  constexpr int kValue = 5;
  ScopedNoBusinessManager none;  // layers read unclamped
  for (const IntCase& c : IntCases()) {
    SCOPED_TRACE(c.key);
    // Fails if an earlier row used the same key or wrote it as a side effect, in which case the
    // default check below would mean nothing.
    ASSERT_FALSE(store->HasKey(c.key));
    EXPECT_EQ(c.get(), c.def);

    // Both counters are read again for each row, so the checks measure this one save and not the
    // rows before it.
    const int savesBefore = store->saves();
    const int unflushedBefore = store->unflushedWrites();
    c.save(kValue);
    // Goes around the getter to prove the exact key and the unclamped value. The fallback -999
    // matches neither the saved value nor a default in the table.
    EXPECT_EQ(store->GetInt(c.key, -999), kValue);
    // For DailyTaskNow1 this is min(5, 3) = 3, and for a row without a limit it is 5.
    EXPECT_EQ(c.get(), std::min(kValue, c.hi));
    if (c.flushes) {
      // Exactly one more: a writer that flushed twice would fail just like one that did not flush.
      EXPECT_EQ(store->saves(), savesBefore + 1);
      EXPECT_EQ(store->unflushedWrites(), 0);
    } else {
      EXPECT_EQ(store->saves(), savesBefore);
      EXPECT_EQ(store->unflushedWrites(), unflushedBefore + 1);
    }
  }
}

// The values a player without a save starts from. They live in the getters, not in the store, so
// altering one also changes what existing players see for keys they have never written.
TEST_F(SaveDataKeys, FreshInstallDefaults) {
  EXPECT_EQ(SaveData::GetBusinessLevel(0), 1);
  // Business 10 opens theme 1 as business 0 opens theme 0, so both start at level 1, while the
  // other businesses start locked at 0.
  EXPECT_EQ(SaveData::GetBusinessLevel(10), 1);
  for (int b : {1, 9, 11, 19}) EXPECT_EQ(SaveData::GetBusinessLevel(b), 0) << b;
  // Here -1 is distinct from 0, which is a position that can be saved.
  EXPECT_EQ(SaveData::GetSignPanelPopPointer(), -1);
  EXPECT_EQ(SaveData::GetManagerTipsSituationAngel(0), 10);
  EXPECT_EQ(SaveData::GetAngelMultiple(0), 2);
  EXPECT_EQ(SaveData::GetAngelMultiple(1), 2);
  EXPECT_EQ(SaveData::GetMusicState(), 1);
  EXPECT_EQ(SaveData::GetMusicEffectState(), 1);
  EXPECT_EQ(SaveData::GetNowType(), 0);
  // The amounts must default alike in both themes.
  for (int t : {0, 1}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(SaveData::GetPlayerMoney(t), "0");
    EXPECT_EQ(SaveData::GetPlayerCareerMoney(t), "0");
    EXPECT_EQ(SaveData::GetPlayerAngelMoney(t), "0");
    EXPECT_EQ(SaveData::GetPlayerAngel(t), "0");
    // The boost is a factor, so its neutral value is 1; a default of 0 would wipe out whatever it
    // multiplies.
    EXPECT_EQ(SaveData::GetPlayerBoost(t), "1");
    EXPECT_EQ(SaveData::GetOffLineMoney(t), "0");
    EXPECT_EQ(SaveData::GetOffLineTime(t), 0.0f);
  }
  // One business from each theme is enough here, and the type is BigInteger, unlike the speed
  // multipliers below, which are ints.
  EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(7), platform::BigInteger(1));
  EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(17), platform::BigInteger(1));
  EXPECT_EQ(SaveData::GetBusinessSpeedMultiplePermanent(7), 1);
  EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(17), 1);
  EXPECT_EQ(SaveData::GetBusinessProductLastTime(3), 0.0f);
  // Reading defaults writes nothing.
  EXPECT_FALSE(store->HasKey("PlayerBoost0"));
  // Level 1 was read above for business 0, yet no key came of it.
  EXPECT_FALSE(store->HasKey("business0"));
}

// Amounts are kept as decimal text and must come back digit for digit.
TEST_F(SaveDataKeys, AmountTextsUseTheirKeys) {
  struct Case {
    const char* key;
    std::function<void(const std::string&)> save;
    std::function<std::string()> get;
    // False only for PlayerMoney1, whose write waits for another key's flush.
    bool flushes;
  };
  // PlayerBoost has no row, because its writer multiplies the stored value and a plain save and
  // read back does not describe it.
  const std::vector<Case> cases = {
      {"PlayerMoney1", [](const std::string& s) { SaveData::SavePlayerMoney(s, 1); },
       [] { return SaveData::GetPlayerMoney(1); }, false},
      {"PlayerCareerMoney1", [](const std::string& s) { SaveData::SavePlayerCareerMoney(s, 1); },
       [] { return SaveData::GetPlayerCareerMoney(1); }, true},
      {"PlayerAngelMoney1", [](const std::string& s) { SaveData::SavePlayerAngelMoney(s, 1); },
       [] { return SaveData::GetPlayerAngelMoney(1); }, true},
      {"PlayerAngel1", [](const std::string& s) { SaveData::SavePlayerAngel(s, 1); },
       [] { return SaveData::GetPlayerAngel(1); }, true},
      {"OffLineMoney1", [](const std::string& s) { SaveData::SaveOffLineMoney(s, 1); },
       [] { return SaveData::GetOffLineMoney(1); }, true},
  };
  // Thirty digits, so a detour through a 64-bit integer or a double would lose some of them.
  const std::string amount = "123456789012345678901234567890";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const int savesBefore = store->saves();
    c.save(amount);
    EXPECT_EQ(store->GetString(c.key, ""), amount);
    EXPECT_EQ(c.get(), amount);
    // The row for cash runs first and leaves a pending write, which does not disturb the others,
    // since only the number of saves is compared.
    EXPECT_EQ(store->saves(), savesBefore + (c.flushes ? 1 : 0));
  }
  // Theme 0 keeps its own values.
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "0");
}

// Cash does not flush by itself; the next flushing write of any key makes it durable.
TEST_F(SaveDataKeys, CashRidesAlongWithTheNextFlush) {
  const int savesBefore = store->saves();
  SaveData::SavePlayerMoney("500", 0);
  SaveData::SavePlayerMoney("700", 0);
  EXPECT_EQ(store->saves(), savesBefore);
  // Both writes count, although the second replaced the first under the same key.
  EXPECT_EQ(store->unflushedWrites(), 2);
  // The flush covers the whole store and not just the key being written, so the cash goes to disk
  // together with the career total.
  SaveData::SavePlayerCareerMoney("700", 0);
  EXPECT_EQ(store->saves(), savesBefore + 1);
  EXPECT_EQ(store->unflushedWrites(), 0);
}

TEST_F(SaveDataKeys, FloatsUseTheirKeys) {
  const int savesBefore = store->saves();
  // The two writers take their arguments in opposite order: value then theme here, business then
  // value below. An int and a float convert into each other silently, so a swap would compile.
  SaveData::SaveOffLineTime(12.5f, 1);
  SaveData::SaveBusinessProductLastTime(13, 0.75f);
  // Both numbers are exact in binary, so comparing with == is sound, and the fallback -1 would
  // expose a missing key.
  EXPECT_EQ(store->GetFloat("OffLineTime1", -1), 12.5f);
  EXPECT_EQ(store->GetFloat("BusinessProductLastTime13", -1), 0.75f);
  EXPECT_EQ(SaveData::GetOffLineTime(1), 12.5f);
  EXPECT_EQ(SaveData::GetBusinessProductLastTime(13), 0.75f);
  EXPECT_EQ(SaveData::GetOffLineTime(0), 0.0f);
  // Two writes and two saves: floats flush at once, as the ints do.
  EXPECT_EQ(store->saves(), savesBefore + 2);
}

TEST_F(SaveDataKeys, ProfitMultipliersStoreDecimalText) {
  // Twenty digits, more than an unsigned 64-bit integer can hold. Parse gives a result that has to
  // be dereferenced, which is fine for this valid literal.
  const platform::BigInteger big = *platform::BigInteger::Parse("98765432109876543210");
  SaveData::SaveBusinessProfitMultiplePermanent(3, big);
  SaveData::SaveBusinessProfitMultipleTemporary(13, 64);
  // The text is the plain number with no sign, separator or exponent, which is the form the
  // readers accept.
  EXPECT_EQ(store->GetString("business3ProfitMultiplePermanent", ""), "98765432109876543210");
  EXPECT_EQ(store->GetString("business13ProfitMultipleTemporary", ""), "64");
  EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(3), big);
  // Business 13 got the temporary multiplier and business 3 the permanent one, so mixing up the
  // two keys would return the default 1.
  EXPECT_EQ(SaveData::GetBusinessProfitMultipleTemporary(13), platform::BigInteger(64));
  EXPECT_EQ(store->unflushedWrites(), 0);
}

TEST_F(SaveDataKeys, DateSuffixesInOrder) {
  // These strings are the ends of the stored date keys, so a change in spelling would make saved
  // dates read as absent. The order runs from year to second, like the fields of the date itself.
  const std::array<std::string_view, 6> expected{"nowyear", "nowmonth", "nowday", "nowhour", "nowminute", "nowsecond"};
  EXPECT_EQ(SaveData::datetime, expected);
}
