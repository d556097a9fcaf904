// SaveData keeps the game's state typed in memory; the store stays the truth, and a write made
// straight to it is seen at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "persistence/SaveData.h"
#include "persistence/SaveDataStore.h"
#include "platform/ManualClock.h"
#include "platform/store/PreferenceValues.h"
#include "scene/Game.h"
#include "scene/LateGameSave.h"

namespace {

// A memory store that counts how often it is read.
class CountingStore final : public platform::PreferenceStore {
 public:
  CountingStore() = default;
  bool HasKey(std::string_view key) const override { return ++reads, values_.Has(key); }
  int32_t GetInt(std::string_view key, int32_t def) const override {
    ++reads;
    const int32_t* v = values_.Get<int32_t>(key);
    return v ? *v : def;
  }
  float GetFloat(std::string_view key, float def) const override {
    ++reads;
    const float* v = values_.Get<float>(key);
    return v ? *v : def;
  }
  std::string GetString(std::string_view key, std::string_view def) const override {
    ++reads;
    const std::string* v = values_.Get<std::string>(key);
    return v ? *v : std::string(def);
  }
  void PutInt(std::string_view key, int32_t value) override { values_.Set(key, value); }
  void PutFloat(std::string_view key, float value) override { values_.Set(key, value); }
  void PutString(std::string_view key, std::string_view value) override { values_.Set(key, std::string(value)); }
  bool Save() override { return true; }

  mutable long reads = 0;

 private:
  platform::PreferenceValues values_;
};

class SaveDataKeptState : public ::testing::Test {
 protected:
  void Start() {
    GameOptions o;
    o.store = store;
    o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
    game = std::make_unique<Game>(o);
  }
  std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
  std::unique_ptr<Game> game;
};

TEST_F(SaveDataKeptState, SteadyLateGameFramesReadNothingFromTheStore) {
  WriteLateGameSave(*store);
  Start();
  game->Advance(2.5);
  const long before = store->reads;
  // Frames across a second (the moment played is saved and read again) between credit ticks:
  // twenty automated businesses, boosts, labels, animations.
  for (int i = 0; i < 40; ++i) game->Frame(Game::kFrameTime);
  EXPECT_EQ(store->reads, before);
}

TEST_F(SaveDataKeptState, AWriteMadeStraightToTheStoreIsReadBack) {
  Start();
  EXPECT_EQ(SaveData::GetBusinessLevel(3), 0);
  EXPECT_EQ(SaveData::GetPlayerMoneyValue(0), platform::BigInteger(0));
  store->SetInt("business3", 42);
  store->SetString("PlayerMoney0", "12345678901234567890123");
  EXPECT_EQ(SaveData::GetBusinessLevel(3), 42);
  EXPECT_EQ(SaveData::GetPlayerMoneyValue(0).ToString(), "12345678901234567890123");
  EXPECT_EQ(SaveData::GetPlayerMoney(0), "12345678901234567890123");
}

// A holding whose text is unchanged while other keys are written keeps its value; whatever is
// stored under it next is read as such, a damaged text as 0, and the good text again after that.
TEST_F(SaveDataKeptState, AHoldingFollowsItsOwnTextWhileOtherKeysChange) {
  const std::string big = "9" + std::string(299, '1');
  store->SetString("PlayerMoney0", big);
  Start();
  struct Step {
    const char* key;  // written straight to the store
    std::string text;
    std::string expected;  // PlayerMoney0 read back
  };
  for (const Step& s : {Step{"business3", "", big}, Step{"PlayerMoney0", big, big}, Step{"PlayerMoney0", "77", "77"},
                        Step{"PlayerMoney1", "5", "77"}, Step{"PlayerMoney0", "12abc", "0"}, Step{"business4", "", "0"},
                        Step{"PlayerMoney0", "77", "77"}, Step{"PlayerMoney0", "-3", "0"},
                        Step{"PlayerMoney0", "0", "0"}, Step{"PlayerMoney0", big, big}}) {
    if (s.text.empty())
      store->SetInt(s.key, 1);
    else
      store->SetString(s.key, s.text);
    EXPECT_EQ(SaveData::GetPlayerMoneyValue(0).ToString(), s.expected) << s.key << " = " << s.text;
    EXPECT_EQ(SaveData::GetPlayerMoney(0), s.expected) << s.key << " = " << s.text;
  }
  // A gain adds to what is stored now, not to what was read before.
  store->SetString("PlayerMoney0", "100");
  SaveData::CreditPlayerGain(platform::BigInteger(5), 0);
  EXPECT_EQ(store->GetString("PlayerMoney0", ""), "105");
}

// Every press counts the bought upgrades of both maps: reading them again reads nothing from the
// store, and a write, through SaveData or straight to the store, is read back.
TEST_F(SaveDataKeptState, TheUpgradesBoughtFlagsAreKeptAndFollowTheirWrites) {
  Start();
  const auto boughtRows = [] {
    int n = 0;
    for (int t = 0; t < 2; ++t)
      for (int r = 0; r < 15; ++r)
        n += SaveData::GetMoneyUpgradeUnlockSituation(r, t) + SaveData::GetAngelUpgradeUnlockSituation(r, t);
    return n;
  };
  EXPECT_EQ(boughtRows(), 0);
  const long before = store->reads;
  EXPECT_EQ(boughtRows(), 0);
  EXPECT_EQ(store->reads, before);
  SaveData::SaveMoneyUpgradeUnlockSituation(3, 1, 1);
  EXPECT_EQ(SaveData::GetMoneyUpgradeUnlockSituation(3, 1), 1);
  EXPECT_EQ(SaveData::GetMoneyUpgradeUnlockSituation(3, 0), 0);
  store->SetInt(savedata::Key("AngelUpgradeUnlockSituation", 14, 0), 1);
  EXPECT_EQ(SaveData::GetAngelUpgradeUnlockSituation(14, 0), 1);
  EXPECT_EQ(boughtRows(), 2);
  // Rows past the table are read as stored, never kept in another row's place.
  store->SetInt(savedata::Key("MoneyUpgradeUnlockSituation", 15, 0), 1);
  EXPECT_EQ(SaveData::GetMoneyUpgradeUnlockSituation(15, 0), 1);
  EXPECT_EQ(SaveData::GetMoneyUpgradeUnlockSituation(0, 1), 0);
}

// A purchase writes counters, hints and flags: each is read back as written, and the values
// kept of everything else are not read again.
TEST_F(SaveDataKeptState, AWriteOfOneKeyLeavesTheOtherKeptValuesAsTheyAre) {
  WriteLateGameSave(*store);
  Start();
  const auto readKept = [] {
    for (int b = 0; b < 20; ++b) {
      SaveData::GetBusinessLevel(b);
      SaveData::GetManagerState(b, 0);
      SaveData::GetBusinessProfitMultipleTemporary(b);
      SaveData::GetBusinessSpeedMultiplePermanent(b);
    }
    SaveData::GetPlayerMoneyValue(0);
  };
  readKept();
  SaveData::SaveUpgradeTimes(5, 0);
  SaveData::SaveLevelUpMode(2);
  SaveData::SaveTaskTipsState(1, 0);
  SaveData::SaveMoneyUpgradeUnlockSituation(3, 1, 0);
  const long before = store->reads;
  readKept();
  EXPECT_EQ(store->reads, before);
  EXPECT_EQ(SaveData::GetLevelUpMode(), 2);
  EXPECT_EQ(SaveData::GetUpgradeTimes(0), 5);
  EXPECT_EQ(SaveData::GetMoneyUpgradeUnlockSituation(3, 0), 1);
  // A kept value written through its own setter reads back as written.
  SaveData::SaveBusinessLevel(4, 77);
  SaveData::SaveUpgradeTimes(6, 0);
  EXPECT_EQ(SaveData::GetBusinessLevel(4), 77);
}

TEST_F(SaveDataKeptState, WritesThroughSaveDataReachTheStoreAndReadBackClamped) {
  Start();
  SaveData::SavePlayerMoneyValue(platform::BigInteger::Pow(10, 40), 1);
  EXPECT_EQ(store->GetString("PlayerMoney1", ""), "1" + std::string(40, '0'));
  EXPECT_EQ(SaveData::GetPlayerMoneyValue(1), platform::BigInteger::Pow(10, 40));
  // A negative holding is never stored: it is written, and reads back, as none.
  SaveData::SavePlayerCareerMoneyValue(platform::BigInteger(-5), 0);
  EXPECT_EQ(store->GetString("PlayerCareerMoney0", ""), "0");
  EXPECT_EQ(SaveData::GetPlayerCareerMoney(0), "0");
  EXPECT_TRUE(SaveData::GetPlayerCareerMoneyValue(0).IsZero());
  SaveData::SaveManagerState(4, 1, 7);
  EXPECT_EQ(store->GetInt("business4id1", 0), 7);
  EXPECT_EQ(SaveData::GetManagerState(4, 1), 1);  // a state is 0 or 1
  SaveData::SaveBusinessSpeedMultipleTemporary(4, -3);
  EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(4), 3);  // by its magnitude
}

TEST_F(SaveDataKeptState, AnotherGameOnAnotherStoreSeesItsOwnValues) {
  store->SetInt("business2", 9);
  Start();
  EXPECT_EQ(SaveData::GetBusinessLevel(2), 9);
  game.reset();
  store = std::make_shared<CountingStore>();
  store->SetInt("business2", 3);
  Start();
  EXPECT_EQ(SaveData::GetBusinessLevel(2), 3);
}

}  // namespace
