#pragma once
// Store access shared by the SaveData sources; nothing outside persistence/ includes this.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/BigInteger.h"
#include "platform/Engine.h"
#include "platform/LocalDateTime.h"

namespace savedata {

inline platform::PreferenceStore& Store() { return platform::Engine::Get().store; }

// Makes every write so far durable; inside a write group, once the group closes.
void Flush();
void BeginGroup();
void EndGroup();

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

// Stored numbers are read back clamped to the range the game can use, so a damaged save never
// indexes out of bounds or overflows; what is stored stays as it is.
inline int32_t ReadInt(std::string_view key, int32_t def, int32_t lo, int32_t hi) {
  return std::clamp(Store().GetInt(key, def), lo, hi);
}
// A count: never below zero.
inline int32_t ReadCount(std::string_view key, int32_t def) {
  return ReadInt(key, def, 0, std::numeric_limits<int32_t>::max());
}
// A 0-or-1 state.
inline int32_t ReadFlag(std::string_view key, int32_t def) { return ReadInt(key, def, 0, 1); }
// A banked absence longer than this (about three centuries) is damage.
inline constexpr float kLongestAbsence = 1.0e10f;
// Seconds between 0 and hi; not-a-number reads as 0.
inline float ReadSeconds(std::string_view key, float hi) {
  const float v = Store().GetFloat(key, 0.0f);
  return std::isnan(v) || v < 0 ? 0.0f : std::min(v, hi);
}

// ---- Typed values kept in memory ----
// The getters the game calls every frame keep what they read in slots addressed by quantity
// and index, so reading a value that did not change builds no key, searches no map and parses
// nothing. The store stays the only truth, written through exactly as before:
//  - a slot is current while the store's version is the one SaveData last saw; a write made
//    elsewhere (a test writing the store, another store installed) changes the version and so
//    empties every slot at once;
//  - a SaveData setter on the hot path may absorb its own write (Absorb), keeping the other
//    slots, but then forgets or refills the slot of the key it wrote.
// The slots hold what the getter returns, clamping included; a getter whose answer depends on
// more than the stored value is not kept.

// The generation slots must carry to be current; follows the store's version.
inline uint64_t slotEpoch = 1;
inline uint64_t seenVersion = 0;
inline uint64_t SlotEpoch() {
  const uint64_t v = Store().Version();
  if (v != seenVersion) {
    seenVersion = v;
    ++slotEpoch;
  }
  return slotEpoch;
}
// After one write by SaveData itself: the only change since versionBefore, unless others wrote
// too (then every slot is emptied on the next read, as usual).
void Absorb(uint64_t versionBefore);

template <class T, std::size_t N>
class Slots {
 public:
  template <class Read>
  const T& Get(int i, Read&& read) {
    const uint64_t epoch = SlotEpoch();
    if (i < 0 || static_cast<std::size_t>(i) >= N) {
      spare_ = read();
      return spare_;
    }
    Slot& s = slots_[static_cast<std::size_t>(i)];
    if (s.epoch != epoch) {
      s.value = read();
      s.epoch = epoch;
    }
    return s.value;
  }
  // The kept value itself, current, for a setter that changes it in place and then writes it
  // through and absorbs that write; null out of range.
  template <class Read>
  T* Edit(int i, Read&& read) {
    if (i < 0 || static_cast<std::size_t>(i) >= N) return nullptr;
    Get(i, read);
    return &slots_[static_cast<std::size_t>(i)].value;
  }
  // What the slot last held, current or not (null out of range): a reader may reuse it when
  // the stored value it came from is unchanged.
  const T* Last(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= N) return nullptr;
    return &slots_[static_cast<std::size_t>(i)].value;
  }
  void Forget(int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < N) slots_[static_cast<std::size_t>(i)].epoch = 0;
  }
  // Only right after an absorbed write of exactly this value.
  void Put(int i, T value) {
    if (i < 0 || static_cast<std::size_t>(i) >= N) return;
    Slot& s = slots_[static_cast<std::size_t>(i)];
    s.value = std::move(value);
    s.epoch = SlotEpoch();
  }

 private:
  struct Slot {
    T value{};
    uint64_t epoch = 0;
  };
  std::array<Slot, N> slots_{};
  T spare_{};
};

// Writes one int through to the store, absorbs it and forgets its slot; flushes as WriteInt.
template <class T, std::size_t N>
void WriteKept(Slots<T, N>& slots, int i, std::string_view key, int32_t value) {
  const uint64_t before = Store().Version();
  Store().SetInt(key, value);
  Absorb(before);
  slots.Forget(i);
  Flush();
}

// Whether a write of `key` must empty the kept values. Keys a slot keeps (levels, managers and
// multiples under "business…", the guide steps, the angel percentage, the map shown) are
// written through their own setters, which also forget their slot; the upgrades' bought flags
// stay noticed by whoever keeps figures made from them (the designers' bot). Any other key is
// kept by no slot, so its write leaves the others current.
inline bool WriteEmptiesSlots(std::string_view key) {
  for (std::string_view kept :
       {"business", "GuideStepSituation", "AngelMultiple", "NowType", "MoneyUpgrade", "AngelUpgrade", "DiaUpgrade"})
    if (key.starts_with(kept)) return true;
  return false;
}

inline void WriteInt(std::string_view key, int32_t value) {
  const uint64_t before = Store().Version();
  Store().SetInt(key, value);
  if (!WriteEmptiesSlots(key)) Absorb(before);
  Flush();
}

// The stored amount text, or def when it is absent or not a decimal integer.
std::string ReadAmountText(std::string_view key, std::string_view def);
// As ReadAmountText, for amounts that cannot be negative: a negative one reads as "0".
std::string ReadHoldingText(std::string_view key);
// The stored amount, or def when it is absent or not a decimal integer.
platform::BigInteger ReadAmount(std::string_view key, const platform::BigInteger& def);
// A multiplier: acts by its magnitude, and a stored 0, which would wipe out what it multiplies,
// reads as 1.
platform::BigInteger ReadMultiple(std::string_view key);
void WriteAmount(std::string_view key, const platform::BigInteger& value);

enum class StoredDate { kAbsent, kDamaged, kValid };
// Whether a date's six components make a real moment, as ReadDate checks them.
bool IsValid(const platform::LocalDateTime& t);
// Reads the six components under prefix; out is set only for kValid.
StoredDate ReadDate(std::string_view prefix, platform::LocalDateTime& out);
// Writes the six components and, unless told otherwise, flushes once.
void WriteDate(std::string_view prefix, const platform::DateArray& a, bool flush = true);
void LogDamagedDate(std::string_view prefix);

// Lights the task button's red dot when the business manager is there to show it.
void ShowTaskHint();

}  // namespace savedata
