#pragma once
// Store access shared by the SaveData sources; nothing outside persistence/ includes this.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/state/GameState.h"
#include "model/state/StoredValues.h"
#include "platform/BigInteger.h"
#include "platform/Engine.h"
#include "platform/LocalDateTime.h"

namespace savedata {

inline platform::PreferenceStore& Store() { return platform::Engine::Get().store; }

// Makes every write so far durable; inside a write group, once the group closes.
void Flush();
void BeginGroup();
void EndGroup();

using model::stored::Key;

// The typed state of the game over the engine's store, made anew when another store is
// installed or the store it was made over goes.
model::GameState& MakeState();
inline model::GameState* state = nullptr;
inline model::GameState& State() {
  platform::PreferenceStore& s = Store();
  if (state && state->attached() && &state->store() == &s) [[likely]]
    return *state;
  return MakeState();
}

inline int32_t ReadInt(std::string_view key, int32_t def, int32_t lo, int32_t hi) {
  return model::stored::ReadInt(Store(), key, def, lo, hi);
}
// A count: never below zero.
inline int32_t ReadCount(std::string_view key, int32_t def) { return model::stored::ReadCount(Store(), key, def); }
// A 0-or-1 state.
inline int32_t ReadFlag(std::string_view key, int32_t def) { return model::stored::ReadFlag(Store(), key, def); }
using model::stored::kLongestAbsence;
// Seconds between 0 and hi; not-a-number reads as 0.
inline float ReadSeconds(std::string_view key, float hi) { return model::stored::ReadSeconds(Store(), key, hi); }

inline void WriteInt(std::string_view key, int32_t value) {
  Store().SetInt(key, value);
  Flush();
}

// The stored amount text, or def when it is absent or not a decimal integer.
inline std::string ReadAmountText(std::string_view key, std::string_view def) {
  return model::stored::ReadAmountText(Store(), key, def);
}
// As ReadAmountText, for amounts that cannot be negative: a negative one reads as "0".
inline std::string ReadHoldingText(std::string_view key) { return model::stored::ReadHoldingText(Store(), key); }
// The stored amount, or def when it is absent or not a decimal integer.
inline platform::BigInteger ReadAmount(std::string_view key, const platform::BigInteger& def) {
  return model::stored::ReadAmount(Store(), key, def);
}
// A multiplier: acts by its magnitude, and a stored 0, which would wipe out what it multiplies,
// reads as 1.
inline platform::BigInteger ReadMultiple(std::string_view key) { return model::stored::ReadMultiple(Store(), key); }
void WriteAmount(std::string_view key, const platform::BigInteger& value);

using model::stored::IsValid;
using model::stored::LogDamagedDate;
using model::stored::StoredDate;
inline StoredDate ReadDate(std::string_view prefix, platform::LocalDateTime& out) {
  return model::stored::ReadDate(Store(), prefix, out);
}
// Writes the six components and, unless told otherwise, flushes once.
inline void WriteDate(std::string_view prefix, const platform::DateArray& a, bool flush = true) {
  model::stored::WriteDate(Store(), prefix, a);
  if (flush) Flush();
}

// Progress that may have completed a task: tells whoever shows the task hint.
void ShowTaskHint();

}  // namespace savedata
