// A save written before the game's state was kept typed in memory (ten hours of the simulator's
// active player, exported as a save code) opens with every kept value as stored.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/state/StoredValues.h"
#include "persistence/SaveData.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/store/SaveCode.h"
#include "scene/Game.h"

namespace {

namespace stored = model::stored;

// Decodes the exported code and puts all its values into a memory store in one step. The checks
// here are EXPECTs, so a failed one is reported but the test goes on with whatever the store
// holds.
std::shared_ptr<platform::MemoryPreferenceStore> OldSave() {
  std::ifstream in(std::string(TYCOON_SOURCE_DIR) + "/tests/persistence/data/save-before-typed-state.code");
  std::stringstream code;
  code << in.rdbuf();
  const platform::savecode::Decoded d = platform::savecode::Decode(code.str());
  EXPECT_EQ(d.fault, platform::savecode::Fault::none);
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  std::string keptAs;
  EXPECT_TRUE(store->ReplaceAll(d.values, keptAs));
  return store;
}

TEST(OldSave, OpensWithEveryKeptValueAsStored) {
  const auto store = OldSave();
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  const auto game = std::make_unique<Game>(o);
  // The game shares this store. Each check reads the raw value through the stored helpers and
  // compares it with what SaveData answers from the opened game.
  const platform::PreferenceStore& s = *store;
  int opened = 0;
  for (int b = 0; b < 20; ++b) {
    SCOPED_TRACE(b);
    const std::string k = stored::Key("business", b);
    // The first business of each map, 0 and 10, is read with a default level of 1, the others with
    // 0.
    EXPECT_EQ(SaveData::GetBusinessLevel(b), stored::ReadInt(s, k, b % 10 == 0 ? 1 : 0, 0, 1'000'000));
    // The comparison adds 1 for each opened business.
    opened += SaveData::GetBusinessLevel(b) > 0;
    for (int id = 0; id < 3; ++id)
      EXPECT_EQ(SaveData::GetManagerState(b, id), stored::ReadFlag(s, stored::Key(k, "id", id), 0));
    EXPECT_EQ(SaveData::GetBusinessProfitMultiplePermanent(b),
              stored::ReadMultiple(s, stored::Key(k, "ProfitMultiplePermanent")));
    EXPECT_EQ(SaveData::GetBusinessSpeedMultipleTemporary(b),
              stored::SpeedMultiple(s.GetInt(stored::Key(k, "SpeedMultipleTemporary"), 1)));
  }
  // Without this, a save that came out empty could match its defaults everywhere and still pass.
  EXPECT_GE(opened, 8) << "ten hours of play opened most of the city";
  for (int t = 0; t < 2; ++t) {
    EXPECT_EQ(SaveData::GetPlayerMoney(t), stored::ReadHoldingText(s, stored::Key("PlayerMoney", t)));
    EXPECT_EQ(SaveData::GetPlayerAngel(t), stored::ReadHoldingText(s, stored::Key("PlayerAngel", t)));
    EXPECT_EQ(SaveData::GetAngelMultiple(t), stored::ReadCount(s, stored::Key("AngelMultiple", t), 2));
  }
  // Likewise, the comparison of angels should not rest on zeros alone.
  EXPECT_NE(SaveData::GetPlayerAngel(0), "0") << "the save holds exchanges";
  // And it plays on: the city earns.
  const platform::BigInteger career = SaveData::GetPlayerCareerMoneyValue(0);
  // Thirty seconds on the manual clock are enough for the career total to grow strictly.
  game->Advance(30);
  EXPECT_GT(SaveData::GetPlayerCareerMoneyValue(0), career);
}

}  // namespace
