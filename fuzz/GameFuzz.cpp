// A whole game started on mutated stored values, played for a moment and tapped through its
// main controls: damaged values are read in range, so nothing crashes or overflows.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "persistence/SaveData.h"
#include "platform/ManualClock.h"
#include "platform/MemoryPreferenceStore.h"
#include "scene/Game.h"

namespace {

// Every key a damaged save could hold that the running game reads.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (int b = 0; b < 20; ++b) {
      const std::string n = std::to_string(b);
      for (const char* suffix : {"", "id0", "id1", "id2", "SpeedMultiplePermanent", "SpeedMultipleTemporary",
                                 "ProfitMultiplePermanent", "ProfitMultipleTemporary"})
        k.push_back("business" + n + suffix);
      k.push_back("BusinessProductLastTime" + n);
      k.push_back("BusinessGoldBuff" + n);
    }
    for (int track = 0; track < 22; ++track) {
      k.push_back("BusinessLevelLayer" + std::to_string(track));
      k.push_back("BusinessLevelLayerMax" + std::to_string(track));
    }
    for (const char* base : {"PlayerMoney", "PlayerCareerMoney", "PlayerAngelMoney", "PlayerAngel", "PlayerBoost",
                             "OffLineMoney", "OffLineTime", "PlayerKey", "AngelMultiple", "UpgradeTimes", "MainTaskNow",
                             "DailyTaskNow", "DailyTaskTypeNow", "DailyTaskState", "ReviveTimes"})
      for (int t = 0; t < 2; ++t) k.push_back(base + std::to_string(t));
    for (const char* key : {"PlayerDia", "PlayerGold", "PlayerMoneyBox", "NowType", "SignInDay", "SignPanelPopPointer",
                            "MusicState", "MusicEffectState", "GuideStepSituation0", "TurnTablePrize"})
      k.push_back(key);
    for (const char* date : {"GatherNameStr", "PlayedUntil", "BusinessProfitTime0", "BusinessSpeedTime0",
                             "BusinessHalfPriceTime0", "TaskTimeBoxUnlockTime", "DayTurnTableOverTime"})
      for (std::string_view part : SaveData::datetime) k.push_back(date + std::string(part));
    return k;
  }();
  return keys;
}

// Hands out the fuzz input byte by byte. Once it runs dry, it gives zeros instead of reading past
// the end, so callers needn't check before each read.
struct Reader {
  const uint8_t* data;
  size_t size;
  bool empty() const { return size == 0; }
  uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  // Joins four bytes with the first one highest: 01 02 03 04 becomes 0x01020304. Missing bytes
  // count as zero.
  uint32_t Word() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | Byte();
    return v;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto store = std::make_shared<platform::MemoryPreferenceStore>();
  Reader in{data, size};
  const auto& keys = Keys();
  for (int n = 0; n < 64 && !in.empty(); ++n) {
    const std::string& key = keys[(in.Byte() << 8 | in.Byte()) % keys.size()];
    switch (in.Byte() % 3) {
      case 0:
        store->SetInt(key, static_cast<int32_t>(in.Word()));
        break;
      case 1: {
        const uint32_t bits = in.Word();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        store->SetFloat(key, f);
        break;
      }
      default: {
        // Mostly digits, so amounts of every size come out.
        std::string text(in.Byte() % 64, '0');
        for (char& c : text) c = "-0123456789x"[in.Byte() % 12];
        store->SetString(key, text);
        break;
      }
    }
  }
  GameOptions o;
  o.store = store;
  o.clock = std::make_shared<platform::ManualClock>(platform::LocalDateTime{2026, 3, 1, 12, 0, 0});
  Game game(o);
  // A few frames to settle the start-up screens, then up to the first credit tick (the 16th
  // fixed step; 2 here and 14 below): each input stays cheap and still reaches the first payment.
  game.Advance(0.05);
  for (const char* path :
       {"main/list/0/business/0/tap", "main/list/0/business/0/levelUp", "main/list/0/business/1/unlock",
        "main/boostBar/lvUpType", "main/boostBar/lvUpType", "main/boostBar/lvUpType", "main/list/0/business/0/levelUp",
        "main/boostBar/goldBuff", "main/list/0/business/0/goldBuff", "offline/card/collect"})
    game.Click(path);
  game.Back();
  game.Pause();
  game.Resume();
  game.Advance(0.29);
  game.Quit();
  return 0;
}
