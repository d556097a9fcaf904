#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>

#include "economy/BusinessManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveDataStore.h"

using savedata::Key;
using savedata::Store;

namespace {

// Multipliers act by their magnitude (the one int without a magnitude saturates); a stored 0
// would make the cycle endless, so it reads as 1.
int SpeedMultiple(int v) {
  if (v == INT_MIN) return INT_MAX;
  return std::max(v < 0 ? -v : v, 1);
}

// Longer than any cycle: a saved countdown beyond it is damage.
constexpr float kLongestCountdown = 86400.0f;

// Milestone levels of track b, or 0 while the business manager or that row is missing.
std::size_t MilestoneCount(int b) {
  const BusinessManager* bm = BusinessManager::instance;
  if (!bm || b < 0 || static_cast<std::size_t>(b) >= bm->achievementLevel.size()) return 0;
  return bm->achievementLevel[static_cast<std::size_t>(b)].size();
}

// What the production loop reads every frame, kept typed (see SaveDataStore.h).
constexpr std::size_t kBusinesses = 20;
savedata::Slots<int, kBusinesses> levels;
savedata::Slots<int, kBusinesses * 3> managers;  // b * 3 + id
savedata::Slots<platform::BigInteger, kBusinesses> profitPermanent, profitTemporary;
savedata::Slots<int, kBusinesses> speedPermanent, speedTemporary;
// Milestone layers of the twenty businesses' tracks and the two maps' tracks, as stored and
// floored at zero; the milestone table caps them on every read.
savedata::Slots<int, kBusinesses + 2> layers;

int ManagerSlot(int b, int id) { return b >= 0 && id >= 0 && id < 3 ? b * 3 + id : -1; }

}  // namespace

int SaveData::GetBusinessLevel(int b) {
  return levels.Get(
      b, [b] { return savedata::ReadInt(Key("business", b), b == 0 || b == 10 ? 1 : 0, 0, kMaxBusinessLevel); });
}
void SaveData::SaveBusinessLevel(int b, int level) {
  const int t = GetNowType();
  const int m = GetMainTaskNow(t);
  // The first main tasks unlock the second, fifth and tenth business of the theme.
  const bool unlockTask = (m == 0 && b == 10 * t + 1) || (m == 1 && b == 10 * t + 4) || (m == 2 && b == 10 * t + 9);
  if (unlockTask && level >= 1 && GetBusinessLevel(b) == 0) savedata::ShowTaskHint();
  savedata::WriteKept(levels, b, Key("business", b), level);
  if (CountThemeBusinessesAtLevel(SaveData::MainTaskLevel(m)) >= 10) savedata::ShowTaskHint();
}

int SaveData::CountThemeBusinessesAtLevel(int level) {
  const int first = 10 * GetNowType();
  int count = 0;
  for (int b = first; b < first + 10; ++b) {
    if (GetBusinessLevel(b) >= level) ++count;
  }
  return count;
}

int SaveData::GetManagerState(int b, int id) {
  return managers.Get(ManagerSlot(b, id), [b, id] { return savedata::ReadFlag(Key("business", b, "id", id), 0); });
}
void SaveData::SaveManagerState(int b, int id, int state) {
  savedata::WriteKept(managers, ManagerSlot(b, id), Key("business", b, "id", id), state);
}

const platform::BigInteger& SaveData::GetBusinessProfitMultiplePermanent(int b) {
  return profitPermanent.Get(b, [b] { return savedata::ReadMultiple(Key("business", b, "ProfitMultiplePermanent")); });
}
void SaveData::SaveBusinessProfitMultiplePermanent(int b, const platform::BigInteger& Multiple) {
  profitPermanent.Forget(b);
  savedata::WriteAmount(Key("business", b, "ProfitMultiplePermanent"), Multiple);
}

const platform::BigInteger& SaveData::GetBusinessProfitMultipleTemporary(int b) {
  return profitTemporary.Get(b, [b] { return savedata::ReadMultiple(Key("business", b, "ProfitMultipleTemporary")); });
}
void SaveData::SaveBusinessProfitMultipleTemporary(int b, const platform::BigInteger& Multiple) {
  profitTemporary.Forget(b);
  savedata::WriteAmount(Key("business", b, "ProfitMultipleTemporary"), Multiple);
}

int SaveData::GetBusinessSpeedMultiplePermanent(int b) {
  return speedPermanent.Get(
      b, [b] { return SpeedMultiple(Store().GetInt(Key("business", b, "SpeedMultiplePermanent"), 1)); });
}
void SaveData::SaveBusinessSpeedMultiplePermanent(int b, int Multiple) {
  savedata::WriteKept(speedPermanent, b, Key("business", b, "SpeedMultiplePermanent"), Multiple);
}

int SaveData::GetBusinessSpeedMultipleTemporary(int b) {
  return speedTemporary.Get(
      b, [b] { return SpeedMultiple(Store().GetInt(Key("business", b, "SpeedMultipleTemporary"), 1)); });
}
void SaveData::SaveBusinessSpeedMultipleTemporary(int b, int Multiple) {
  BusinessManager* bm = BusinessManager::instance;
  if (bm && b >= 0 && b < 20) {
    // Faster businesses animate faster, up to the quickest of the seven speeds.
    const int index = std::clamp(Multiple / 2, 0, 6);
    bm->productAnimIndexNow[static_cast<std::size_t>(b)] = index;
    bm->conveyorAnimIndexNow[static_cast<std::size_t>(b)] = index;
  }
  savedata::WriteKept(speedTemporary, b, Key("business", b, "SpeedMultipleTemporary"), Multiple);
}

float SaveData::GetBusinessProductLastTime(int b) {
  return savedata::ReadSeconds(Key("BusinessProductLastTime", b), kLongestCountdown);
}
void SaveData::SaveBusinessProductLastTime(int b, float a) {
  StageBusinessProductLastTime(b, a);
  savedata::Flush();
}

namespace {
// The countdowns as last written, for the credit tick that stages them: one that has not moved
// is not written again.
savedata::Slots<float, kBusinesses> countdownsWritten;
}  // namespace

void SaveData::StageBusinessProductLastTime(int b, float a) {
  static const std::array<std::string, kBusinesses> keys = [] {
    std::array<std::string, kBusinesses> k;
    for (int i = 0; i < static_cast<int>(kBusinesses); ++i)
      k[static_cast<std::size_t>(i)] = Key("BusinessProductLastTime", i);
    return k;
  }();
  if (b < 0 || static_cast<std::size_t>(b) >= kBusinesses) {
    Store().SetFloat(Key("BusinessProductLastTime", b), a);
    return;
  }
  const std::string& key = keys[static_cast<std::size_t>(b)];
  const float* written = countdownsWritten.Edit(b, [&key] { return Store().GetFloat(key, 0.0f); });
  // An absent countdown reads as 0 all the same.
  if (written && *written == a) return;
  const uint64_t before = Store().Version();
  Store().SetFloat(key, a);
  savedata::Absorb(before);
  countdownsWritten.Put(b, a);
}

int SaveData::GetBusinessLevelLayer(int b) {
  const int layer = layers.Get(b, [b] { return std::max(Store().GetInt(Key("BusinessLevelLayer", b), 0), 0); });
  const std::size_t n = MilestoneCount(b);
  // Without the milestone table only the lower bound can be checked.
  if (n == 0 || layer < static_cast<int>(n)) return layer;
  return static_cast<int>(n) - 1;
}
void SaveData::SaveBusinessLevelLayer(int b, int layer) {
  const std::size_t n = MilestoneCount(b);
  if (n > 0 && layer >= static_cast<int>(n) - 1) SaveBusinessLevelLayerMax(b, 1);
  savedata::WriteKept(layers, b, Key("BusinessLevelLayer", b), layer);
}

int SaveData::GetBusinessLevelLayerMax(int b) { return savedata::ReadFlag(Key("BusinessLevelLayerMax", b), 0); }
void SaveData::SaveBusinessLevelLayerMax(int b, int max) { savedata::WriteInt(Key("BusinessLevelLayerMax", b), max); }

int SaveData::GetBusinessGoldBuff(int b) { return savedata::ReadFlag(Key("BusinessGoldBuff", b), 0); }
void SaveData::SaveBusinessGoldBuff(int goldBuff, int b) { savedata::WriteInt(Key("BusinessGoldBuff", b), goldBuff); }

int SaveData::MainTaskLevel(int mainTask) {
  switch (mainTask) {
    case 7:
      return 10;
    case 8:
      return 50;
    case 9:
      return 100;
    case 10:
      return 150;
    default:
      // Widened: a damaged task index must not overflow.
      return mainTask >= 11 ? static_cast<int>(std::min<int64_t>(int64_t{100} * mainTask - 900, INT_MAX)) : 1000000;
  }
}
