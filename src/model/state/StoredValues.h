#pragma once
// How the game's values are named and read back from a store: keys built from base names and
// indices, and every number clamped to the range the game can use, so a damaged save never
// indexes out of bounds or overflows. What is stored stays as it is.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/BigInteger.h"
#include "platform/LocalDateTime.h"
#include "platform/PreferenceStore.h"

namespace model::stored {

inline std::size_t KeyPartSize(std::string_view part) { return part.size(); }
inline std::size_t KeyPartSize(int v) {
  std::size_t n = v < 0 ? 2 : 1;
  for (int64_t m = v < 0 ? -int64_t{v} : v; m >= 10; m /= 10) ++n;
  return n;
}
inline void AppendKeyPart(std::string& key, std::string_view part) { key.append(part); }
inline void AppendKeyPart(std::string& key, int v) {
  char digits[12];
  key.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

// Base names and decimal indices joined without separators. The exact size is reserved so
// short keys stay in the string's inline buffer.
template <class... Parts>
std::string Key(const Parts&... parts) {
  std::string key;
  key.reserve((KeyPartSize(parts) + ...));
  (AppendKeyPart(key, parts), ...);
  return key;
}

// The keys of the values the game's state keeps, as the save has always named them.
inline std::string LevelKey(int b) { return Key("business", b); }
inline std::string ManagerKey(int b, int id) { return Key("business", b, "id", id); }
inline std::string ProfitMultipleKey(int b, bool permanent) {
  return Key("business", b, permanent ? "ProfitMultiplePermanent" : "ProfitMultipleTemporary");
}
inline std::string SpeedMultipleKey(int b, bool permanent) {
  return Key("business", b, permanent ? "SpeedMultiplePermanent" : "SpeedMultipleTemporary");
}
inline std::string CountdownKey(int b) { return Key("BusinessProductLastTime", b); }
inline std::string LayerKey(int track) { return Key("BusinessLevelLayer", track); }
inline std::string AngelMultipleKey(int t) { return Key("AngelMultiple", t); }
inline std::string GuideKey(int step) { return Key("GuideStepSituation", step); }
// List 0 is the cash upgrades, 1 the angel upgrades.
inline std::string UpgradeBoughtKey(int list, int i, int t) {
  return Key(list == 0 ? "MoneyUpgradeUnlockSituation" : "AngelUpgradeUnlockSituation", i, t);
}

inline int32_t ReadInt(const platform::PreferenceStore& s, std::string_view key, int32_t def, int32_t lo, int32_t hi) {
  return std::clamp(s.GetInt(key, def), lo, hi);
}
// A count: never below zero.
inline int32_t ReadCount(const platform::PreferenceStore& s, std::string_view key, int32_t def) {
  return ReadInt(s, key, def, 0, std::numeric_limits<int32_t>::max());
}
// A 0-or-1 state.
inline int32_t ReadFlag(const platform::PreferenceStore& s, std::string_view key, int32_t def) {
  return ReadInt(s, key, def, 0, 1);
}
// A banked absence longer than this (about three centuries) is damage.
inline constexpr float kLongestAbsence = 1.0e10f;
// Longer than any cycle: a saved countdown beyond it is damage.
inline constexpr float kLongestCountdown = 86400.0f;
// Seconds between 0 and hi; not-a-number reads as 0.
inline float ClampSeconds(float v, float hi) { return std::isnan(v) || v < 0 ? 0.0f : std::min(v, hi); }
inline float ReadSeconds(const platform::PreferenceStore& s, std::string_view key, float hi) {
  return ClampSeconds(s.GetFloat(key, 0.0f), hi);
}
// A speed multiplier acts by its magnitude (the one int without one saturates); a stored 0
// would make the cycle endless, so it reads as 1.
inline int SpeedMultiple(int v) {
  if (v == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
  return std::max(v < 0 ? -v : v, 1);
}

// The stored amount text, or def when it is absent or not a decimal integer.
std::string ReadAmountText(const platform::PreferenceStore& s, std::string_view key, std::string_view def);
// As ReadAmountText, for amounts that cannot be negative: a negative one reads as "0".
std::string ReadHoldingText(const platform::PreferenceStore& s, std::string_view key);
// The stored amount, or def when it is absent or not a decimal integer.
platform::BigInteger ReadAmount(const platform::PreferenceStore& s, std::string_view key,
                                const platform::BigInteger& def);
// A multiplier: acts by its magnitude, and a stored 0, which would wipe out what it multiplies,
// reads as 1.
platform::BigInteger AsMultiple(platform::BigInteger v);
platform::BigInteger ReadMultiple(const platform::PreferenceStore& s, std::string_view key);

// Suffixes of the six integer keys a date is stored under.
inline constexpr std::array<std::string_view, 6> kDateParts{"nowyear", "nowmonth",  "nowday",
                                                            "nowhour", "nowminute", "nowsecond"};
enum class StoredDate { kAbsent, kDamaged, kValid };
// Whether a date's six components make a real moment, as ReadDate checks them.
bool IsValid(const platform::LocalDateTime& t);
// Reads the six components under prefix; out is set only for kValid.
StoredDate ReadDate(const platform::PreferenceStore& s, std::string_view prefix, platform::LocalDateTime& out);
void WriteDate(platform::PreferenceStore& s, std::string_view prefix, const platform::DateArray& a);
void LogDamagedDate(std::string_view prefix);

}  // namespace model::stored
