/*
 * Checks how a GameState mirrors a preference store. The state loads the store's entries into
 * fields it keeps, brought into range, and its getters answer from those fields. Its setters write
 * through to the store, and writes made straight to the store must show up in the getters too. The
 * tests therefore change one side and compare both: the raw entry in the store and the value the
 * state gives. Two stores serve for this, the plain in-memory one and a counting wrapper that
 * shows how much is read again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/state/GameState.h"
#include "platform/MemoryPreferenceStore.h"

namespace {

using model::GameState;
using model::HoldingOf;
using platform::BigInteger;

// A store that counts its reads, so a test can see what the state reads again.
class CountingStore final : public platform::PreferenceStore {
 public:
  // The comma operator counts the read before passing it on. The getters are const, which is why
  // the counter is mutable.
  bool HasKey(std::string_view key) const override { return ++reads, inner.HasKey(key); }
  int32_t GetInt(std::string_view key, int32_t def) const override { return ++reads, inner.GetInt(key, def); }
  float GetFloat(std::string_view key, float def) const override { return ++reads, inner.GetFloat(key, def); }
  std::string GetString(std::string_view key, std::string_view def) const override {
    return ++reads, inner.GetString(key, def);
  }
  bool Save() override { return inner.Save(); }
  // Handing out the whole map is not counted, so the counter covers only reads by key.
  const platform::PreferenceMap* AllValues() const override { return inner.AllValues(); }

  platform::MemoryPreferenceStore inner;
  mutable long reads = 0;

 protected:
  // Writes go on to inner without touching the counter, so a difference in reads taken across a
  // write comes from the state alone.
  void PutInt(std::string_view key, int32_t value) override { inner.SetInt(key, value); }
  void PutFloat(std::string_view key, float value) override { inner.SetFloat(key, value); }
  void PutString(std::string_view key, std::string_view value) override { inner.SetString(key, value); }
  bool PutAll(const platform::PreferenceMap& values, std::string& keptAs) override {
    return inner.ReplaceAll(values, keptAs);
  }
};

TEST(GameState, AFreshStoreReadsAsAFreshGame) {
  platform::MemoryPreferenceStore store;
  const GameState s(store);
  EXPECT_EQ(s.business(0)->level, 1) << "the first business of each map starts opened";
  EXPECT_EQ(s.business(10)->level, 1);
  EXPECT_EQ(s.business(1)->level, 0);
  // Multipliers start at 1, the factor that leaves a product as it is.
  EXPECT_EQ(s.business(3)->profitPermanent, BigInteger(1));
  EXPECT_EQ(s.business(3)->speedTemporary, 1);
  EXPECT_FALSE(s.automated(0));
  EXPECT_EQ(s.map(1)->angelMultiple, 2);
  EXPECT_EQ(s.map(0)->holdings[0].Text(), "0");
  EXPECT_TRUE(s.map(0)->holdings[0].value.IsZero());
  EXPECT_EQ(s.nowType(), 0);
  EXPECT_EQ(s.map(0)->boostEnds[0].state, model::stored::StoredDate::kAbsent);
  // Businesses run from 0 to 19 and maps from 0 to 1. An index past the end gives a null pointer,
  // not the nearest entry, so callers with an unchecked index must test for it.
  EXPECT_EQ(s.business(20), nullptr);
  EXPECT_EQ(s.map(2), nullptr);
}

// Damage is read in range, and what is stored stays as it is.
TEST(GameState, DamagedValuesReadInRange) {
  platform::MemoryPreferenceStore store;
  store.SetInt("business4", -7);
  store.SetInt("business5", 2'000'000'000);
  // A manager entry reads as 0 or 1, so the stored 9 becomes 1 and the business counts as
  // automated.
  store.SetInt("business4id0", 9);
  // Multipliers lose their sign and a zero becomes one: "0" reads as 1, "-12" as 12, and for speed
  // 0 reads as 1 and -5 as 5.
  store.SetString("business4ProfitMultiplePermanent", "0");
  store.SetString("business4ProfitMultipleTemporary", "-12");
  store.SetInt("business4SpeedMultipleTemporary", 0);
  store.SetInt("business4SpeedMultiplePermanent", -5);
  // Holdings follow another rule than multipliers: text that is no number reads as 0, and so does
  // a negative amount, so "-40" becomes 0 and not 40.
  store.SetString("PlayerMoney0", "12abc");
  store.SetString("PlayerAngel1", "-40");
  store.SetInt("NowType", 7);
  store.SetInt("BusinessLevelLayer3", -2);
  // A date with some parts stored but no valid whole is told apart from one with no parts at all,
  // which reads as kAbsent in a fresh store.
  store.SetInt("BusinessProfitTime0nowmonth", 13);
  store.SetInt("BusinessProfitTime0nowyear", 2026);
  const GameState s(store);
  EXPECT_EQ(s.business(4)->level, 0);
  EXPECT_EQ(s.business(5)->level, GameState::kMaxLevel);
  EXPECT_EQ(s.business(4)->managers[0], 1);
  EXPECT_TRUE(s.automated(4));
  EXPECT_EQ(s.business(4)->profitPermanent, BigInteger(1)) << "a 0 multiplier would wipe out its business";
  EXPECT_EQ(s.business(4)->profitTemporary, BigInteger(12));
  EXPECT_EQ(s.business(4)->speedTemporary, 1);
  EXPECT_EQ(s.business(4)->speedPermanent, 5);
  EXPECT_EQ(s.map(0)->holdings[0].Text(), "0");
  EXPECT_EQ(s.map(1)->holdings[static_cast<int>(HoldingOf::kAngels)].Text(), "0");
  EXPECT_EQ(s.nowType(), 1);
  EXPECT_EQ(s.TrackLayer(3), 0);
  EXPECT_EQ(s.map(0)->boostEnds[0].state, model::stored::StoredDate::kDamaged);
  EXPECT_EQ(store.GetString("PlayerMoney0", ""), "12abc");
}

TEST(GameState, WritesGoThroughToTheStoreAndReadBackClamped) {
  platform::MemoryPreferenceStore store;
  GameState s(store);
  s.SetLevel(3, 42);
  s.SetManager(3, 0, 5);
  // Speed multiples are stored raw and brought into range only in the kept field: the store gets
  // -4 while the getter gives 4.
  s.SetSpeedTemporary(3, -4);
  s.SetTrackLayer(21, -1);
  s.SetHolding(HoldingOf::kMoney, 1, BigInteger::Pow(10, 40));
  // Holdings are the exception, limited before they are written, so -5 reaches the store as "0".
  s.SetHolding(HoldingOf::kCareer, 0, BigInteger(-5));
  // 3^300 has 144 digits, far beyond any built-in integer, so an exact match shows that the
  // decimal text loses nothing on the way.
  s.SetProfitMultiple(3, true, BigInteger::Pow(3, 300));
  s.SetProfitMultiple(3, false, BigInteger(-12));
  s.SetProfitMultiple(4, false, BigInteger(0));
  EXPECT_EQ(store.GetString("business3ProfitMultiplePermanent", ""), BigInteger::Pow(3, 300).ToString());
  EXPECT_EQ(store.GetString("business3ProfitMultipleTemporary", ""), "-12") << "stored as given";
  EXPECT_EQ(s.business(3)->profitPermanent, BigInteger::Pow(3, 300));
  EXPECT_EQ(s.business(3)->profitTemporary, BigInteger(12)) << "kept as it reads back";
  EXPECT_EQ(s.business(4)->profitTemporary, BigInteger(1));
  EXPECT_EQ(store.GetInt("business3", 0), 42);
  EXPECT_EQ(store.GetInt("business3id0", 0), 5);
  EXPECT_EQ(store.GetInt("business3SpeedMultipleTemporary", 0), -4);
  EXPECT_EQ(store.GetString("PlayerMoney1", ""), "1" + std::string(40, '0'));
  EXPECT_EQ(store.GetString("PlayerCareerMoney0", ""), "0") << "no holding is written below zero";
  EXPECT_EQ(s.business(3)->level, 42);
  EXPECT_EQ(s.business(3)->managers[0], 1);
  EXPECT_TRUE(s.automated(3));
  EXPECT_EQ(s.business(3)->speedTemporary, 4);
  EXPECT_EQ(s.TrackLayer(21), 0);
  EXPECT_EQ(s.map(1)->holdings[0].value, BigInteger::Pow(10, 40));
  EXPECT_EQ(store.saves(), 0) << "the state writes; when to commit is its caller's";
  // A second state over the same store reads what the first wrote.
  const GameState again(store);
  // The setters fill the kept fields without reading back. A freshly loaded state must agree with
  // them, or a value would change at the next start.
  EXPECT_EQ(again.business(3)->level, 42);
  EXPECT_EQ(again.business(3)->profitPermanent, BigInteger::Pow(3, 300));
  EXPECT_EQ(again.business(3)->profitTemporary, BigInteger(12));
  EXPECT_EQ(again.map(1)->holdings[0].value, BigInteger::Pow(10, 40));
}

TEST(GameState, AGainIsAddedToTheHoldingAndItsStoredText) {
  platform::MemoryPreferenceStore store;
  store.SetString("PlayerMoney0", "999");
  GameState s(store);
  // 999 + 1 carries through every digit and makes the text one digit longer.
  s.AddToHolding(HoldingOf::kMoney, 0, BigInteger(1));
  EXPECT_EQ(store.GetString("PlayerMoney0", ""), "1000");
  EXPECT_EQ(s.map(0)->holdings[0].value, BigInteger(1000));
  // A stored text not as the game writes it is written out as the game writes it.
  store.SetString("PlayerMoney0", "0050");
  // The state has taken up the 50 written behind its back, so the gain gives 55, stored without
  // the leading zeros.
  s.AddToHolding(HoldingOf::kMoney, 0, BigInteger(5));
  EXPECT_EQ(store.GetString("PlayerMoney0", ""), "55");
  s.AddToHolding(HoldingOf::kMoney, 0, BigInteger(-5));
  EXPECT_EQ(s.map(0)->holdings[0].value, BigInteger(55)) << "only a gain is added";
}

// Anyone may write the store: a test, a save put in place. The state sees each write at once,
// rereading only what that write changed.
TEST(GameState, WritesStraightToTheStoreAreSeenAndOnlyTheirValueIsReadAgain) {
  CountingStore store;
  const GameState s(store);
  struct Case {
    const char* key;
    int value;
    int (*read)(const GameState&);
    int expected;
  };
  // Upgrade keys end in the upgrade's index followed by the map's: 141 is upgrade 14 on map 1, and
  // 30 is upgrade 3 on map 0. The guide step's 31 is one whole index. The lambdas capture nothing,
  // which lets them convert to the plain function pointer in Case.
  const Case cases[] = {
      {"business7", 12, [](const GameState& g) { return g.business(7)->level; }, 12},
      {"business7id0", 1, [](const GameState& g) { return static_cast<int>(g.automated(7)); }, 1},
      {"business19SpeedMultiplePermanent", -3, [](const GameState& g) { return g.business(19)->speedPermanent; }, 3},
      {"AngelMultiple1", 9, [](const GameState& g) { return g.map(1)->angelMultiple; }, 9},
      {"MoneyUpgradeUnlockSituation141", 1, [](const GameState& g) { return g.map(1)->moneyUpgradeBought[14]; }, 1},
      {"AngelUpgradeUnlockSituation30", 1, [](const GameState& g) { return g.map(0)->angelUpgradeBought[3]; }, 1},
      {"GuideStepSituation31", 1, [](const GameState& g) { return g.GuideStep(31); }, 1},
      {"NowType", 1, [](const GameState& g) { return g.nowType(); }, 1},
      {"BusinessLevelLayer20", 4, [](const GameState& g) { return g.TrackLayer(20); }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Taken ahead of the write, so the limit holds whether the value is read again during the
    // write or only when the getter asks.
    const long before = store.reads;
    store.SetInt(c.key, c.value);
    EXPECT_EQ(c.read(s), c.expected);
    EXPECT_LE(store.reads - before, 1) << "one value read again, not the whole state";
  }
  const long before = store.reads;
  store.SetInt("SettingLanguage", 2);
  store.SetInt("StatTaps", 40);
  EXPECT_EQ(store.reads, before) << "a value the state does not keep reads nothing";

  store.SetString("PlayerAngel0", "123456789012345678901234567890");
  EXPECT_EQ(s.map(0)->holdings[3].value.ToString(), "123456789012345678901234567890");
  store.SetInt("PlayedUntilnowyear", 2026);
  // The date is spread over six integer entries, each written on its own. While they arrive the
  // date is incomplete, and the state must end up with the whole one after the last part.
  for (auto [part, v] : {std::pair{"nowmonth", 3}, {"nowday", 1}, {"nowhour", 12}, {"nowminute", 0}, {"nowsecond", 5}})
    store.SetInt(std::string("PlayedUntil") + part, v);
  EXPECT_EQ(s.playedUntil(), (platform::LocalDateTime{2026, 3, 1, 12, 0, 5}));
}

TEST(GameState, ItsOwnWritesAreNotReadBack) {
  CountingStore store;
  GameState s(store);
  // Taken after construction, so the first full load does not count. The four setters cover an
  // integer, a text, a float and a date of several entries.
  const long before = store.reads;
  s.SetLevel(2, 5);
  s.SetHolding(HoldingOf::kMoney, 0, BigInteger(77));
  s.SetCountdown(4, 1.5f);
  s.SetPlayedUntil({2026, 3, 1, 12, 0, 0});
  EXPECT_EQ(store.reads, before);
}

TEST(GameState, AnUnchangedCountdownIsNotWrittenAgain) {
  platform::MemoryPreferenceStore store;
  GameState s(store);
  s.SetCountdown(4, 1.5f);
  // The store's count of unflushed writes shows whether a setter reached it, which the stored
  // value alone could not tell when it is unchanged.
  const int writes = store.unflushedWrites();
  s.SetCountdown(4, 1.5f);
  EXPECT_EQ(store.unflushedWrites(), writes);
  s.SetCountdown(4, 0.0f);
  EXPECT_EQ(store.unflushedWrites(), writes + 1);
  // The default of -1 tells a stored zero from a missing entry.
  EXPECT_EQ(store.GetFloat("BusinessProductLastTime4", -1), 0.0f);
}

TEST(GameState, AReplacedSaveIsReadWhole) {
  platform::MemoryPreferenceStore store;
  const GameState s(store);
  platform::PreferenceMap values;
  // The value types matter: a level is kept as a 32-bit integer and a holding as decimal text, as
  // the getters ask for them.
  values["business1"] = int32_t{30};
  values["PlayerMoney1"] = std::string("5000");
  std::string keptAs;
  ASSERT_TRUE(store.ReplaceAll(values, keptAs));
  EXPECT_EQ(s.business(1)->level, 30);
  EXPECT_EQ(s.business(0)->level, 1) << "a value the new save lacks reads as its default";
  EXPECT_EQ(s.map(1)->holdings[0].value, BigInteger(5000));
}

TEST(GameState, AStoreThatGoesLeavesTheStateDetached) {
  // Held by pointer so that the store can be destroyed while the state lives on. The state has to
  // learn of this, since its link to the store would otherwise dangle.
  auto store = std::make_unique<platform::MemoryPreferenceStore>();
  const GameState s(*store);
  EXPECT_TRUE(s.attached());
  store.reset();
  EXPECT_FALSE(s.attached());
}

TEST(GameState, SettersTellWhatChanged) {
  platform::MemoryPreferenceStore store;
  GameState s(store);
  std::vector<std::string> heard;
  s.levelChanged.Subscribe([&heard](int b) { heard.push_back("level " + std::to_string(b)); });
  s.cashChanged.Subscribe([&heard](int t) { heard.push_back("cash " + std::to_string(t)); });
  const int speed = s.speedChanged.Subscribe(
      [&heard](int b, int m) { heard.push_back("speed " + std::to_string(b) + " " + std::to_string(m)); });
  s.SetLevel(6, 3);
  s.SetHolding(HoldingOf::kMoney, 1, BigInteger(9));
  // Only money raises cashChanged. The career holding changes here without a matching entry in the
  // expected list.
  s.SetHolding(HoldingOf::kCareer, 1, BigInteger(9));
  s.AddToHolding(HoldingOf::kMoney, 0, BigInteger(1));
  s.SetSpeedTemporary(2, 8);
  // The later change to 4 must go unheard, so the list ends with "speed 2 8".
  s.speedChanged.Unsubscribe(speed);
  s.SetSpeedTemporary(2, 4);
  EXPECT_EQ(heard, (std::vector<std::string>{"level 6", "cash 1", "cash 0", "speed 2 8"}));
}

}  // namespace

// The sound effects setting is read at every press that makes a sound: kept, and following
// whatever writes it.
TEST(GameState, TheSoundEffectsSettingFollowsTheStore) {
  platform::MemoryPreferenceStore store;
  GameState s(store);
  EXPECT_EQ(s.musicEffectState(), 1) << "on until the player turns it off";
  // The state was built before this write, so it can answer 0 only by following the store.
  store.SetInt("MusicEffectState", 0);
  EXPECT_EQ(s.musicEffectState(), 0);
  store.SetInt("MusicEffectState", 1);
  EXPECT_EQ(s.musicEffectState(), 1);
  store.SetString("MusicEffectState", "damaged");
  EXPECT_EQ(s.musicEffectState(), 1) << "read as its default, as the store reads it";
}
